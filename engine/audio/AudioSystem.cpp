/*
 * Keeps handles to the sources that registered themselves and, unless the listener is paused,
 * passes each live one the frame's unscaled time and number. Pausing is a map from holder name to
 * count, and listener.pause is rewritten from it on each hold and each matched release.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSystem::AfterUpdate() {
    if (listener.pause) {
        return;
    }
    const FrameClock& clock = engine.Clock();
    for (const Handle<AudioSource>& handle : sources) {
        if (AudioSource* source = handle.Get()) {
            source->Advance(clock.unscaledDeltaTime, clock.frameCount);
        }
    }
}

void AudioSystem::HoldPause(std::string_view holder) {
    const auto found = pauseHolds.find(holder);
    if (found == pauseHolds.end()) {
        pauseHolds.emplace(std::string(holder), 1);
    } else {
        ++found->second;
    }
    listener.pause = true;
}

void AudioSystem::ReleasePause(std::string_view holder) {
    const auto found = pauseHolds.find(holder);
    if (found == pauseHolds.end()) {
        Log::Warning("audio pause released by " + std::string(holder) + ", which does not hold it");
        return;
    }
    // Holds of one name add up: after two HoldPause("focus") calls the first release leaves 1 and
    // the sound stays paused.
    if (--found->second == 0) {
        pauseHolds.erase(found);
    }
    listener.pause = !pauseHolds.empty();
}

std::vector<AudioSource*> AudioSystem::Sources() const {
    std::vector<AudioSource*> alive;
    for (const Handle<AudioSource>& handle : sources) {
        if (AudioSource* source = handle.Get()) {
            alive.push_back(source);
        }
    }
    return alive;
}

void AudioSystem::Register(AudioSource& source) {
    sources.emplace_back(&source);
}

// Also sweeps out handles whose source no longer exists, which AfterUpdate and Sources merely
// skip.
void AudioSystem::Unregister(const AudioSource& source) {
    std::erase_if(sources, [&](const Handle<AudioSource>& handle) {
        const AudioSource* target = handle.Get();
        return !target || target == &source;
    });
}

} // namespace engine
