#pragma once
// The engine's haptic output on a game controller: each preset is a short rumble of its own
// strength and length. Whether haptics play at all is the game's call (its device profile);
// this only says how they feel.

#include "engine/Haptics.h"

namespace frontend {

class Gamepads;

struct Rumble {
    float lowFrequency = 0.0f;  // 0..1, the heavy motor
    float highFrequency = 0.0f; // 0..1, the light motor
    int milliseconds = 0;
};

class GamepadHaptics : public engine::Haptics::Output {
public:
    explicit GamepadHaptics(const Gamepads& gamepads) : gamepads(gamepads) {}

    void Play(engine::HapticPreset preset) override;
    [[nodiscard]] static Rumble RumbleFor(engine::HapticPreset preset);

private:
    const Gamepads& gamepads;
};

} // namespace frontend
