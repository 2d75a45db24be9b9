/*
 * Answers whether the device is online, from a configured script or from the machine's network
 * interfaces. The constructor applies the script's changes that are already due and schedules the
 * rest on the host, whose callbacks update an atomic flag that IsOnline reads without locking.
 * Unscripted window runs instead use a cached look at the interfaces, guarded by its own mutex.
 */
#include "sdk/Connectivity.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <algorithm>
#include <ifaddrs.h>
#include <net/if.h>

namespace sdk {
namespace {

struct Change {
    double at;
    bool online;
};

std::vector<Change> ScriptedChanges(const StandInConfig& config) {
    std::vector<Change> changes;
    for (const auto& entry : config.Value("network.changes")) {
        // Lookups do not fill in defaults inside array entries, so they are repeated here: a
        // missing time means 0 and a missing state means online.
        changes.push_back({entry.value("at", 0.0), entry.value("online", true)});
    }
    // Equal times keep the file's order.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.at < b.at; });
    return changes;
}

} // namespace

ConfigKey Connectivity::ConfigSection() {
    const ConfigRule change = ConfigRule::Object({
        {"at", ConfigRule::Number(0, 1e9), 0.0, "seconds since start (unscaled clock)"},
        {"online", ConfigRule::Bool(), true, "reachable from then on"},
    });
    return {
        "network",
        ConfigRule::Object({
            {"online", ConfigRule::Bool(), true, "reachable at start"},
            {"changes", ConfigRule::ArrayOf(change), nlohmann::json::array(),
             "[{\"at\": seconds, \"online\": bool}, ...] switches at those times"},
            {"settings", ConfigRule::OneOf({"system", "opens", "fails"}), "system",
             "the network settings action: the desktop's (window; headless fails), or always opens or fails"},
        }),
        nlohmann::json::object(), "scripted connectivity; without it the window follows the machine"};
}

Connectivity::Connectivity(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()),
      scripted(host.Config().IsSet("network.online") || !host.Config().Value("network.changes").empty()) {
    online = host.Config().Value("network.online").get<bool>();
    const double now = host.Now();
    for (const Change& change : ScriptedChanges(host.Config())) {
        // Changes already due take effect at once without an event, the latest winning thanks to
        // the sort. Starting at time 0 with {0, offline} and {5, online}, the flag is offline
        // immediately and one switch is scheduled for 5.
        if (change.at <= now) {
            online = change.online;
            continue;
        }
        host.ScheduleAt(change.at, "android", [this, change] {
            online = change.online;
            host.Event("android", "connectivityChanged", {{"online", change.online}});
        });
    }
}

bool Connectivity::IsOnline() {
    if (scripted || host.Mode() == StandInMode::Headless) {
        return online;
    }
    std::lock_guard lock(machineMutex);
    const auto now = std::chrono::steady_clock::now();
    // The zero time point means no reading was made yet. It needs its own test because the steady
    // clock's epoch is unspecified and could lie less than a second back.
    if (now - machineReadAt >= std::chrono::seconds(1) ||
        machineReadAt == std::chrono::steady_clock::time_point{}) {
        machineReadAt = now;
        machineOnline = MachineOnline();
    }
    return machineOnline;
}

bool Connectivity::MachineOnline() {
    ifaddrs* interfaces = nullptr;
    // Failing to list the interfaces counts as offline.
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // The address pointer may be null for an interface, so it is tested before the family is
        // read. The loop ends at the first match.
        found = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK) &&
                (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace sdk
