/*
 * Places hidden hair-colour stations in the scene and builds the popup in which a colour is
 * picked. The position of a colour in the data ties the popup together: it names the button, is
 * the number passed to UIManager::ChangeHairColor, and matches the order of the entries added to
 * the HUD's hairColors. The popup borrows its window, back button and video mark from the face
 * popup's layout, so editing that layout changes both.
 */
#include "game/round/HairStationBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/round/ChangeHairColor.h"
#include "game/round/ChangeHairColorContainer.h"
#include "game/round/GameplayHandler.h"
#include "game/round/SeatStationParts.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/ui/UiParts.h"

#include <string>

namespace {

// Stations are registered in the container as they are made, so they can be reached through it
// while inactive. Two positions give ChangeHairColor_0 and ChangeHairColor_1.
void AddStations(engine::GameObject& parent, const engine::JsonField& data) {
    engine::GameObject& group =
        parent.GetEngine().CreateGameObject("ChangeHairColorContainer", &parent.transform);
    auto& container = group.AddComponent<ChangeHairColorContainer>();
    int index = 0;
    for (const engine::JsonField& position : data.Get("positions").Array()) {
        engine::GameObject& station = parent.GetEngine().CreateGameObject(
            "ChangeHairColor_" + std::to_string(index++), &group.transform);
        seatparts::FitStation(station, station.AddComponent<ChangeHairColor>(), data, position.Vec2());
        station.SetActive(false);
        container.changeHairColorTriggers.emplace_back(&station);
    }
}

void AddColorButtons(engine::GameObject& window, const engine::JsonField& root, UIManager& hud) {
    const engine::JsonField layout = root.Get("hairPopup");
    const engine::JsonField faceLayout = root.Get("facePopup");
    const engine::JsonField grid = layout.Get("grid");
    const auto columns = static_cast<std::size_t>(grid.Get("columns").Int());
    const glm::vec2 origin = grid.Get("origin").Vec2();
    const glm::vec2 spacing = grid.Get("spacing").Vec2();
    const std::vector<engine::JsonField> colors = root.Get("hairColors").Array();
    // Checked before any button exists, because a button's index stands for a colour of the saved
    // record and the two counts must agree.
    if (colors.size() != GameData::hairColorCount) {
        root.Get("hairColors").Fail("there must be one colour per hair colour of the saved record");
    }
    for (std::size_t k = 0; k < colors.size(); ++k) {
        const auto index = static_cast<std::int32_t>(k);
        engine::ui::Button& button = uiparts::AddButton(
            window, "ColorButton_" + std::to_string(k), layout.Get("colorButton"),
            engine::WhileAlive(hud, [index](UIManager& ui) { ui.ChangeHairColor(index); }));
        auto& rect = *button.gameObject().GetComponent<engine::ui::RectTransform>();
        // Fills rows left to right and then downwards, hence the minus on y; columns must not be
        // zero. With 4 columns, origin (-150, 80) and spacing (100, 90), k = 5 is column 1 of row
        // 1 and lands at (-50, -10).
        rect.anchoredPosition = origin + glm::vec2(static_cast<float>(k % columns) * spacing.x,
                                                   -static_cast<float>(k / columns) * spacing.y);
        if (auto* image = button.gameObject().GetComponent<engine::ui::Image>()) {
            image->color = colors[k].Vec4();
        }
        // A frame around the colour rather than a tint over it.
        engine::ui::Image& highlight =
            uiparts::AddPicture(button.gameObject(), "Highlight", layout.Get("highlight"));
        // Lets presses through to the button beneath; the video mark needs the same.
        highlight.raycastTarget = false;
        highlight.gameObject().SetActive(false);
        engine::ui::Image& video =
            uiparts::AddPicture(button.gameObject(), "VideoMark", faceLayout.Get("videoMark"));
        video.raycastTarget = false;
        // Appended in loop order to keep the entries in step with the button indexes.
        hud.hairColors.push_back({colors[k].Vec4(), &video.gameObject(), &highlight.gameObject()});
    }
}

void AddColorPopup(const engine::JsonField& root, UIManager& hud) {
    const engine::JsonField layout = root.Get("facePopup");
    engine::GameObject& window = seatparts::AddPopupWindow(hud.gameObject(), "ChangeHairColorPanel", layout,
                                                           root.Get("hairPopup").Get("title"));
    AddColorButtons(window, root, hud);
    uiparts::AddButton(window, "BackButton", layout.Get("backButton"),
                       engine::WhileAlive(hud, &UIManager::OnBackChangeHairColor))
        .isBack = true;
    // The panel is the window's parent, not the window itself, so toggling it covers whatever
    // surrounds the window too.
    hud.changeHairColorPanel = &window.transform.parent()->gameObject();
}

} // namespace

void HairStationBuilder::Build(engine::Engine& engine, const engine::JsonField& root, UIManager& hud,
                               GameplayHandler& handler) {
    engine::GameObject* parent = handler.itemHolderContainerInstantiated.Get();
    // Without a dress-station container the stations get a group of their own, and hiding that
    // container would then not hide them.
    engine::GameObject& group = parent ? *parent : engine.CreateGameObject("SeatStations");
    AddStations(group, root.Get("hairStations"));
    AddColorPopup(root, hud);
}
