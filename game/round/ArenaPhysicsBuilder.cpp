/*
 * Reads floor boxes and arrow targets from JSON and adds them to arenas that already exist. Load
 * only parses and checks, without touching the scene. Build finds arenas by name among those the
 * handler holds, so they must be stored there first; it returns the targets' transforms in data
 * order and leaves storing them to the caller.
 */
#include "game/round/ArenaPhysicsBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/physics/BoxCollider.h"
#include "game/round/GameplayHandler.h"

namespace {

// Empty handles are skipped, so the list holds no null pointers. The pointers are raw, which suits
// their use within a single Build call.
std::vector<engine::GameObject*> ArenasOf(const GameplayHandler& handler) {
    std::vector<engine::GameObject*> arenas;
    for (const auto& arena : handler.environments) {
        if (arena) {
            arenas.push_back(arena.Get());
        }
    }
    if (handler.tutorialEnvironment) {
        arenas.push_back(handler.tutorialEnvironment.Get());
    }
    return arenas;
}

// The first match wins, so of two arenas with the same name the earlier is used, and the tutorial
// arena comes last. A miss throws, with `where` telling which JSON list held the name.
engine::GameObject& FindArena(const std::vector<engine::GameObject*>& arenas, const std::string& name,
                              const std::string& where) {
    for (engine::GameObject* arena : arenas) {
        if (arena->name == name) {
            return *arena;
        }
    }
    throw engine::ContentError(where + ": no arena named \"" + name + "\" in the scene");
}

} // namespace

ArenaPhysicsData ArenaPhysicsBuilder::Load(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonField root = document.Root();
    ArenaPhysicsData data;
    for (const engine::JsonField& floor : root.Get("floors").Array()) {
        FloorData parsed{floor.Get("arena").String(), floor.Get("center").Vec3(), floor.Get("size").Vec3()};
        // The thickness counts too: a size of (20, 0, 20) is refused.
        if (parsed.size.x <= 0.0f || parsed.size.y <= 0.0f || parsed.size.z <= 0.0f) {
            floor.Get("size").Fail("every size must be greater than 0");
        }
        data.floors.push_back(std::move(parsed));
    }
    const engine::JsonField arrow = root.Get("arrowTargets");
    data.arrowArena = arrow.Get("arena").String();
    for (const engine::JsonField& target : arrow.Get("targets").Array()) {
        data.arrowTargets.push_back({target.Get("name").String(), target.Get("position").Vec3()});
    }
    return data;
}

std::vector<engine::Handle<engine::Transform>> ArenaPhysicsBuilder::Build(const ArenaPhysicsData& data,
                                                                          const GameplayHandler& handler) {
    engine::Engine& engine = handler.GetEngine();
    const std::vector<engine::GameObject*> arenas = ArenasOf(handler);
    for (const FloorData& floor : data.floors) {
        engine::GameObject& arena = FindArena(arenas, floor.arena, std::string(contentFile) + ": floors");
        engine::GameObject& object = engine.CreateGameObject("FloorCollider", &arena.transform);
        object.transform.SetLocalPosition(floor.center);
        // The object gets a collider and no renderer, so it stays invisible. The size goes to the
        // collider and the object's scale is left alone, so the numbers are in the arena's own
        // units.
        object.AddComponent<engine::BoxCollider>().size = floor.size;
    }
    std::vector<engine::Handle<engine::Transform>> targets;
    // Without targets the arena's name is not looked up, so an unknown name does not throw here.
    if (data.arrowTargets.empty()) {
        return targets;
    }
    engine::GameObject& arena =
        FindArena(arenas, data.arrowArena, std::string(contentFile) + ": arrowTargets");
    for (const ArrowTargetData& target : data.arrowTargets) {
        engine::GameObject& object = engine.CreateGameObject(target.name, &arena.transform);
        // Local to the arena: a target at (0, 0, 5) stays 5 units from the origin of an unscaled
        // arena, wherever that arena stands.
        object.transform.SetLocalPosition(target.position);
        targets.emplace_back(&object.transform);
    }
    return targets;
}
