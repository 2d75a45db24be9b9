/*
 * Turns the mixer's mono output into stereo and queues it on the SDL device, in amounts that
 * depend on how much the device has already played.
 */
#include "frontend/audio/AudioOutput.h"

#include "engine/Log.h"

#include <string>

namespace frontend {

AudioOutput::AudioOutput() {
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    SDL_AudioSpec have{};
    // The last argument allows no changes to the format, so SDL converts where the hardware
    // differs and the code can count on rate and stereo floats.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        engine::Log::Warning(std::string("no audio device (") + SDL_GetError() +
                             "); the game plays silently");
        return;
    }
    SDL_PauseAudioDevice(device, 0);
}

AudioOutput::~AudioOutput() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
}

void AudioOutput::Pump(Mixer& mixer) {
    if (device == 0) {
        return;
    }
    const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device) / (sizeof(float) * 2));
    // 0.07 s at 44100 Hz is 3087 frames; with 2000 still queued, 1087 are rendered.
    const int wanted = static_cast<int>(latencySeconds * rate) - queued;
    if (wanted <= 0) {
        return;
    }
    mono.assign(static_cast<std::size_t>(wanted), 0.0f);
    mixer.Render(mono);
    stereo.resize(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    }
    SDL_QueueAudio(device, stereo.data(), static_cast<Uint32>(stereo.size() * sizeof(float)));
}

} // namespace frontend
