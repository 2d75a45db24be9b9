#pragma once
// One playback channel as plain data: which clip, how loud, whether it plays and where.
// The front end mixes what the sources say; nothing here makes a sound.
//
// Playback rules:
//   - The position advances with real frame time times `pitch` (pitch 1.5 plays 1.5 times
//     faster), also at time scale 0; only a paused listener, Pause() or a disabled source
//     holds it. A source started during a frame first advances in the next frame.
//   - A non-looping clip stops at its end and rewinds to 0; a looping one wraps around.
//   - Play() resumes a paused source, restarts a playing one and otherwise starts at the
//     current position (0 after Stop or after the clip ended).
//   - One-shots play over the clip; isPlaying() reports the assigned clip only. Stop() ends
//     the one-shots too, Pause() holds them.
//   - Disabling the source (or deactivating its object) stops it, as it stops a real voice.

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOneShot.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    std::optional<AudioClip> clip; // assign while stopped
    bool loop = false;
    float pitch = 1.0f; // playback speed; 0 or below holds the position
    bool mute = false;  // a muted source keeps playing, silently

    [[nodiscard]] float volume() const { return sourceVolume; }
    void SetVolume(float value); // clamped to 0..1

    [[nodiscard]] bool isPlaying() const { return playing && !paused; }
    [[nodiscard]] bool isPaused() const { return paused; }
    [[nodiscard]] float time() const { return position; }
    void SetTime(float seconds); // clamped to the clip

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClip& oneShotClip, float volumeScale = 1.0f);
    [[nodiscard]] const std::vector<AudioOneShot>& ActiveOneShots() const { return oneShots; }

    // Called by the AudioSystem once per frame with the frame's real duration.
    void Advance(float realSeconds, std::uint64_t frame);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceClip(float seconds);
    void AdvanceOneShots(float seconds, std::uint64_t frame);
    [[nodiscard]] std::uint64_t CurrentFrame() const;

    float sourceVolume = 1.0f;
    float position = 0.0f;
    bool playing = false;
    bool paused = false;
    std::uint64_t playFrame = 0;
    std::vector<AudioOneShot> oneShots;
};

} // namespace engine
