/*
 * Builds the station in the world and the popup in the HUD, and joins them through UIManager and
 * GameplayHandler. The quad on the player and the pictures on the buttons read the same
 * "playerFace" texture and scale, and each entry of "faceOffsets" selects one cell of that sheet.
 * An entry's position in that list is the face index used throughout. The handler's container and
 * player are looked up once, so they must be set before Build runs.
 */
#include "game/round/FaceStationBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/round/ChangePlayerFace.h"
#include "game/round/GameplayHandler.h"
#include "game/round/SeatStationParts.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/ui/UiParts.h"

#include <optional>
#include <string>

namespace {

void AddStation(engine::GameObject& parent, const engine::JsonField& data) {
    engine::GameObject& station = parent.GetEngine().CreateGameObject("ChangePlayerFace", &parent.transform);
    seatparts::FitStation(station, station.AddComponent<ChangePlayerFace>(), data,
                          data.Get("position").Vec2());
}

// The texture scale cuts the sheet down to one cell. The offset that selects the cell is not set
// here; the HUD receives the renderer for that purpose.
void AddPlayerFace(engine::GameObject& player, const engine::JsonField& data, UIManager& hud) {
    engine::Material material;
    material.texture = data.Get("texture").String();
    material.textureScale = data.Get("textureScale").Vec2();
    engine::GameObject& face = player.GetEngine().CreateGameObject("Face", &player.transform);
    hud.playerFaceMaterial = &face.AddComponent<engine::MeshRenderer>(engine::MeshKind::Quad, material);
}

// The face itself on its button: the cell of the face sheet the player's face shows.
void AddFacePicture(engine::GameObject& button, const engine::JsonField& layout,
                    const engine::JsonField& face, glm::vec2 offset) {
    engine::ui::Image& picture = uiparts::AddImage(button, "FacePicture", layout);
    picture.sprite = face.Get("texture").String();
    picture.uvScale = face.Get("textureScale").Vec2();
    picture.uvOffset = offset;
    picture.raycastTarget = false;
}

void AddFaceButtons(engine::GameObject& window, const engine::JsonField& root, UIManager& hud) {
    const engine::JsonField layout = root.Get("facePopup");
    const engine::JsonField grid = layout.Get("grid");
    // Must be at least 1, since both the column and the row of a button are worked out by dividing
    // by it.
    const auto columns = static_cast<std::size_t>(grid.Get("columns").Int());
    const glm::vec2 origin = grid.Get("origin").Vec2();
    const glm::vec2 spacing = grid.Get("spacing").Vec2();
    const std::vector<engine::JsonField> offsets = root.Get("faceOffsets").Array();
    // Checked before the first button is made, because each offset's index is passed on as a face
    // number.
    if (offsets.size() != GameData::faceCount) {
        root.Get("faceOffsets").Fail("there must be one face offset per face of the saved record");
    }
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const auto index = static_cast<std::int32_t>(k);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        engine::ui::Button& button = uiparts::AddButton(
            window, "FaceButton_" + std::to_string(k), layout.Get("faceButton"),
            engine::WhileAlive(hud, [index](UIManager& ui) { ui.ChangePlayerFace(index); }), std::nullopt);
        auto& rect = *button.gameObject().GetComponent<engine::ui::RectTransform>();
        // Replaces the position from the shared button layout. Cells run left to right, then down,
        // hence the minus on y: with 3 columns and spacing (100, 120), button 4 lands in column 1,
        // row 1, at origin + (100, -120).
        rect.anchoredPosition = origin + glm::vec2(static_cast<float>(k % columns) * spacing.x,
                                                   -static_cast<float>(k / columns) * spacing.y);
        AddFacePicture(button.gameObject(), layout.Get("facePicture"), root.Get("playerFace"),
                       offsets[k].Vec2());
        engine::ui::Image& highlight =
            uiparts::AddImage(button.gameObject(), "Highlight", layout.Get("highlight"));
        // The overlays ignore the pointer, so a click on them still reaches the button underneath.
        highlight.raycastTarget = false;
        engine::ui::Image& video =
            uiparts::AddPicture(button.gameObject(), "VideoMark", layout.Get("videoMark"));
        video.raycastTarget = false;
        // Entries are added in button order, so entry k belongs to face k as long as the list was
        // empty before.
        hud.playerFaces.push_back({offsets[k].Vec2(), &video.gameObject(), &highlight.gameObject()});
    }
}

void AddFacePopup(const engine::JsonField& root, UIManager& hud) {
    const engine::JsonField layout = root.Get("facePopup");
    engine::GameObject& window =
        seatparts::AddPopupWindow(hud.gameObject(), "ChangePlayerFacePanel", layout, layout.Get("title"));
    AddFaceButtons(window, root, hud);
    uiparts::AddButton(window, "BackButton", layout.Get("backButton"),
                       engine::WhileAlive(hud, &UIManager::OnBackChangePlayerFace))
        .isBack = true;
    // The HUD stores the window's parent, not the window, so switching the panel off also hides
    // whatever surrounds the window.
    hud.changePlayerFacePanel = &window.transform.parent()->gameObject();
}

} // namespace

void FaceStationBuilder::Build(engine::Engine& engine, const engine::JsonField& root, UIManager& hud,
                               GameplayHandler& handler) {
    engine::GameObject* parent = handler.itemHolderContainerInstantiated.Get();
    // Without a container the station goes into a group of its own, and hiding the dress stations
    // then no longer hides it.
    engine::GameObject& group = parent ? *parent : engine.CreateGameObject("SeatStations");
    AddStation(group, root.Get("faceStation"));
    handler.seatedCameraOffset = root.Get("seatedCamera").Get("offset").Vec3();
    handler.seatedCameraLookAt = root.Get("seatedCamera").Get("lookAt").Vec3();
    // With no player the face quad is skipped and playerFaceMaterial is left untouched, but the
    // popup is still built.
    if (engine::GameObject* player = handler.playerObject.Get()) {
        AddPlayerFace(*player, root.Get("playerFace"), hud);
    }
    AddFacePopup(root, hud);
}
