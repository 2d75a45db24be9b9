#pragma once
// Builds an arena of the "Gameplay" scene from its data: the floor, the walls (static colliders
// on the "Wall" layer, which the navigation scan treats as obstacles) and the red carpet with
// its arrows. Arenas are built hidden; the round shows the one it plays in.

#include "game/round/GameplayContent.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

class ArenaBuilder {
public:
    static constexpr const char* wallLayer = "Wall";

    static engine::GameObject& Build(engine::Engine& engine, const ArenaData& arena);
};
