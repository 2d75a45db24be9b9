/*
 * Plans a route once, then works one finger on the joystick until the character arrives or stops
 * getting closer. WalkTo fills the route and resets the progress record; each Steer call then
 * drops reached waypoints, checks progress and queues at most one touch action. A press and its
 * first drag therefore fall in different calls. Each end of a walk goes through Finish, which
 * lifts the finger before setting the status.
 */
#include "game/bot/JoystickSteering.h"

#include "engine/input/Input.h"
#include "engine/navigation/AStar.h"
#include "engine/navigation/NavGraphModule.h"
#include "engine/navigation/PathSmoother.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

constexpr float progressStep = 0.1f; // getting this much closer counts as progress

// Height is ignored, so a target above or below the character's origin can still be reached.
float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A canvas point of the joystick's canvas in window pixels (origin top-left, y down).
glm::vec2 CanvasToScreen(const engine::input::VariableJoystick& joystick, glm::vec2 canvasPoint) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(joystick.gameObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float height = static_cast<float>(joystick.GetEngine().Module<engine::ui::Screen>().height);
    // Flips y, since canvas points count up from the bottom: with scale 2 and a window 1080 high,
    // (100, 50) becomes (200, 980).
    return {canvasPoint.x * scale, height - canvasPoint.y * scale};
}

// The result holds at least one waypoint, which WatchProgress relies on when it reads the last
// one. Without a graph or a path, it is the destination alone.
std::vector<glm::vec3> PlanRoute(engine::Engine& engine, glm::vec3 from, glm::vec3 to) {
    const engine::nav::GridGraph* graph = engine.Module<engine::nav::NavGraphModule>().Graph();
    if (graph) {
        engine::nav::PathFinder finder;
        const engine::nav::PathResult path = finder.FindPath(*graph, from, to);
        if (path.HasPath()) {
            std::vector<glm::vec3> waypoints = engine::nav::SmoothPath(*graph, from, to, path.nodes);
            if (!waypoints.empty()) {
                waypoints.erase(waypoints.begin()); // the start
            }
            if (waypoints.empty() || glm::distance(waypoints.back(), to) > 1e-4f) {
                waypoints.push_back(to); // the goal was moved off a blocked node: still aim for it
            }
            return waypoints;
        }
    }
    return {to};
}

} // namespace

void JoystickSteering::WalkTo(engine::Engine& engine, glm::vec3 from, glm::vec3 point) {
    route = PlanRoute(engine, from, point);
    next = 0;
    status = SteeringStatus::Walking;
    // Progress is measured as the straight distance to the destination, not the length of the
    // route.
    closest = FlatDistance(from, point);
    lastProgressTime = engine.Clock().time;
}

void JoystickSteering::Stop(engine::Engine& engine) {
    // Clearing the route is fine once the status is Idle, because Steer then returns before it
    // reads a waypoint.
    Finish(engine, SteeringStatus::Idle);
    route.clear();
}

SteeringStatus JoystickSteering::Steer(engine::Engine& engine, const engine::Transform& character,
                                       engine::input::VariableJoystick& joystick) {
    if (status != SteeringStatus::Walking) {
        return status;
    }
    const glm::vec3 position = character.position();
    if (AdvanceWaypoints(position)) {
        Finish(engine, SteeringStatus::Arrived);
        return status;
    }
    WatchProgress(engine, position);
    if (status != SteeringStatus::Walking) {
        return status;
    }

    auto& input = engine.Module<engine::input::Input>();
    if (fingerDown && !joystick.IsHeld()) {
        // The status stays Walking, so a later call presses again once the old touch is gone. The
        // progress clock keeps running meanwhile, so a joystick that never takes the press ends in
        // Unreachable.
        Lift(engine); // the press did not take (something covered the joystick, or it was switched off)
        return status;
    }
    if (!fingerDown) {
        if (input.FindTouch(finger)) {
            return status; // the lifted finger is still on its way up
        }
        pressPoint = PressPoint(joystick);
        input.QueuePress(finger, pressPoint);
        fingerDown = true;
        return status; // a floating joystick settles under the finger before the drag
    }
    const glm::vec3 toWaypoint = route[next] - position;
    // The waypoint is farther away than arriveRadius, or AdvanceWaypoints would have passed it, so
    // with a radius of zero or more the vector has a length to normalize.
    const glm::vec2 direction = glm::normalize(glm::vec2(toWaypoint.x, toWaypoint.z));
    // Screen y points down while world z maps to up on the joystick, hence the minus: direction
    // (0.6, 0.8) with radius 100 and full deflection drags by (60, -80).
    const glm::vec2 drag = glm::vec2(direction.x, -direction.y) * RadiusOnScreen(joystick) * deflection;
    input.QueueMove(finger, pressPoint + drag);
    return status;
}

