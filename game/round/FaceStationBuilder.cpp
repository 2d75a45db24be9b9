#include "game/round/FaceStationBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/round/ChangePlayerFace.h"
#include "game/round/GameplayHandler.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/round/LookAtCamera.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace {

engine::Transform& AddPoint(engine::GameObject& station, const std::string& name,
                            const engine::JsonField& data) {
    engine::GameObject& point = station.GetEngine().CreateGameObject(name, &station.transform);
    point.transform.localPosition = data.Get("position").Vec3();
    point.transform.SetRotation(glm::angleAxis(glm::radians(data.Get("yaw").Float()), glm::vec3(0, 1, 0)));
    return point.transform;
}

void AddChairPart(engine::GameObject& station, const char* name, const engine::JsonField& part,
                  glm::vec4 color, float depth) {
    engine::GameObject& object = station.GetEngine().CreateGameObject(name, &station.transform);
    object.transform.localPosition = {0.0f, part.Get("height").Float(), depth};
    object.transform.localScale = part.Get("scale").Vec3();
    engine::Material material;
    material.color = color;
    object.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, material);
}

void AddCanvas(engine::GameObject& station, ChangePlayerFace& face, const engine::JsonField& layout) {
    engine::GameObject& canvas =
        uiparts::AddWorldCanvas(station, "Canvas", layout, {0.0f, layout.Get("height").Float(), 0.0f});
    canvas.AddComponent<LookAtCamera>();
    (void)uiparts::AddImage(canvas, "FillBarBackground", layout.Get("background"));
    engine::ui::Image& bar = uiparts::AddFillBar(canvas, "FillBar", layout.Get("fillBar"));
    bar.sprite = layout.Get("fillBar").String("sprite", "");
    bar.raycastTarget = false;
    face.canvasGO = &canvas;
    face.fillBarImage = &bar;
}

void AddStation(engine::GameObject& parent, const engine::JsonField& data) {
    engine::GameObject& station = parent.GetEngine().CreateGameObject("ChangePlayerFace", &parent.transform);
    const glm::vec2 floor = data.Get("position").Vec2();
    station.transform.SetPosition({floor.x, 0.0f, floor.y});
    auto& trigger = station.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = data.Get("trigger").Get("center").Vec3();
    trigger.size = data.Get("trigger").Get("size").Vec3();

    auto& face = station.AddComponent<ChangePlayerFace>();
    face.trigger = &trigger;
    face.destinationTransform = &AddPoint(station, "Seat", data.Get("seat"));
    face.exitTransform = &AddPoint(station, "Exit", data.Get("exit"));
    const engine::JsonField chair = data.Get("chair");
    const glm::vec4 color = chair.Get("color").Vec4();
    AddChairPart(station, "ChairSeat", chair.Get("seat"), color, 0.0f);
    AddChairPart(station, "ChairBack", chair.Get("back"), color, chair.Get("back").Get("offset").Float());
    AddCanvas(station, face, data.Get("canvas"));
}

void AddPlayerFace(engine::GameObject& player, const engine::JsonField& data, UIManager& hud) {
    engine::Material material;
    material.texture = data.Get("texture").String();
    material.textureScale = data.Get("textureScale").Vec2();
    engine::GameObject& face = player.GetEngine().CreateGameObject("Face", &player.transform);
    hud.playerFaceMaterial = &face.AddComponent<engine::MeshRenderer>(engine::MeshKind::Quad, material);
}

void AddFaceButtons(engine::GameObject& window, const engine::JsonField& root, UIManager& hud) {
    const engine::JsonField layout = root.Get("facePopup");
    const engine::JsonField grid = layout.Get("grid");
    const auto columns = static_cast<std::size_t>(grid.Get("columns").Int());
    const glm::vec2 origin = grid.Get("origin").Vec2();
    const glm::vec2 spacing = grid.Get("spacing").Vec2();
    const std::vector<engine::JsonField> offsets = root.Get("faceOffsets").Array();
    if (offsets.size() != GameData::faceCount) {
        root.Get("faceOffsets").Fail("there must be one face offset per face of the saved record");
    }
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const auto index = static_cast<std::int32_t>(k);
        engine::ui::Button& button = uiparts::AddButton(
            window, "FaceButton_" + std::to_string(k), layout.Get("faceButton"),
            engine::WhileAlive(hud, [index](UIManager& ui) { ui.ChangePlayerFace(index); }),
            std::to_string(k + 1));
        auto& rect = *button.gameObject().GetComponent<engine::ui::RectTransform>();
        rect.anchoredPosition = origin + glm::vec2(static_cast<float>(k % columns) * spacing.x,
                                                   -static_cast<float>(k / columns) * spacing.y);
        engine::ui::Image& highlight =
            uiparts::AddImage(button.gameObject(), "Highlight", layout.Get("highlight"));
        highlight.raycastTarget = false;
        engine::ui::Image& video =
            uiparts::AddPicture(button.gameObject(), "VideoMark", layout.Get("videoMark"));
        video.raycastTarget = false;
        hud.playerFaces.push_back({offsets[k].Vec2(), &video.gameObject(), &highlight.gameObject()});
    }
}

void AddFacePopup(const engine::JsonField& root, UIManager& hud) {
    const engine::JsonField layout = root.Get("facePopup");
    engine::GameObject& backdrop =
        uiparts::AddImage(hud.gameObject(), "ChangePlayerFacePanel", layout.Get("backdrop")).gameObject();
    engine::GameObject& window = uiparts::AddPicture(backdrop, "Window", layout.Get("window")).gameObject();
    (void)uiparts::AddText(window, "Title", layout.Get("title"));
    AddFaceButtons(window, root, hud);
    uiparts::AddButton(window, "BackButton", layout.Get("backButton"),
                       engine::WhileAlive(hud, &UIManager::OnBackChangePlayerFace));
    backdrop.SetActive(false);
    hud.changePlayerFacePanel = &backdrop;
}

} // namespace

void FaceStationBuilder::Build(engine::Engine& engine, UIManager& hud, GameplayHandler& handler) {
    const engine::JsonDocument document = engine::JsonDocument::Load(
        shell::ContentFile(engine, GameplaySceneBuilder::contentFolder) / fileName);
    const engine::JsonField root = document.Root();
    engine::GameObject* parent = handler.itemHolderContainerInstantiated.Get();
    engine::GameObject& group = parent ? *parent : engine.CreateGameObject("SeatStations");
    AddStation(group, root.Get("faceStation"));
    if (engine::GameObject* player = handler.playerObject.Get()) {
        AddPlayerFace(*player, root.Get("playerFace"), hud);
    }
    AddFacePopup(root, hud);
}
