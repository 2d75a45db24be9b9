/*
 * Counts each tap under its preset, then passes it to any output set.
 */
#include "engine/Haptics.h"

#include <numeric>

namespace engine {

void Haptics::Play(HapticPreset preset) {
    ++taps[Slot(preset)];
    if (output) {
        output->Play(preset);
    }
}

int Haptics::TotalTaps() const {
    return std::accumulate(taps.begin(), taps.end(), 0);
}

} // namespace engine
