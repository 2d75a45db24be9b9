/*
 * Turns the bonus stations' JSON layout into game objects under one group. Build chooses the
 * group, then AddSpawnedDress and AddRequiredDress each create a station, give it a trigger box
 * and a floating canvas through the shared helpers, and hand the created parts to the station's
 * component. Positions, sizes and colours come from the data, while object names, mesh kinds and
 * the slots that get an icon are fixed in the code.
 */
#include "game/dressup/BonusStationsBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/dressup/GetRequiredDress.h"
#include "game/dressup/RandomSpawnedDress.h"
#include "game/dressup/RandomSpawnedDressPosition.h"
#include "game/round/GameplayContent.h"
#include "game/round/GameplayHandler.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/round/StationCanvas.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"

namespace {

void AddTrigger(engine::GameObject& station, const engine::JsonField& data) {
    auto& trigger = station.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = data.Get("center").Vec3();
    trigger.size = data.Get("size").Vec3();
}

// Returns the canvas parts so that the caller can wire the canvas object and the fill bar into its
// own component; the video picture needs no wiring.
StationCanvas AddFloatingCanvas(engine::GameObject& station, const engine::JsonField& layout) {
    const StationCanvas canvas = StationCanvas::AddTo(station, layout);
    engine::ui::Image& video = uiparts::AddPicture(*canvas.canvas, "VideoIcon", layout.Get("videoIcon"));
    // The icon is only a picture and must not catch pointer input.
    video.raycastTarget = false;
    return canvas;
}

// The data gives a floor place as two numbers, x and z, and the height is always 0: [3, -2]
// becomes (3, 0, -2).
glm::vec3 OnFloor(const engine::JsonField& field) {
    const glm::vec2 floor = field.Vec2();
    return {floor.x, 0.0f, floor.y};
}

// The points hang under the group and not under the station, so they keep their places when the
// station moves. Each one carries its slot in a component, and the station holds only a list of
// their transforms.
void AddSpawnPoints(engine::GameObject& parent, RandomSpawnedDress& dress, const engine::JsonField& list) {
    engine::Engine& engine = parent.GetEngine();
    for (const engine::JsonField& entry : list.Array()) {
        const DressType slot = ParseDressType(entry.Get("dressType"));
        engine::GameObject& point =
            engine.CreateGameObject(std::string("SpawnPosition_") + DressTypeName(slot), &parent.transform);
        point.transform.SetPosition(OnFloor(entry.Get("position")));
        point.AddComponent<RandomSpawnedDressPosition>().dressType = slot;
        dress.spawnPositions.emplace_back(&point.transform);
    }
}

// The Items object carries the common height and scale, so the icons need no placement of their
// own. Each icon starts hidden and is listed together with its slot, so the one for a given slot
// can be found and shown.
void AddIcons(engine::GameObject& station, RandomSpawnedDress& dress, const engine::JsonField& look) {
    engine::Engine& engine = station.GetEngine();
    engine::GameObject& items = engine.CreateGameObject("Items", &station.transform);
    items.transform.SetLocalPosition({0.0f, look.Get("height").Float(), 0.0f});
    items.transform.SetLocalScale(glm::vec3(look.Get("scale").Float()));
    engine::Material material;
    material.color = look.Get("color").Vec4();
    for (const DressType slot :
         {DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet, DressType::Accessories}) {
        engine::GameObject& icon =
            engine.CreateGameObject(std::string("Icon_") + DressTypeName(slot), &items.transform);
        icon.AddComponent<engine::MeshRenderer>(engine::MeshKind::Named, material).meshName =
            std::string("dress/") + DressTypeName(slot);
        icon.SetActive(false);
        dress.dressTypeIcons.push_back(DressTypeIcon{slot, &icon});
    }
    dress.itemsContainerGO = &items;
}

// Unlike the required dress, this station gets no position here; its possible places are the spawn
// points.
void AddSpawnedDress(engine::GameObject& parent, const engine::JsonField& data) {
    engine::GameObject& station =
        parent.GetEngine().CreateGameObject("RandomSpawnedDress", &parent.transform);
    AddTrigger(station, data.Get("trigger"));
    auto& dress = station.AddComponent<RandomSpawnedDress>();
    dress.spawnDelay = data.Get("spawnDelay").Float();
    AddIcons(station, dress, data.Get("icons"));
    const StationCanvas canvas = AddFloatingCanvas(station, data.Get("canvas"));
    dress.canvasGO = canvas.canvas;
    dress.fillBarImage = canvas.fillBar;
    AddSpawnPoints(parent, dress, data.Get("spawnPoints"));
    dress.CanInteract(false); // nothing is offered before the first 6 s of play
}

void AddRequiredDress(engine::GameObject& parent, const engine::JsonField& data) {
    engine::Engine& engine = parent.GetEngine();
    engine::GameObject& station = engine.CreateGameObject("GetRequiredDress", &parent.transform);
    station.transform.SetPosition(OnFloor(data.Get("position")));
    AddTrigger(station, data.Get("trigger"));
    auto& required = station.AddComponent<GetRequiredDress>();

    const engine::JsonField look = data.Get("pedestal");
    engine::Material material;
    material.color = look.Get("color").Vec4();
    // Placed relative to the station, so it follows it. It is there for looks: the trigger box
    // sits on the station object, and the pedestal is given no collider.
    engine::GameObject& pedestal = engine.CreateGameObject("Pedestal", &station.transform);
    pedestal.transform.SetLocalPosition({0.0f, look.Get("height").Float(), 0.0f});
    pedestal.transform.SetLocalScale(look.Get("scale").Vec3());
    pedestal.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder, material);

    const StationCanvas canvas = AddFloatingCanvas(station, data.Get("canvas"));
    required.canvasGO = canvas.canvas;
    required.fillBarImage = canvas.fillBar;
}

} // namespace

void BonusStationsBuilder::Build(engine::Engine& engine, GameplayHandler& handler) {
    const engine::JsonDocument document = engine::JsonDocument::Load(
        shell::ContentFile(engine, GameplaySceneBuilder::contentFolder) / fileName);
    engine::GameObject* parent = handler.itemHolderContainerInstantiated.Get();
    // Without the round's station container the two stations get a root object of their own, so
    // they are still built but do not share the dress stations' parent.
    engine::GameObject& group = parent ? *parent : engine.CreateGameObject("BonusStations");
    AddSpawnedDress(group, document.Root().Get("spawnedDress"));
    AddRequiredDress(group, document.Root().Get("requiredDress"));
}
