#include "game/shell/ShellSceneParts.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace shell {
namespace {

glm::vec2 Vec2Or(const engine::JsonField& data, const std::string& key, glm::vec2 fallback) {
    const auto field = data.Find(key);
    return field ? field->Vec2() : fallback;
}

glm::vec4 Vec4Or(const engine::JsonField& data, const std::string& key, glm::vec4 fallback) {
    const auto field = data.Find(key);
    return field ? field->Vec4() : fallback;
}

engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name,
                               const engine::JsonField& data) {
    engine::GameObject& object = parent.GetEngine().CreateGameObject(name, &parent.transform);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = Vec2Or(data, "anchorMin", {0, 0});
    rect.anchorMax = Vec2Or(data, "anchorMax", {1, 1});
    rect.pivot = Vec2Or(data, "pivot", {0.5f, 0.5f});
    rect.anchoredPosition = Vec2Or(data, "anchoredPosition", {0, 0});
    rect.sizeDelta = Vec2Or(data, "sizeDelta", {0, 0});
    return object;
}

} // namespace

std::filesystem::path ContentFile(const engine::Engine& engine, const std::string& relative) {
    const std::filesystem::path& root = engine.Options().contentDir;
    return (root.empty() ? std::filesystem::path(OA_CONTENT_DIR) : root) / relative;
}

engine::GameObject& AddCamera(engine::Engine& engine, const engine::JsonField& data) {
    engine::GameObject& object = engine.CreateGameObject("Main Camera");
    object.tag = "MainCamera";
    object.transform.localPosition = data.Vec3("position", {0, 1, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = data.Float("fieldOfView", camera.fieldOfView);
    camera.nearClipPlane = data.Float("nearClipPlane", camera.nearClipPlane);
    camera.farClipPlane = data.Float("farClipPlane", camera.farClipPlane);
    camera.backgroundColor = Vec4Or(data, "backgroundColor", camera.backgroundColor);
    return object;
}

engine::GameObject& AddCanvas(engine::Engine& engine, const std::string& name, const engine::JsonField& data,
                              engine::GameObject* parent) {
    engine::GameObject& object = engine.CreateGameObject(name, parent ? &parent->transform : nullptr);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = data.Int("sortingOrder", 0);
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    return object;
}

engine::ui::Image& AddImage(engine::GameObject& parent, const std::string& name,
                            const engine::JsonField& data) {
    auto& image = AddElement(parent, name, data).AddComponent<engine::ui::Image>();
    image.color = Vec4Or(data, "color", image.color);
    return image;
}

engine::ui::Image& AddFillBar(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data) {
    auto& bar = AddImage(parent, name, data);
    bar.fillMethod = engine::ui::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    bar.SetFillAmount(0.0f);
    bar.raycastTarget = false;
    return bar;
}

engine::ui::Text& AddText(engine::GameObject& parent, const std::string& name,
                          const engine::JsonField& data) {
    auto& label = AddElement(parent, name, data).AddComponent<engine::ui::Text>();
    label.text = data.String("text", "");
    label.fontSize = data.Int("fontSize", label.fontSize);
    label.alignment = engine::ui::TextAnchor::MiddleCenter;
    label.color = Vec4Or(data, "color", label.color);
    label.raycastTarget = false;
    return label;
}

} // namespace shell
