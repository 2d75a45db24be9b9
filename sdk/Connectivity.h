#pragma once
// Stand-in for the device's network reachability, the source of AdConstants::InternetAvailable.
//
// Contract
//   Implemented:
//     IsOnline()   scripted by the config's `network` section: `online` at start, then each
//                  `changes` entry {at, online} switches it at `at` seconds of the unscaled
//                  clock (raised on the stand-in thread, so a paused game still sees it, and
//                  logged as an "android" event "connectivityChanged"). Without a script the
//                  window follows the machine (an up, non-loopback interface with an address,
//                  looked at most once a second) and a headless run is online.
//   The `network.settings` key belongs to the network settings action (sdk/NetworkSettings.h).
//   Not implemented: the kind of network (Wi-Fi, mobile).

#include "engine/EngineModule.h"
#include "sdk/ConfigRule.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace sdk {

class StandInHost;

class Connectivity : public engine::EngineModule {
public:
    explicit Connectivity(engine::Engine& engine);

    [[nodiscard]] bool IsOnline();

    // The machine has an up, non-loopback interface with an address.
    [[nodiscard]] static bool MachineOnline();

    [[nodiscard]] static ConfigKey ConfigSection();

private:
    StandInHost& host;
    bool scripted;
    std::atomic<bool> online{true};
    std::mutex machineMutex;
    std::chrono::steady_clock::time_point machineReadAt{};
    bool machineOnline = true;
};

} // namespace sdk
