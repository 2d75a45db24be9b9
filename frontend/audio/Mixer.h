#pragma once
// Mixes the engine's voices into mono samples. The mixer keeps its own play position per voice,
// so playback is smooth between frames, and follows the engine wherever the two drift apart
// by more than `resyncSeconds` (a restart, a seek, a paused listener). Pitch resamples the clip;
// volume changes ramp over one buffer so they do not click.

#include "frontend/audio/ClipBank.h"
#include "frontend/audio/VoiceState.h"

#include <span>
#include <vector>

namespace frontend {

class Mixer {
public:
    static constexpr float resyncSeconds = 0.25f;

    Mixer(ClipBank& bank, int outputRate) : bank(bank), outputRate(outputRate) {}

    // The voices of this frame; voices missing from the list stop.
    void Sync(const std::vector<VoiceState>& states);
    // Adds nothing to, but overwrites, `out` with the next samples.
    void Render(std::span<float> out);

    [[nodiscard]] std::size_t VoiceCount() const { return voices.size(); }
    // The mixer's position of the voice with that key, or a negative number.
    [[nodiscard]] double PositionOf(std::uint64_t key) const;

private:
    struct Voice {
        VoiceState state;
        std::shared_ptr<const SynthClip> clip;
        double position = 0.0; // seconds
        float gain = 0.0f;     // the volume reached by the last buffer
        bool finished = false;
    };

    void RenderVoice(Voice& voice, std::span<float> out) const;
    [[nodiscard]] static double Drift(const Voice& voice, float enginePosition);

    ClipBank& bank;
    int outputRate;
    std::vector<Voice> voices;
};

} // namespace frontend
