#pragma once
// Haptic feedback by preset pattern. What a preset feels like belongs to the output: the
// window drives a gamepad's rumble; without an output (headless) the taps are only counted.

#include "engine/EngineModule.h"

#include <array>
#include <cstddef>
#include <memory>

namespace engine {

enum class HapticPreset { Selection, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

class Haptics : public EngineModule {
public:
    // Something that can play a preset on real hardware.
    class Output {
    public:
        virtual ~Output() = default;
        virtual void Play(HapticPreset preset) = 0;
    };

    explicit Haptics(Engine& engine) : EngineModule(engine, ModuleOrder::Haptics) {}

    void Play(HapticPreset preset);
    void SetOutput(std::unique_ptr<Output> newOutput) { output = std::move(newOutput); }

    // Taps played so far, of one preset or of all.
    [[nodiscard]] int Taps(HapticPreset preset) const { return taps[Slot(preset)]; }
    [[nodiscard]] int TotalTaps() const;

private:
    static constexpr std::size_t presetCount = static_cast<std::size_t>(HapticPreset::SoftImpact) + 1;
    [[nodiscard]] static std::size_t Slot(HapticPreset preset) { return static_cast<std::size_t>(preset); }

    std::unique_ptr<Output> output;
    std::array<int, presetCount> taps{};
};

} // namespace engine
