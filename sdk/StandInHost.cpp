/*
 * Joins the scheduler and the traffic log to the engine. The constructor hooks the scheduler into
 * the engine's wait, which is how simulated time advances; Configure with Window removes the hook
 * and switches to real time. Calls and events are stamped with the scheduler's clock.
 */
#include "sdk/StandInHost.h"

#include "engine/Engine.h"

namespace sdk {

StandInHost::StandInHost(engine::Engine& engine)
    : engine::EngineModule(engine), seed(engine.Options().seed), dataDir(engine.Options().dataDir),
      traffic(dataDir / "sdk-traffic.jsonl") {
    // A host made in the middle of a run starts its simulated clock at the engine's.
    scheduler.RunDueUntil(engine.Clock().realtimeSinceStartup);
    engine.SetOutsideServicesWait(
        [this](double realtimeSinceStartup) { scheduler.RunDueUntil(realtimeSinceStartup); });
}

// The hook captures this, so it is removed before the scheduler is destroyed.
StandInHost::~StandInHost() {
    engine.SetOutsideServicesWait(nullptr);
}

// Only Window changes the clock; a later call with Headless would not bring the simulated one
// back.
void StandInHost::Configure(StandInConfig newConfig, StandInMode newMode) {
    config = std::move(newConfig);
    mode = newMode;
    if (mode == StandInMode::Window) {
        engine.SetOutsideServicesWait(nullptr);
        scheduler.UseClock(StandInClock::RealTime);
    }
}

void StandInHost::Call(std::string_view sdk, std::string_view name, const TrafficLog::Fields& fields) {
    traffic.Write(Now(), sdk, TrafficKind::Call, name, fields);
}

void StandInHost::Event(std::string_view sdk, std::string_view name, const TrafficLog::Fields& fields) {
    traffic.Write(Now(), sdk, TrafficKind::Event, name, fields);
}

void StandInHost::Schedule(double delaySeconds, std::string sdk, std::function<void()> action) {
    scheduler.After(delaySeconds, std::move(sdk), std::move(action));
}

// The time is absolute on the clock that Now reads, not a delay.
void StandInHost::ScheduleAt(double seconds, std::string sdk, std::function<void()> action) {
    scheduler.At(seconds, std::move(sdk), std::move(action));
}

} // namespace sdk
