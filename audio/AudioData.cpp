/*
 * Picks a record's next clip, either at random through the caller's generator or in turn, with
 * clipIndex carrying the position between calls.
 */
#include "audio/AudioData.h"

#include "engine/Random.h"

std::optional<engine::AudioClip> AudioData::DrawClip(engine::Random& rng) {
    if (Clips.empty()) {
        return std::nullopt;
    }
    const int count = static_cast<int>(Clips.size());
    if (Random) {
        return Clips[static_cast<size_t>(rng.Range(0, count))];
    }
    // A position outside the list also restarts at 0, so the index below stays valid.
    clipIndex = (clipIndex < 0 || clipIndex >= count - 1) ? 0 : clipIndex + 1;
    return Clips[static_cast<size_t>(clipIndex)];
}
