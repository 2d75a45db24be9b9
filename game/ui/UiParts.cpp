/*
 * Turns content data into UI objects by stacking small builders. AddElement makes the child object
 * and its layout; AddImage and AddText put a graphic on it; AddPicture gives an image its sprite,
 * and AddButton gives a picture a click listener and an optional label. Canvases and plain panels
 * skip AddElement and set their rectangle directly. The returned references point at objects or
 * components already in the scene tree, so a caller can go on adjusting them afterwards.
 */
#include "game/ui/UiParts.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace uiparts {
namespace {

// Only a missing key gives the fallback; a key that is present is read by Vec2, whatever it holds.
glm::vec2 Vec2Or(const engine::JsonField& data, const std::string& key, glm::vec2 fallback) {
    const auto field = data.Find(key);
    return field ? field->Vec2() : fallback;
}

glm::vec4 Vec4Or(const engine::JsonField& data, const std::string& key, glm::vec4 fallback) {
    const auto field = data.Find(key);
    return field ? field->Vec4() : fallback;
}

// Every layout key falls back by itself. Data that gives only anchorMin, say 0.5 0.5, still gets
// an anchorMax of 1 1, so an element meant to hang on one point must give both anchors.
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

// No value means the button gets no label object at all, whereas a text that is present, even an
// empty one, still creates one.
std::optional<std::string> TextOf(const engine::JsonField& data) {
    if (!data.Has("text")) {
        return std::nullopt;
    }
    return data.Get("text").String();
}

} // namespace

engine::GameObject& AddCanvas(engine::Engine& engine, const std::string& name, const engine::JsonField& data,
                              engine::GameObject* parent) {
    engine::GameObject& object = engine.CreateGameObject(name, parent ? &parent->transform : nullptr);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = data.Int("sortingOrder", 0);
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    return object;
}

engine::GameObject& AddWorldCanvas(engine::GameObject& parent, const std::string& name,
                                   const engine::JsonField& data, glm::vec3 localPosition) {
    engine::GameObject& panel = parent.GetEngine().CreateGameObject(name, &parent.transform);
    panel.transform.SetLocalPosition(localPosition);
    // One number scales all three axes. With a scale of 0.01, a sizeDelta of 400 by 200 covers 4
    // by 2 units of the parent's space.
    panel.transform.SetLocalScale(glm::vec3(data.Get("scale").Float()));
    panel.AddComponent<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
    panel.AddComponent<engine::ui::RectTransform>().sizeDelta = data.Get("sizeDelta").Vec2();
    return panel;
}

engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& panel = parent.GetEngine().CreateGameObject(name, &parent.transform);
    panel.AddComponent<engine::ui::RectTransform>().Stretch();
    return panel;
}

engine::ui::Image& AddImage(engine::GameObject& parent, const std::string& name,
                            const engine::JsonField& data) {
    auto& image = AddElement(parent, name, data).AddComponent<engine::ui::Image>();
    image.color = Vec4Or(data, "color", image.color);
    return image;
}

engine::ui::Image& AddPicture(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data) {
    engine::ui::Image& image = AddImage(parent, name, data);
    image.sprite = data.String("sprite", "");
    return image;
}

engine::ui::Image& AddFillBar(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data) {
    auto& bar = AddImage(parent, name, data);
    bar.fillMethod = engine::ui::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    bar.SetFillAmount(0.0f);
    // Left out of press detection, so the bar can't block a control beneath it.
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

engine::ui::Text& AddButtonLabel(engine::GameObject& button, const std::string& text,
                                 const engine::JsonField& look, std::optional<int> fallbackFontSize) {
    engine::GameObject& panel = AddPanel(button, "Label");
    // The video button's play icon fills the left quarter of its face: the label sits beside it.
    constexpr float playIconEnd = 0.27f;
    // The label then runs from 0.27 to 1 of the button's width, which moves the centre of its text
    // from 0.5 to 0.635. Only this exact sprite name triggers the shift.
    if (look.String("sprite", "") == "ui/button_video") {
        panel.GetComponent<engine::ui::RectTransform>()->anchorMin.x = playIconEnd;
    }
    auto& label = panel.AddComponent<engine::ui::Text>();
    label.text = text;
    label.fontSize = look.Int("fontSize", fallbackFontSize.value_or(label.fontSize));
    label.alignment = engine::ui::TextAnchor::MiddleCenter;
    label.bold = true;
    if (const auto color = look.Find("textColor")) {
        label.color = color->Vec4();
    }
    // Presses have to land on the button's picture, not on the label covering it.
    label.raycastTarget = false;
    return label;
}

engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, std::function<void()> onClick,
                              const std::optional<std::string>& label) {
    engine::GameObject& object = AddPicture(parent, name, data).gameObject();
    auto& button = object.AddComponent<engine::ui::Button>();
    // The action is added as a listener, so a caller can pass an empty one and subscribe the real
    // one later, as the splash's policy link does once its component exists.
    button.onClick.Subscribe(std::move(onClick));
    if (label) {
        // The same data styles both the picture and the label, which is how AddButtonLabel sees
        // the sprite.
        AddButtonLabel(object, *label, data);
    }
    return button;
}

engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, std::function<void()> onClick) {
    return AddButton(parent, name, data, std::move(onClick), TextOf(data));
}

} // namespace uiparts
