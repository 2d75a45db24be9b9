#pragma once
// The physics of the arenas that their visible parts do not carry, from
// content/gameplay/arena_physics.json: a floor collider under each arena (a static box whose
// top is the walking plane) and the tutorial arrow's targets, as points in the tutorial arena.
// Each piece is a child of its arena, so it is in the world only while that arena is shown.
// (The walls and their "Wall" layer come with the arenas themselves.)

#include "engine/Handle.h"
#include "engine/Transform.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine
class GameplayHandler;

struct FloorData {
    std::string arena; // the arena object's name
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

struct ArrowTargetData {
    std::string name;
    glm::vec3 position{0.0f}; // in the arena's space
};

struct ArenaPhysicsData {
    std::vector<FloorData> floors;
    std::string arrowArena;
    std::vector<ArrowTargetData> arrowTargets; // in tutorial order
};

class ArenaPhysicsBuilder {
public:
    static constexpr const char* contentFile = "gameplay/arena_physics.json";

    // Reads and checks the file; throws engine::ContentError naming the file and field.
    [[nodiscard]] static ArenaPhysicsData Load(const std::filesystem::path& file);

    // Adds the floors and the arrow targets to the round's arenas (the orchestrator's
    // `environments` and `tutorialEnvironment`) and returns the targets in order. An arena the
    // file names that the scene lacks is a content error.
    static std::vector<engine::Handle<engine::Transform>> Build(const ArenaPhysicsData& data,
                                                                const GameplayHandler& handler);
};
