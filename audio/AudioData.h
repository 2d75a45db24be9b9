#pragma once
// One record of the sound table: the clips that answer for a ClipType and how to play them.

#include "audio/ClipType.h"
#include "engine/audio/AudioClip.h"

#include <optional>
#include <vector>

namespace engine {
class Random;
}

struct AudioData {
    ClipType ClipName = ClipType::MainMenuBackground; // the sound this record answers for
    float Volume = 1.0f;                              // channel volume, or volume scale of a one-shot
    bool Random = false;                              // draw a clip at random instead of in turn
    bool Loop = false;                                // loop when played on a channel
    std::vector<engine::AudioClip> Clips;             // the alternatives; never empty in a valid table
    int clipIndex = 0;                                // position of the last sequential draw

    // Every use of a record draws anew. In turn, the index moves on before the draw, so with
    // several clips the first draw gives the second clip; at the last index it wraps to 0.
    // Nothing for a record without clips.
    [[nodiscard]] std::optional<engine::AudioClip> DrawClip(engine::Random& rng);
};
