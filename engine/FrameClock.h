#pragma once
// The engine's clocks for the running frame. Scaled time stands still at time scale 0;
// unscaled and real time keep going. Headless runs feed a fixed real step, so every clock
// is reproducible.

#include <cstdint>

namespace engine {

struct FrameClock {
    float deltaTime = 0.0f;               // scaled duration of this frame (0 at time scale 0)
    float unscaledDeltaTime = 0.0f;       // real duration of this frame
    float timeScale = 1.0f;               // set by popups: 0 pauses play, 1 resumes it
    float fixedDeltaTime = 0.02f;         // physics step
    float maximumDeltaTime = 1.0f / 3.0f; // longest frame the scaled clock accepts (hitch guard)
    double time = 0.0;                    // scaled seconds since start, at the start of this frame
    double unscaledTime = 0.0;            // unscaled seconds since start, at the start of this frame
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;       // scaled time of the latest physics step
    std::uint64_t frameCount = 0; // number of the running frame, from 1
    bool inFixedStep = false;
};

// Readable access to the current engine's clock, as game code expects it.
class Time {
public:
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static double time();
    [[nodiscard]] static double unscaledTime();
    [[nodiscard]] static double realtimeSinceStartup();
    [[nodiscard]] static std::uint64_t frameCount();
};

} // namespace engine
