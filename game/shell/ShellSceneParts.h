#pragma once
// Pieces every scene starts from: the path of its content file and its camera. UI objects
// come from game/ui/UiParts.h.

#include "engine/JsonField.h"

#include <filesystem>
#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace shell {

// `relative` below the run's content root.
[[nodiscard]] std::filesystem::path ContentFile(const engine::Engine& engine, const std::string& relative);

// "position", "fieldOfView", "nearClipPlane", "farClipPlane", "backgroundColor".
engine::GameObject& AddCamera(engine::Engine& engine, const engine::JsonField& data);

} // namespace shell
