#pragma once
// Walks the player's character to a point by working the on-screen joystick with one finger,
// as a person would: the finger goes down on the joystick, drags towards where the character
// should go (the joystick's axes are the world's x and z), changes direction at the corners of
// a route around the obstacles the navigation graph knows, and is lifted on arrival.
//
// Call Steer once before every frame; it only feeds touches into the input module, so the
// character moves by the same path a player's finger takes.

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/input/VariableJoystick.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

enum class SteeringStatus {
    Idle,        // no destination
    Walking,     // on the way
    Arrived,     // within arriveRadius of the destination; the finger is lifted
    Unreachable, // no progress for stuckSeconds of game time; the finger is lifted
};

class JoystickSteering {
public:
    explicit JoystickSteering(int fingerId = 9) : finger(fingerId) {}

    float arriveRadius = 0.5f; // how close (in x and z) counts as there
    float deflection = 1.0f;   // how far the finger drags, in joystick radii (below 1 walks slower)
    float stuckSeconds = 3.0f; // game time without getting closer before giving up

    // Plans a route from `from` to `point` on the scene's navigation graph (a straight line
    // without one) and starts walking it.
    void WalkTo(engine::Engine& engine, glm::vec3 from, glm::vec3 point);
    // Lifts the finger and forgets the destination.
    void Stop(engine::Engine& engine);

    // Presses, drags or lifts the finger for where the character stands now.
    SteeringStatus Steer(engine::Engine& engine, const engine::Transform& character,
                         engine::input::VariableJoystick& joystick);

    [[nodiscard]] SteeringStatus Status() const { return status; }
    [[nodiscard]] const std::vector<glm::vec3>& Route() const { return route; }

    // Where a finger goes down on the joystick: a point of the screen it accepts.
    [[nodiscard]] static glm::vec2 PressPoint(const engine::input::VariableJoystick& joystick);

private:
    void Lift(engine::Engine& engine);
    void Finish(engine::Engine& engine, SteeringStatus result);
    [[nodiscard]] bool AdvanceWaypoints(glm::vec3 position);
    void WatchProgress(engine::Engine& engine, glm::vec3 position);
    [[nodiscard]] static float RadiusOnScreen(const engine::input::VariableJoystick& joystick);

    int finger;
    SteeringStatus status = SteeringStatus::Idle;
    std::vector<glm::vec3> route; // waypoints after the start, the destination last
    std::size_t next = 0;
    bool fingerDown = false;
    glm::vec2 pressPoint{0.0f};
    float closest = 0.0f;          // nearest distance to the destination so far
    double lastProgressTime = 0.0; // scaled time when it last got closer
};
