/*
 * Builds UI objects as children of a given parent, with the larger pieces made from the smaller
 * ones. AddButton starts from AddPicture, which starts from shell::AddImage, and puts its label on
 * an AddPanel child.
 */
#include "game/ranking/RankingUi.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ShellSceneParts.h"

namespace ranking {

engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& panel = parent.GetEngine().CreateGameObject(name, &parent.transform);
    panel.AddComponent<engine::ui::RectTransform>().Stretch();
    return panel;
}

engine::ui::Image& AddPicture(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data) {
    engine::ui::Image& image = shell::AddImage(parent, name, data);
    image.sprite = data.String("sprite", "");
    return image;
}

engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, std::function<void()> onClick) {
    engine::GameObject& object = AddPicture(parent, name, data).gameObject();
    auto& button = object.AddComponent<engine::ui::Button>();
    // The callback is moved into the subscription, so whatever it captures must stay valid for as
    // long as the button can be clicked.
    button.onClick.Subscribe(std::move(onClick));
    if (data.Has("text")) {
        auto& label = AddPanel(object, "Label").AddComponent<engine::ui::Text>();
        label.text = data.Get("text").String();
        // Without "fontSize" the Text component's own default is kept, because it is passed as the
        // fallback.
        label.fontSize = data.Int("fontSize", label.fontSize);
        label.alignment = engine::ui::TextAnchor::MiddleCenter;
        label.bold = true;
        if (const auto color = data.Find("textColor")) {
            label.color = color->Vec4();
        }
        // The label stretches over the whole button, so as a raycast target it could take the
        // pointer in place of the picture below it.
        label.raycastTarget = false;
    }
    return button;
}

engine::GameObject& AddWorldCanvas(engine::GameObject& parent, const std::string& name,
                                   const engine::JsonField& data, glm::vec3 localPosition) {
    engine::GameObject& panel = parent.GetEngine().CreateGameObject(name, &parent.transform);
    panel.transform.localPosition = localPosition;
    // One number scales all three axes: with a "scale" of 0.01, a "sizeDelta" of 200 by 50
    // measures 2 by 0.5 in the parent's space.
    panel.transform.localScale = glm::vec3(data.Get("scale").Float());
    panel.AddComponent<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
    panel.AddComponent<engine::ui::RectTransform>().sizeDelta = data.Get("sizeDelta").Vec2();
    return panel;
}

} // namespace ranking
