#pragma once
// The SDL audio device, fed from the main thread: each frame the mixer tops the device's
// queue up to a short latency, so no state is shared with the audio thread.

#include "frontend/audio/Mixer.h"

#include <SDL.h>

namespace frontend {

class AudioOutput {
public:
    static constexpr int rate = 44100;
    static constexpr float latencySeconds = 0.07f;

    // Opens the default device; without one, Open() is false and Pump does nothing.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    [[nodiscard]] bool Open() const { return device != 0; }
    void Pump(Mixer& mixer);

private:
    SDL_AudioDeviceID device = 0;
    std::vector<float> mono;
    std::vector<float> stereo;
};

} // namespace frontend
