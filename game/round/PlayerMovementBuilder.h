#pragma once
// Gives the round's player what it needs to walk, from content/gameplay/player_movement.json:
// the character controller, rigid body and animator on the character, ThirdPersonController and
// PlayerManager, the on-screen joystick on its own canvas under the HUD (its first touch hides
// the round's swipe hint), and the tutorial's direction arrow at the character's feet pointing
// at the targets of ArenaPhysicsBuilder, whose floors it also adds.
//
// Call it once the orchestrator knows the player, the arenas and the swipe hint.

#include "engine/JsonField.h"

namespace engine {
class Engine;
}
class GameplayHandler;

class PlayerMovementBuilder {
public:
    static constexpr const char* contentFile = "gameplay/player_movement.json";
    static constexpr const char* joystickCanvasName = "JoystickCanvas";

    // Throws engine::ContentError naming the file and field when the data is bad.
    static void Build(engine::Engine& engine, GameplayHandler& handler);
};
