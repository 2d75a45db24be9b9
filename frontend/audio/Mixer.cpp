/*
 * Keeps a playing position per voice between frames and mixes the voices into mono. Sync must run
 * before Render: it matches the engine's current list with the voices kept from the last one, and
 * Render then advances each playing voice by the time it writes.
 */
#include "frontend/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace frontend {

double Mixer::Drift(const Voice& voice, float enginePosition) {
    double drift = std::abs(voice.position - enginePosition);
    const double length = voice.clip ? voice.clip->Duration() : 0.0;
    if (voice.state.loop && length > 0.0) {
        // A loop's end and start are the same place: in a 10 s loop, 9.9 against 0.1 differs by
        // 9.8 one way and 0.2 the other, so 0.2 counts.
        drift = std::min(drift, length - std::fmod(drift, length));
    }
    return drift;
}

void Mixer::Sync(const std::vector<VoiceState>& states) {
    std::vector<Voice> next;
    next.reserve(states.size());
    for (const VoiceState& state : states) {
        const auto old = std::ranges::find_if(voices, [&](const Voice& v) {
            return v.state.key == state.key && v.state.clip.id == state.clip.id;
        });
        Voice voice;
        if (old != voices.end()) {
            // The old voice keeps its own position and gain; voices missing from the new list are
            // dropped with the move below.
            voice = *old;
        } else {
            voice.clip = bank.Get(state.clip);
            voice.position = state.position;
        }
        voice.state = state;
        // Small differences are left alone, as each correction would be heard as a jump; a large
        // one means a seek or restart, which also revives a finished voice.
        if (Drift(voice, state.position) > resyncSeconds) {
            voice.position = state.position;
            voice.finished = false;
        }
        next.push_back(std::move(voice));
    }
    voices = std::move(next);
}

void Mixer::RenderVoice(Voice& voice, std::span<float> out) const {
    const SynthClip& clip = *voice.clip;
    const float target = voice.state.volume;
    const bool advancing = voice.state.playing && voice.state.pitch > 0.0f && !voice.finished;
    const double length = clip.Duration();
    if (!advancing || clip.samples.empty() || length <= 0.0) {
        // From zero, the voice fades in over one buffer when it starts again.
        voice.gain = 0.0f;
        return;
    }
    const double step = static_cast<double>(voice.state.pitch) / outputRate;
    const auto count = static_cast<double>(out.size());
    const auto last = static_cast<double>(clip.samples.size() - 1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (voice.position >= length) {
            if (!voice.state.loop) {
                voice.finished = true;
                break;
            }
            voice.position = std::fmod(voice.position, length);
        }
        // Reads between samples: a 22050 Hz clip at pitch 1 into a 44100 Hz output moves half a
        // sample each step.
        const double at = std::min(voice.position * clip.sampleRate, last);
        const auto index = static_cast<std::size_t>(at);
        const float fraction = static_cast<float>(at - static_cast<double>(index));
        const float next = clip.samples[std::min(index + 1, clip.samples.size() - 1)];
        const float sample = clip.samples[index] + (next - clip.samples[index]) * fraction;
        // Slides to the new volume across the buffer and reaches it on the last sample, so a
        // change makes no click.
        const float gain =
            voice.gain + (target - voice.gain) * static_cast<float>((static_cast<double>(i) + 1.0) / count);
        out[i] += sample * gain;
        voice.position += step;
    }
    voice.gain = target;
}

void Mixer::Render(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    for (Voice& voice : voices) {
        RenderVoice(voice, out);
    }
    for (float& sample : out) {
        sample = std::tanh(sample); // soft limit when many voices add up
    }
}

double Mixer::PositionOf(std::uint64_t key) const {
    for (const Voice& voice : voices) {
        if (voice.state.key == key) {
            return voice.position;
        }
    }
    return -1.0;
}

} // namespace frontend
