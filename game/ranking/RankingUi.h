#pragma once
// Small builders for the podium's and road rank's screens and world-space labels, from scene
// data with the layout keys of shell::AddImage ("anchorMin", "anchorMax", "pivot",
// "anchoredPosition", "sizeDelta", "color") plus "sprite" and, for buttons, "text",
// "fontSize" and "textColor".

#include "engine/JsonField.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace ranking {

// A panel that fills its parent and draws nothing.
engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name);
// An image with the data's sprite.
engine::ui::Image& AddPicture(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data);
// A picture with a button and, when the data has "text", a label on it.
engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, std::function<void()> onClick);
// A world-space canvas child of `parent`: "scale" and "sizeDelta" from the data, placed at
// `localPosition`.
engine::GameObject& AddWorldCanvas(engine::GameObject& parent, const std::string& name,
                                   const engine::JsonField& data, glm::vec3 localPosition);

} // namespace ranking
