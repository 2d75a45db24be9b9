#pragma once
// A clip started with AudioSource::PlayOneShot: it plays once over whatever the source plays
// and leaves the source's own clip, volume and looping untouched.

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

struct AudioOneShot {
    AudioClip clip;
    float volumeScale = 1.0f;     // multiplies the source's volume when mixed
    double startTime = 0.0;       // the engine's real clock when it was started
    float position = 0.0f;        // seconds into the clip; the mixer reads this, not startTime,
                                  // because a paused listener or source holds it
    std::uint64_t startFrame = 0; // it first advances in the frame after this one
};

} // namespace engine
