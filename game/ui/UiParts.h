#pragma once
// UI objects made from content data, for every scene builder. An element's layout keys are
// all optional: "anchorMin"/"anchorMax" (default: stretched over the parent), "pivot",
// "anchoredPosition", "sizeDelta" (default 0 0), and "color"; pictures add "sprite", button
// labels "fontSize" and "textColor".

#include "engine/JsonField.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace uiparts {

// A screen-space canvas covering the screen; "sortingOrder" is optional.
engine::GameObject& AddCanvas(engine::Engine& engine, const std::string& name, const engine::JsonField& data,
                              engine::GameObject* parent = nullptr);
// A world-space canvas child of `parent`: "scale" and "sizeDelta" from the data, placed at
// `localPosition`.
engine::GameObject& AddWorldCanvas(engine::GameObject& parent, const std::string& name,
                                   const engine::JsonField& data, glm::vec3 localPosition);

// A panel that fills its parent and draws nothing.
engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name);
engine::ui::Image& AddImage(engine::GameObject& parent, const std::string& name,
                            const engine::JsonField& data);
// An image with the data's sprite.
engine::ui::Image& AddPicture(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data);
// An image that shows the left part given by its fill amount, starting empty.
engine::ui::Image& AddFillBar(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data);
// Centred, not hit by presses; "text" and "fontSize" besides the layout keys.
engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, const engine::JsonField& data);

// The bold label centred across a button, in `look`'s "fontSize" (else `fallbackFontSize`,
// else the text's default) and "textColor".
engine::ui::Text& AddButtonLabel(engine::GameObject& button, const std::string& text,
                                 const engine::JsonField& look, std::optional<int> fallbackFontSize = {});
// A picture with a button and, when `label` has a value, a label showing it.
engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, std::function<void()> onClick,
                              const std::optional<std::string>& label);
// A picture with a button and, when the data has "text", a label showing it.
engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, std::function<void()> onClick);

} // namespace uiparts
