#pragma once
// The process-wide sound player: a music channel and a sound-effect channel, fed from the
// sound table by ClipType. The first manager created keeps itself in `Instance` and survives
// scene loads; a later copy destroys its own object at creation.
//
// Fades are routines on the manager that advance with scaled game time (they stand still at
// time scale 0) and are never cancelled: a fade-out started before PlayMusic still stops the
// new music when it completes. Mute states are not stored; every start begins unmuted.

#include "audio/AudioData.h"
#include "audio/ClipType.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

#include <vector>

class AudioManager : public engine::Component {
public:
    AudioManager() = default;
    explicit AudioManager(std::vector<AudioData> soundTable) : m_AudioData(std::move(soundTable)) {}

    // The live manager; reads empty once its object is destroyed.
    static inline engine::Handle<AudioManager> Instance;

    std::vector<AudioData> m_AudioData; // the sound table, searched in order
    engine::Handle<engine::AudioSource> MusicSource;
    engine::Handle<engine::AudioSource> SFXSource;
    float oldVol = 1.0f; // music volume saved by SetMusicVolume

    void PlayMusic(ClipType type, float fadeDuration = 1.0f, bool ReturnIfAlreadyPlaying = false);
    void StopMusic(float fadeDuration = 0.0f);
    void SetMusicVolume(float value);
    void ResetMusicVolume();

    void PlaySFX(ClipType type);
    void PlaySFXOneShot(ClipType type);
    [[nodiscard]] bool isSFXPlaying() const;
    void StopSFX();

    // true means sound on: the channel is muted exactly when value is false.
    void MuteUnmuteMusicSource(bool value);
    void MuteUnmuteSFXSource(bool value);

    // Finds the first record for `type`; `record` is left alone when there is none.
    bool AudioDataExists(ClipType type, AudioData*& record);

    engine::Routine FadeMusic(float duration, float targetVolume);
    engine::Routine FadeMusic_Stop(float duration);

protected:
    void Awake() override;

private:
    void CreateChannels();
    [[nodiscard]] engine::AudioSource& CreateChannel(const char* name);
    // The record for `type` if it has a clip to draw.
    [[nodiscard]] AudioData* PlayableRecord(ClipType type);
    [[nodiscard]] float FrameDelta() const;
};
