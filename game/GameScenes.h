#pragma once
// The game's scenes, registered with the engine by name.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

// Registers every scene of the game with the engine's scene manager.
void RegisterGameScenes(engine::Engine& engine);

// The scene a run starts with.
[[nodiscard]] std::string FirstSceneName();

// The scenes a run may start with instead (--scene): the splash and the ads test screen. The
// round and the menu need what the splash leaves behind, so they are reached through it.
[[nodiscard]] std::vector<std::string> StartSceneNames();
