/*
 * Resolves content paths and creates a scene's main camera from JSON. Optional entries fall back
 * to a default, so scene data needs to name only what differs.
 */
#include "game/shell/ShellSceneParts.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "oa/BuildPaths.h"

namespace shell {
namespace {

glm::vec4 Vec4Or(const engine::JsonField& data, const std::string& key, glm::vec4 fallback) {
    const auto field = data.Find(key);
    return field ? field->Vec4() : fallback;
}

} // namespace

// An empty contentDir selects the OA_CONTENT_DIR set at build time; otherwise the run's own
// directory is the root.
std::filesystem::path ContentFile(const engine::Engine& engine, const std::string& relative) {
    const std::filesystem::path& root = engine.Options().contentDir;
    return (root.empty() ? std::filesystem::path(OA_CONTENT_DIR) : root) / relative;
}

engine::GameObject& AddCamera(engine::Engine& engine, const engine::JsonField& data) {
    engine::GameObject& object = engine.CreateGameObject("Main Camera");
    object.tag = "MainCamera";
    object.transform.SetLocalPosition(data.Vec3("position", {0, 1, -10}));
    auto& camera = object.AddComponent<engine::Camera>();
    // Each fallback is the new component's current value, so a missing key leaves the camera's
    // default unchanged.
    camera.fieldOfView = data.Float("fieldOfView", camera.fieldOfView);
    camera.nearClipPlane = data.Float("nearClipPlane", camera.nearClipPlane);
    camera.farClipPlane = data.Float("farClipPlane", camera.farClipPlane);
    camera.backgroundColor = Vec4Or(data, "backgroundColor", camera.backgroundColor);
    return object;
}

} // namespace shell
