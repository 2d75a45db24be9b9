#pragma once
// The listener's switches, shared by every source (held by the AudioSystem).

namespace engine {

struct AudioListener {
    bool pause = false;  // true holds every source and one-shot where it is
    float volume = 1.0f; // master volume the mixer applies on top of each source
};

} // namespace engine
