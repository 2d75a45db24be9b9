/*
 * Flattens the engine's sources into a list rebuilt from nothing on each call; the keys, made from
 * source addresses, let the mixer recognise a voice from one list to the next.
 */
#include "frontend/audio/AudioSnapshot.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "frontend/style/NameHash.h"

#include <bit>
#include <string>

namespace frontend {

std::vector<VoiceState> AudioSnapshot::Take(engine::Engine& engine) {
    const engine::AudioSystem& system = engine.Module<engine::AudioSystem>();
    const engine::AudioListener& listener = system.listener;
    std::vector<VoiceState> voices;
    for (const engine::AudioSource* source : system.Sources()) {
        const auto sourceKey = static_cast<std::uint64_t>(std::bit_cast<std::uintptr_t>(source));
        // A muted source stays in the list at volume 0, so its voice keeps its place.
        const float volume = source->mute ? 0.0f : source->volume() * listener.volume;
        if (source->clip && (source->isPlaying() || source->isPaused())) {
            voices.push_back({sourceKey << 8, *source->clip, source->time(), volume, source->pitch,
                              source->loop, source->isPlaying() && !listener.pause});
        }
        for (const engine::AudioOneShot& shot : source->ActiveOneShots()) {
            // Odd keys are one-shots; a shot is known by its source, clip and start.
            const std::uint64_t started =
                NameHash(shot.clip.id + "@" + std::to_string(shot.startTime)) ^ shot.startFrame;
            // A source's own clip has a key with eight zero low bits. Shifting the hash left
            // before setting the lowest bit keeps that marker from overwriting a bit of it.
            const std::uint64_t shotKey = ((sourceKey << 8) ^ (started << 1)) | 1u;
            voices.push_back({shotKey, shot.clip, shot.position, volume * shot.volumeScale, source->pitch,
                              false, !source->isPaused() && !listener.pause});
        }
    }
    return voices;
}

} // namespace frontend