bool JoystickSteering::AdvanceWaypoints(glm::vec3 position) {
    // A loop, because waypoints closer together than the radius can be reached in the same call.
    while (next < route.size() && FlatDistance(position, route[next]) <= arriveRadius) {
        ++next;
    }
    return next >= route.size();
}

void JoystickSteering::WatchProgress(engine::Engine& engine, glm::vec3 position) {
    const double now = engine.Clock().time;
    const float remaining = FlatDistance(position, route.back());
    // Small gains add up, because closest moves only after a full step: from 10, a distance of
    // 9.95 changes nothing, but 9.89 counts and restarts the clock. Time spent going round an
    // obstacle without getting nearer counts towards stuckSeconds.
    if (remaining < closest - progressStep) {
        closest = remaining;
        lastProgressTime = now;
    } else if (now - lastProgressTime > stuckSeconds) {
        Finish(engine, SteeringStatus::Unreachable);
    }
}

void JoystickSteering::Finish(engine::Engine& engine, SteeringStatus result) {
    Lift(engine);
    status = result;
}

void JoystickSteering::Lift(engine::Engine& engine) {
    // Only a press made here is released, so Stop can be called when no walk is under way.
    if (fingerDown) {
        engine.Module<engine::input::Input>().QueueRelease(finger);
        fingerDown = false;
    }
}

glm::vec2 JoystickSteering::PressPoint(const engine::input::VariableJoystick& joystick) {
    const engine::ui::RectTransform* back = joystick.background.Get();
    if (back && joystick.joystickType == engine::input::JoystickType::Fixed) {
        // A fixed joystick is pressed at its background's pivot, so the later drag is measured
        // from there.
        return CanvasToScreen(joystick, back->PivotInCanvas());
    }
    // Where a thumb rests: the middle of the joystick's area, a quarter up from its bottom.
    if (const auto* area = joystick.gameObject().GetComponent<engine::ui::RectTransform>()) {
        const engine::ui::Rect rect = area->DisplayedRect();
        const glm::vec2 thumb{rect.center().x, rect.min.y + rect.size().y * 0.25f};
        // The resting point is used only if the joystick accepts it; otherwise the centre of the
        // area is returned without that test.
        if (joystick.Accepts(CanvasToScreen(joystick, thumb))) {
            return CanvasToScreen(joystick, thumb);
        }
        return CanvasToScreen(joystick, rect.center());
    }
    return {0.0f, 0.0f};
}

float JoystickSteering::RadiusOnScreen(const engine::input::VariableJoystick& joystick) {
    const engine::ui::RectTransform* back = joystick.background.Get();
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(joystick.gameObject());
    if (!back || !canvas) {
        return 50.0f;
    }
    const glm::vec2 size = back->DisplayedRect().size();
    // Half the shorter side, in window pixels: a 200 by 240 background at scale 1.5 gives 150.
    return 0.5f * glm::min(size.x, size.y) * canvas->ScaleFactor();
}
