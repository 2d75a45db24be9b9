#pragma once
// The game's scenes, registered with the engine by name.

#include <string>

namespace engine {
class Engine;
}

// Registers every scene of the game with the engine's scene manager.
void RegisterGameScenes(engine::Engine& engine);

// The scene a run starts with.
[[nodiscard]] std::string FirstSceneName();
