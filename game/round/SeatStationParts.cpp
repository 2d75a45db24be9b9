/*
 * Assembles a seat station and its popup frame out of content entries. FitStation places the
 * station first, then hangs the points, chair parts and canvas below it as children with local
 * positions, so they follow wherever the station stands. It also fills the handles that
 * SeatStation's coroutines read later, so it has to run before the station is used.
 */
#include "game/round/SeatStationParts.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/round/SeatStation.h"
#include "game/round/StationCanvas.h"
#include "game/ui/UiParts.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace {

engine::Transform& AddPoint(engine::GameObject& station, const std::string& name,
                            const engine::JsonField& data) {
    engine::GameObject& point = station.GetEngine().CreateGameObject(name, &station.transform);
    point.transform.SetLocalPosition(data.Get("position").Vec3());
    // The content gives the yaw in degrees and glm wants radians, so 90 becomes about 1.571,
    // turned about the vertical axis.
    point.transform.SetRotation(glm::angleAxis(glm::radians(data.Get("yaw").Float()), glm::vec3(0, 1, 0)));
    return point.transform;
}

// A part is a coloured cube, centred sideways on the station; its height comes from its own entry,
// while the caller passes the depth along the station's z axis.
void AddChairPart(engine::GameObject& station, const char* name, const engine::JsonField& part,
                  glm::vec4 color, float depth) {
    engine::GameObject& object = station.GetEngine().CreateGameObject(name, &station.transform);
    object.transform.SetLocalPosition({0.0f, part.Get("height").Float(), depth});
    object.transform.SetLocalScale(part.Get("scale").Vec3());
    engine::Material material;
    material.color = color;
    object.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, material);
}

void AddCanvas(engine::GameObject& station, SeatStation& seat, const engine::JsonField& layout) {
    const StationCanvas canvas = StationCanvas::AddTo(station, layout);
    seat.canvasGO = canvas.canvas;
    seat.fillBarImage = canvas.fillBar;
}

} // namespace

namespace seatparts {

void FitStation(engine::GameObject& station, SeatStation& seat, const engine::JsonField& data,
                glm::vec2 floor) {
    // The second floor coordinate becomes world z, not height: a floor of (3, -5) puts the station
    // at (3, 0, -5).
    station.transform.SetPosition({floor.x, 0.0f, floor.y});
    auto& trigger = station.AddComponent<engine::BoxCollider>();
    // As a trigger the box reports the player's contacts, which start and cancel the fill, without
    // blocking the way in.
    trigger.isTrigger = true;
    trigger.center = data.Get("trigger").Get("center").Vec3();
    trigger.size = data.Get("trigger").Get("size").Vec3();

    seat.trigger = &trigger;
    seat.destinationTransform = &AddPoint(station, "Seat", data.Get("seat"));
    seat.exitTransform = &AddPoint(station, "Exit", data.Get("exit"));
    const engine::JsonField chair = data.Get("chair");
    const glm::vec4 color = chair.Get("color").Vec4();
    AddChairPart(station, "ChairSeat", chair.Get("seat"), color, 0.0f);
    // Only the backrest has an "offset"; the seat part stays at depth 0, over the station's
    // origin.
    AddChairPart(station, "ChairBack", chair.Get("back"), color, chair.Get("back").Get("offset").Float());
    AddCanvas(station, seat, data.Get("canvas"));
}

engine::GameObject& AddPopupWindow(engine::GameObject& hud, const char* name, const engine::JsonField& layout,
                                   const engine::JsonField& title) {
    engine::GameObject& backdrop = uiparts::AddImage(hud, name, layout.Get("backdrop")).gameObject();
    engine::GameObject& window = uiparts::AddPicture(backdrop, "Window", layout.Get("window")).gameObject();
    (void)uiparts::AddText(window, "Title", title);
    // Hiding the backdrop hides the window below it and whatever the caller adds there later. To
    // show the popup, activate the backdrop, not the returned window.
    backdrop.SetActive(false);
    return window;
}

} // namespace seatparts
