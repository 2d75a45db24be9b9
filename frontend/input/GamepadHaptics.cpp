/*
 * Turns a haptic preset into a fixed rumble: Play looks up the numbers through RumbleFor and hands
 * them to the first controller.
 */
#include "frontend/input/GamepadHaptics.h"

#include "frontend/input/Gamepads.h"

namespace frontend {

Rumble GamepadHaptics::RumbleFor(engine::HapticPreset preset) {
    switch (preset) {
    case engine::HapticPreset::Selection:
        return {0.0f, 0.25f, 20};
    case engine::HapticPreset::LightImpact:
        return {0.15f, 0.35f, 35};
    case engine::HapticPreset::MediumImpact:
        return {0.35f, 0.5f, 50};
    case engine::HapticPreset::HeavyImpact:
        return {0.8f, 0.6f, 70};
    case engine::HapticPreset::RigidImpact:
        return {0.5f, 0.9f, 30};
    case engine::HapticPreset::SoftImpact:
        return {0.4f, 0.15f, 60};
    }
    // A value outside the listed presets ends here and gives zero strength for zero milliseconds.
    // A new preset needs its own case to be felt.
    return {};
}

void GamepadHaptics::Play(engine::HapticPreset preset) {
    const Rumble rumble = RumbleFor(preset);
    gamepads.Rumble(rumble.lowFrequency, rumble.highFrequency, rumble.milliseconds);
}

} // namespace frontend
