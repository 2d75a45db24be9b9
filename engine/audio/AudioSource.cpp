/*
 * Playback is a small state machine: Play, Pause, UnPause and Stop change the flags and the
 * position, and Advance then moves time on for the clip and the one-shots. Both share one
 * pitch-scaled step and one pause flag. OnEnable adds the source to the AudioSystem, whose calls
 * to Advance drive it; OnDisable resets it and takes it out again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetVolume(float value) {
    sourceVolume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetTime(float seconds) {
    position = clip ? std::clamp(seconds, 0.0f, clip->length) : 0.0f;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play the disabled audio source on '" + gameObject().name + "'");
        return;
    }
    if (!clip) {
        return;
    }
    // Pause() sets its flag on a stopped source too; that case falls through and starts the clip.
    if (paused && playing) {
        paused = false;
        return;
    }
    if (playing) {
        position = 0.0f;
    }
    paused = false;
    playing = true;
    // Advance skips the clip while the frame still has this number. Resuming returns earlier, so a
    // resumed clip is not held back.
    playFrame = CurrentFrame();
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    position = 0.0f;
    oneShots.clear();
}

void AudioSource::Pause() {
    paused = true;
}

void AudioSource::UnPause() {
    paused = false;
}

void AudioSource::PlayOneShot(const AudioClip& oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play a one-shot on the disabled audio source on '" + gameObject().name + "'");
        return;
    }
    const FrameClock& clock = GetEngine().Clock();
    oneShots.push_back({oneShotClip, volumeScale, clock.realtimeSinceStartup, 0.0f, clock.frameCount});
}

void AudioSource::Advance(float realSeconds, std::uint64_t frame) {
    if (paused) {
        return;
    }
    const float seconds = realSeconds * std::max(pitch, 0.0f);
    if (playing && playFrame != frame) {
        AdvanceClip(seconds);
    }
    AdvanceOneShots(seconds, frame);
}

void AudioSource::AdvanceClip(float seconds) {
    const float length = clip ? clip->length : 0.0f;
    position += seconds;
    if (position < length) {
        return;
    }
    if (loop && length > 0.0f) {
        // Keeps the overshoot: 2.3 s into a 2 s loop goes on at 0.3 s.
        position = std::fmod(position, length);
        return;
    }
    playing = false;
    position = 0.0f;
}

void AudioSource::AdvanceOneShots(float seconds, std::uint64_t frame) {
    for (AudioOneShot& shot : oneShots) {
        if (shot.startFrame != frame) {
            shot.position += seconds;
        }
    }
    // A clip of length 0 is dropped by the first unpaused Advance, even in its start frame.
    std::erase_if(oneShots, [](const AudioOneShot& shot) { return shot.position >= shot.clip.length; });
}

std::uint64_t AudioSource::CurrentFrame() const {
    return GetEngine().Clock().frameCount;
}

void AudioSource::OnEnable() {
    GetEngine().Module<AudioSystem>().Register(*this);
}

void AudioSource::OnDisable() {
    Stop();
    GetEngine().Module<AudioSystem>().Unregister(*this);
}

} // namespace engine
