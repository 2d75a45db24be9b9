/*
 * Plays sounds by ClipType on two channels that Awake creates as child objects. A play request
 * looks up the record, draws a clip from it, sets up the channel and starts it; without a channel
 * or a playable record it does nothing. Music can fade in or out through routines that change the
 * music channel's volume frame by frame. These routines and the volume methods all write the same
 * volume, so the last write in a frame wins.
 */
#include "audio/AudioManager.h"

#include "engine/Engine.h"
#include "engine/FirstCopyWins.h"
#include "engine/GameObject.h"
#include "engine/WiringCheck.h"

#include <algorithm>

namespace {
constexpr float sfxPitch = 1.5f; // every sound effect plays 1.5 times faster and higher
}

void AudioManager::Awake() {
    // Only the copy that is kept gets channels; for a refused one the handles stay empty.
    if (engine::KeepFirstCopy(*this, Instance)) {
        CreateChannels();
    }
}

void AudioManager::CreateChannels() {
    MusicSource = &CreateChannel("MusicSource");
    engine::AudioSource& sfx = CreateChannel("SFXSource");
    // Set once on the channel, so it applies to PlaySFX and PlaySFXOneShot alike.
    sfx.pitch = sfxPitch;
    SFXSource = &sfx;
    engine::WiringCheck("AudioManager", "AudioManager")
        .Field("MusicSource", MusicSource)
        .Field("SFXSource", SFXSource);
}

engine::AudioSource& AudioManager::CreateChannel(const char* name) {
    engine::GameObject& child = GetEngine().CreateGameObject(name, &transform());
    return child.AddComponent<engine::AudioSource>();
}

// `record` points into m_AudioData itself, so that drawing a clip moves the stored index. The
// pointer must not be kept across a change to the table, which may move its records.
bool AudioManager::AudioDataExists(ClipType type, AudioData*& record) {
    auto found = std::find_if(m_AudioData.begin(), m_AudioData.end(),
                              [type](const AudioData& data) { return data.ClipName == type; });
    if (found == m_AudioData.end()) {
        return false;
    }
    record = &*found;
    return true;
}

// Gives null both for an unknown type and for a record without clips, so one test covers both for
// the play methods.
AudioData* AudioManager::PlayableRecord(ClipType type) {
    AudioData* record = nullptr;
    if (!AudioDataExists(type, record) || record->Clips.empty()) {
        return nullptr;
    }
    return record;
}

// With ReturnIfAlreadyPlaying, a record with a single clip goes on undisturbed when it is asked
// for again, because the draw always equals the current clip.
void AudioManager::PlayMusic(ClipType type, float fadeDuration, bool ReturnIfAlreadyPlaying) {
    engine::AudioSource* music = MusicSource.Get();
    AudioData* record = PlayableRecord(type);
    if (!music || !record) {
        return;
    }
    engine::Random& rng = GetEngine().Rng();
    if (ReturnIfAlreadyPlaying) {
        // This draw counts: a sequential record moves on even when nothing restarts.
        const auto drawn = record->DrawClip(rng);
        if (music->clip == drawn && music->isPlaying()) {
            return;
        }
    }
    music->Stop();
    music->SetTime(0.0f);
    music->clip = record->DrawClip(rng);
    music->loop = record->Loop;
    // FadeMusic divides by the duration, so only a positive one may start it; otherwise the volume
    // is set at once.
    if (fadeDuration > 0.0f) {
        StartCoroutine(FadeMusic(fadeDuration, record->Volume));
    } else {
        music->SetVolume(record->Volume);
    }
    music->Play();
}

void AudioManager::StopMusic(float fadeDuration) {
    engine::AudioSource* music = MusicSource.Get();
    if (!music) {
        return;
    }
    if (fadeDuration > 0.0f) {
        // The routine stops and rewinds the channel itself at its end, so the music stays audible
        // until then.
        StartCoroutine(FadeMusic_Stop(fadeDuration));
        return;
    }
    music->Stop();
    music->SetTime(0.0f);
}

