/*
 * Forwards the static Time calls to the clock of the current engine and stores nothing itself.
 */
#include "engine/FrameClock.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() {
    const FrameClock& clock = Engine::Current().Clock();
    // Inside a physics step this is the step length, 0.02 by default, so movement code can use one
    // call in both kinds of update.
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().Clock().unscaledDeltaTime;
}
float Time::timeScale() {
    return Engine::Current().Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A scale of -0.5 is stored as 0.
    Engine::Current().Clock().timeScale = std::max(scale, 0.0f);
}
float Time::fixedDeltaTime() {
    return Engine::Current().Clock().fixedDeltaTime;
}
double Time::time() {
    return Engine::Current().Clock().time;
}
double Time::unscaledTime() {
    return Engine::Current().Clock().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Engine::Current().Clock().realtimeSinceStartup;
}
std::uint64_t Time::frameCount() {
    return Engine::Current().Clock().frameCount;
}

} // namespace engine
