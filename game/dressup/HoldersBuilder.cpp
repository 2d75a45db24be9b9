/*
 * Turns the checked station data into scene objects in two stages. Build first gives the round
 * handler a station prefab and an empty parent object, then creates the container objects with
 * their marker children. The prefab is a closure that does its work when a station is made from
 * it: it adds the trigger volume and the ItemHolder, then the helpers attach the pad, the floating
 * canvas and the display models, each storing handles to its parts in that holder.
 */
#include "game/dressup/HoldersBuilder.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/dressup/HoldersContainer.h"
#include "game/dressup/HoldersContent.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/ItemPosition.h"
#include "game/round/GameplayContent.h"
#include "game/round/GameplayHandler.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/round/StationCanvas.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"

#include <memory>

namespace {

// Where a world-space canvas of the station goes: "height" above its floor.
glm::vec3 AboveFloor(const engine::JsonField& layout) {
    return {0.0f, layout.Get("height").Float(), 0.0f};
}

// Returns the image it was given, so a caller can wrap the creating call and keep the result.
// Raycasts are off because these images are only looked at, not pressed.
engine::ui::Image& WithSprite(engine::ui::Image& image, const engine::JsonField& layout) {
    image.sprite = layout.String("sprite", "");
    image.raycastTarget = false;
    return image;
}

void AddPad(engine::GameObject& station, ItemHolder& holder, const engine::JsonField& layout) {
    engine::GameObject& pad = uiparts::AddWorldCanvas(station, "Pad", layout, AboveFloor(layout));
    pad.transform.SetLocalRotation(engine::EulerToQuat({90.0f, 0.0f, 0.0f})); // lying on the floor
    engine::ui::Image& image = WithSprite(pad.AddComponent<engine::ui::Image>(), layout);
    // The colour is optional; without it the image keeps its default. A VIP container recolours
    // the pad afterwards, which is why the holder keeps a handle to it.
    if (const auto color = layout.Find("color")) {
        image.color = color->Vec4();
    }
    holder.stationaryImage = &image;
}

void AddFloatingCanvas(engine::GameObject& station, ItemHolder& holder, const engine::JsonField& layout) {
    const StationCanvas floating = StationCanvas::AddTo(station, layout);
    engine::GameObject& canvas = *floating.canvas;
    holder.fillBarImage = floating.fillBar;
    engine::ui::Image& ticket = WithSprite(uiparts::AddImage(canvas, "TicketIcon", layout.Get("ticketIcon")),
                                           layout.Get("ticketIcon"));
    engine::ui::Image& video =
        WithSprite(uiparts::AddImage(canvas, "VideoIcon", layout.Get("videoIcon")), layout.Get("videoIcon"));
    // Both icons start hidden because the template does not know how its station will be paid for;
    // the container that makes the station shows the ticket or the video icon.
    ticket.gameObject().SetActive(false);
    video.gameObject().SetActive(false);
    holder.canvas = &canvas;
    holder.ticketImageGO = &ticket.gameObject();
    holder.videoImageGO = &video.gameObject();
}

// The display catalogue: every piece of every display theme as a hidden model over the pad.
// The pieces are the most numerous objects of a round; their renderers are made only when
// something draws the scene, as nothing else reads them.
void AddDisplayCatalogue(engine::GameObject& station, ItemHolder& holder, const HoldersContent& content) {
    engine::Engine& engine = station.GetEngine();
    const bool drawn = engine.Module<engine::RenderSettings>().drawsScenes;
    // All models hang under this one node, so height and scale are set once. The pieces get no
    // offset of their own and share the same point, so they have to start inactive.
    engine::GameObject& display = engine.CreateGameObject("Display", &station.transform);
    display.transform.SetLocalPosition({0.0f, content.station.displayHeight, 0.0f});
    display.transform.SetLocalScale(glm::vec3(content.station.displayScale));
    // Every station holds the whole catalogue: exactly sized lists, not grown ones.
    holder.dressThemes.reserve(holder.dressThemes.size() + content.displayCatalogue.size());
    // Themes must keep their element order, since containers pick by index: position 2 takes
    // element 2 in an ordinary container and element 14 in a VIP one.
    for (const CatalogueThemeData& themeData : content.displayCatalogue) {
        DressTheme theme{themeData.theme, themeData.isVIP, {}};
        theme.dresses.reserve(themeData.pieces.size());
        for (size_t k = 0; k < themeData.pieces.size(); ++k) {
            // pieces and pieceNames run in parallel, entry k of both describing one model, so
            // pieceNames needs at least as many entries as pieces.
            const DressType slot = themeData.pieces[k];
            engine::GameObject& piece = engine.CreateGameObject(themeData.pieceNames[k], &display.transform);
            // Only the renderer depends on drawing. The object and its Dress entry are made either
            // way, so the lists have the same length and order without graphics.
            if (drawn) {
                engine::Material material;
                material.color = themeData.color;
                auto& renderer = piece.AddComponent<engine::MeshRenderer>(engine::MeshKind::Named, material);
                renderer.meshName = std::string("dress/") + DressTypeName(slot);
                renderer.pieceTheme = ToString(themeData.theme);
                renderer.pieceSlot = DressTypeName(slot);
            }
            piece.SetActive(false);
            theme.dresses.push_back(Dress{slot, &piece, false});
        }
        holder.dressThemes.push_back(std::move(theme));
    }
}

// The closure holds its own shared_ptr copy because stations can be made from the prefab after the
// caller's pointer is gone; capturing a reference instead would leave it dangling.
engine::Prefab StationPrefab(std::shared_ptr<const HoldersContent> content) {
    return engine::Prefab{content->station.name, [content](engine::GameObject& root) {
                              auto& trigger = root.AddComponent<engine::BoxCollider>();
                              trigger.isTrigger = true;
                              trigger.center = content->station.triggerCenter;
                              trigger.size = content->station.triggerSize;
                              auto& holder = root.AddComponent<ItemHolder>();
                              const engine::JsonField layout = content->Station();
                              AddPad(root, holder, layout.Get("pad"));
                              AddFloatingCanvas(root, holder, layout.Get("canvas"));
                              AddDisplayCatalogue(root, holder, *content);
                          }};
}

void AddContainer(engine::Engine& engine, const HolderContainerData& data) {
    engine::GameObject& root = engine.CreateGameObject(data.name);
    for (size_t k = 0; k < data.positions.size(); ++k) {
        engine::GameObject& marker =
            engine.CreateGameObject(data.name + "_Position_" + std::to_string(k), &root.transform);
        // The file gives floor coordinates, so the vector's y becomes local z: (3, -2) is placed
        // at (3, 0, -2).
        marker.transform.SetLocalPosition({data.positions[k].x, 0.0f, data.positions[k].y});
        marker.AddComponent<ItemPosition>();
    }
    // Added after the markers, so they are already children of the root, in index order, when the
    // component looks for them.
    auto& container = root.AddComponent<HoldersContainer>();
    container.dressType = data.dressType;
    container.isVIP = data.isVIP;
}

} // namespace

void HoldersBuilder::Build(engine::Engine& engine, const GameplayContent& content, GameplayHandler& handler) {
    auto holders = std::make_shared<const HoldersContent>(HoldersContent::Load(
        shell::ContentFile(engine, GameplaySceneBuilder::contentFolder), content.characters));
    handler.itemHolderPrefab = StationPrefab(holders);
    handler.itemHolderContainerInstantiated = &engine.CreateGameObject("ItemHolderContainerInstantiated");
    // Runs last because containers need both the prefab and the parent object set above. File
    // order also decides the order of the ordinary stations, and so which three of them form a
    // group when video stations are drawn.
    for (const HolderContainerData& container : holders->containers) {
        AddContainer(engine, container);
    }
}