void AudioManager::SetMusicVolume(float value) {
    if (engine::AudioSource* music = MusicSource.Get()) {
        // Saves the volume in force before the change: at 0.8, SetMusicVolume(0.2) stores 0.8 and
        // ResetMusicVolume brings it back. Only one value is held, so calls should come in pairs.
        oldVol = music->volume();
        music->SetVolume(value);
    }
}

void AudioManager::ResetMusicVolume() {
    if (engine::AudioSource* music = MusicSource.Get()) {
        music->SetVolume(oldVol);
    }
}

// Takes over the whole channel: its volume, loop flag and clip are replaced by the record's.
void AudioManager::PlaySFX(ClipType type) {
    engine::AudioSource* sfx = SFXSource.Get();
    AudioData* record = PlayableRecord(type);
    if (!sfx || !record) {
        return;
    }
    sfx->SetVolume(record->Volume);
    sfx->loop = record->Loop;
    sfx->clip = record->DrawClip(GetEngine().Rng());
    sfx->SetTime(0.0f);
    sfx->Play();
}

void AudioManager::PlaySFXOneShot(ClipType type) {
    engine::AudioSource* sfx = SFXSource.Get();
    AudioData* record = PlayableRecord(type);
    if (!sfx || !record) {
        return;
    }
    if (auto clip = record->DrawClip(GetEngine().Rng())) {
        // The record's volume goes along as a scale for this one sound; the channel's own clip,
        // loop flag and volume are left as they are.
        sfx->PlayOneShot(*clip, record->Volume);
    }
}

bool AudioManager::isSFXPlaying() const {
    const engine::AudioSource* sfx = SFXSource.Get();
    // A missing channel counts as silent.
    return sfx && sfx->isPlaying();
}

void AudioManager::StopSFX() {
    if (engine::AudioSource* sfx = SFXSource.Get()) {
        sfx->Stop();
        sfx->SetTime(0.0f);
    }
}

void AudioManager::MuteUnmuteMusicSource(bool value) {
    if (engine::AudioSource* music = MusicSource.Get()) {
        music->mute = !value;
    }
}

void AudioManager::MuteUnmuteSFXSource(bool value) {
    if (engine::AudioSource* sfx = SFXSource.Get()) {
        sfx->mute = !value;
    }
}

float AudioManager::FrameDelta() const {
    return GetEngine().Clock().deltaTime;
}

// The last volume set is progress × target with progress just at or past 1; it is left so.
engine::Routine AudioManager::FadeMusic(float duration, float targetVolume) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Each frame adds its share of the duration. With 0.25 s frames, a 1 s fade to 0.8 sets
        // 0.2, 0.4, 0.6 and 0.8.
        progress += FrameDelta() / duration;
        // The handle is read anew after each wait, because the channel may be destroyed while the
        // routine is suspended.
        if (engine::AudioSource* music = MusicSource.Get()) {
            music->SetVolume(progress * targetVolume);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AudioManager::FadeMusic_Stop(float duration) {
    const engine::AudioSource* startMusic = MusicSource.Get();
    // Read once, so that the fade falls evenly from the volume at its start: from 0.8, half way
    // gives 0.4.
    const float startVolume = startMusic ? startMusic->volume() : 0.0f;
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += FrameDelta() / duration;
        if (engine::AudioSource* music = MusicSource.Get()) {
            // The last step can pass 1, and without the clamp a progress of 1.2 would give a
            // negative volume.
            music->SetVolume(startVolume * (1.0f - std::clamp(progress, 0.0f, 1.0f)));
        }
        co_await engine::NextFrame();
    }
    // Runs one frame after the volume has reached 0. The volume stays there until something sets
    // it again, as PlayMusic does.
    if (engine::AudioSource* music = MusicSource.Get()) {
        music->Stop();
        music->SetTime(0.0f);
    }
}
