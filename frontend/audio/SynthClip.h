#pragma once
// Mono samples of a synthesized clip, -1..1.

#include <vector>

namespace frontend {

struct SynthClip {
    int sampleRate = 44100;
    std::vector<float> samples;

    [[nodiscard]] float Duration() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace frontend
