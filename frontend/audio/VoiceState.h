#pragma once
// What one voice should be doing, as read from the engine's audio sources for a frame: a
// source's own clip or one of its one-shots.

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace frontend {

struct VoiceState {
    std::uint64_t key = 0; // the same voice has the same key from frame to frame
    engine::AudioClip clip;
    float position = 0.0f; // seconds into the clip, as the engine has it
    float volume = 1.0f;   // everything applied: source, mute, one-shot scale, listener
    float pitch = 1.0f;    // playback speed; 0 or below holds it
    bool loop = false;
    bool playing = true; // false: held where it is (paused)
};

} // namespace frontend
