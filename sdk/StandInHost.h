#pragma once
// The home of the in-process stand-ins for the outside SDKs: their configuration, their thread
// and clock, and their traffic log. It is an engine module, so every stand-in reaches it with
// engine.Module<sdk::StandInHost>(); an engine that nobody configured gets the defaults (a
// healthy online world, the simulated clock), which is what tests want.
//
// The run sets it up right after creating the engine, before anything else:
//
//     host.Configure(StandInConfig::Load(file), StandInMode::Headless);   // or Window
//
// Headless (and by default) the unscaled clock is simulated: the host installs itself as the
// engine's outside-services wait, so at the start of every frame the stand-in thread raises
// everything due up to Time.realtimeSinceStartup before the frame goes on. In the window the
// thread follows real time on its own.
//
// How a stand-in uses it (all safe from any thread):
//   - Config().Value("section.key")         its configured values (see StandInConfig)
//   - Call("sdk", "name", {fields})         a traffic line for a call it received
//   - Event("sdk", "name", {fields})        a traffic line for an event it raises
//   - Schedule(delay, "sdk", action)        `action` runs on the stand-in thread `delay` seconds
//                                           of unscaled time from now; raise callbacks there
//   - Now()                                 the unscaled clock, seconds since start
//   - Mode(), Seed()                        headless or window; the run's seed
// Callbacks a stand-in raises on its thread must not touch game state: the game hands them to
// the main thread through ThreadDispatcher.

#include "engine/EngineModule.h"
#include "sdk/StandInConfig.h"
#include "sdk/StandInScheduler.h"
#include "sdk/TrafficLog.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace sdk {

enum class StandInMode { Headless, Window };

class StandInHost : public engine::EngineModule {
public:
    explicit StandInHost(engine::Engine& engine);
    ~StandInHost() override;

    // Replaces the configuration and picks the clock of the mode. Call it once, before any
    // stand-in is used.
    void Configure(StandInConfig config, StandInMode mode);

    [[nodiscard]] const StandInConfig& Config() const { return config; }
    [[nodiscard]] StandInMode Mode() const { return mode; }
    [[nodiscard]] std::uint64_t Seed() const { return seed; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return dataDir; }
    [[nodiscard]] double Now() const { return scheduler.Now(); }

    void Call(std::string_view sdk, std::string_view name, const TrafficLog::Fields& fields = {});
    void Event(std::string_view sdk, std::string_view name, const TrafficLog::Fields& fields = {});

    void Schedule(double delaySeconds, std::string sdk, std::function<void()> action);
    void ScheduleAt(double seconds, std::string sdk, std::function<void()> action);

    [[nodiscard]] StandInScheduler& Scheduler() { return scheduler; }
    [[nodiscard]] TrafficLog& Traffic() { return traffic; }

private:
    StandInConfig config;
    StandInMode mode = StandInMode::Headless;
    std::uint64_t seed;
    std::filesystem::path dataDir;
    TrafficLog traffic;
    StandInScheduler scheduler; // after the log: its thread may write there until it stops
};

} // namespace sdk
