#pragma once
// Pieces the shell's scene builders make from scene data: the content file path, a camera,
// screen-space canvases and their images and labels. An element's layout keys are all
// optional: "anchorMin"/"anchorMax" (default: stretched over the parent), "pivot",
// "anchoredPosition", "sizeDelta" (default 0 0), and "color".

#include "engine/JsonField.h"

#include <filesystem>
#include <string>

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace shell {

// `relative` below the run's content root.
[[nodiscard]] std::filesystem::path ContentFile(const engine::Engine& engine, const std::string& relative);

// "position", "fieldOfView", "nearClipPlane", "farClipPlane", "backgroundColor".
engine::GameObject& AddCamera(engine::Engine& engine, const engine::JsonField& data);

// A screen-space canvas covering the screen; "sortingOrder" is optional.
engine::GameObject& AddCanvas(engine::Engine& engine, const std::string& name, const engine::JsonField& data,
                              engine::GameObject* parent = nullptr);

engine::ui::Image& AddImage(engine::GameObject& parent, const std::string& name,
                            const engine::JsonField& data);
// An image that shows the left part given by its fill amount, starting empty.
engine::ui::Image& AddFillBar(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data);
// "text" and "fontSize" besides the layout keys.
engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name, const engine::JsonField& data);

} // namespace shell
