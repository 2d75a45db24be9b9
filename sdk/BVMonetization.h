#pragma once
// Stand-in for the application's Android support class "com.brisolve.device.BVMonetization",
// reached through the Android bridge.
//
// Contract
//   Implemented (each call also writes an "android" traffic line):
//     logMessage / logWarning / logError (message)
//         append "<t> I|W|E <message>" to <data dir>/monetization.log (t: the unscaled clock,
//         so a seeded headless run writes the same file). When a line would take the file past
//         1 MiB it is rotated first: monetization.log.1 becomes .2, the log becomes .1, so at
//         most 3 files are kept. Safe from any thread; each line is one write.
//     getAdvertisingId ()
//         the device's advertising identifier, a lowercase UUID: headless derived from the run's
//         seed, in the window a random one made once per installation and kept in
//         <data dir>/advertising-id. Nothing when the config's `android.advertisingId` is false.
//   Not implemented: the Android log under a tag (the desktop has none).

#include "engine/EngineModule.h"
#include "sdk/ConfigRule.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class StandInHost;

class BVMonetization : public engine::EngineModule {
public:
    static constexpr std::string_view className = "com.brisolve.device.BVMonetization";
    static constexpr std::uintmax_t rotateAtBytes = 1024 * 1024;
    static constexpr int keptFiles = 3;

    explicit BVMonetization(engine::Engine& engine);

    void logMessage(std::string_view message) { Append('I', "logMessage", message); }
    void logWarning(std::string_view message) { Append('W', "logWarning", message); }
    void logError(std::string_view message) { Append('E', "logError", message); }
    [[nodiscard]] std::optional<std::string> getAdvertisingId();

    [[nodiscard]] const std::filesystem::path& LogFile() const { return logFile; }

    // The identifier a seed gives (headless).
    [[nodiscard]] static std::string AdvertisingIdFromSeed(std::uint64_t seed);

    [[nodiscard]] static ConfigKey ConfigSection();

private:
    void Append(char level, std::string_view method, std::string_view message);
    void RotateIfFull(std::uintmax_t incoming);
    [[nodiscard]] std::string InstallAdvertisingId();

    StandInHost& host;
    std::filesystem::path logFile;
    std::mutex mutex;
};

} // namespace sdk
