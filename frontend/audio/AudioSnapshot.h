#pragma once
// Reads the engine's audio sources and listener into the voices the mixer plays: each
// enabled source's clip while it plays or is paused, and each of its one-shots.

#include "frontend/audio/VoiceState.h"

#include <vector>

namespace engine {
class Engine;
}

namespace frontend {

class AudioSnapshot {
public:
    [[nodiscard]] static std::vector<VoiceState> Take(engine::Engine& engine);
};

} // namespace frontend
