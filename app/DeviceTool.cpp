/*
 * Works out which hardware a run pretends to have and reports the performance profile for it.
 * Values are layered: PlayedDevice() puts the run-wide options over the real machine, and Run()
 * puts the subcommand's own options over that. ApplyTo() hands the same PlayedDevice() result to
 * the engine, so without options of its own the subcommand reports on the device a run would play
 * as.
 */
#include "app/DeviceTool.h"

#include "device/DeviceProfile.h"
#include "device/PerformanceSettings.h"
#include "engine/Engine.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

namespace app {
namespace {

// Accepts 1, 2, 3, ... up to the largest int; anything else gets a message saying what is wanted.
CLI::Validator PositiveWholeNumber(const std::string& unit) {
    // from_chars stops at the first character that does not fit, so "12MB" is caught by the end
    // test, "-3" by the sign test and 2147483648 by the range error. The unit appears only in the
    // message.
    return CLI::Validator(
        [unit](std::string& text) -> std::string {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0) {
                return "must be a whole number of " + unit + " from 1 to " +
                       std::to_string(std::numeric_limits<int>::max()) + ", not '" + text + "'";
            }
            return {};
        },
        "POSITIVE", "positive whole number");
}

// 0 marks an option that was not given. That works because the validator refuses 0 from the user.
int Pick(int given, int fallback) {
    return given > 0 ? given : fallback;
}

} // namespace

DeviceTool::DeviceTool(CLI::App& parent) {
    // These two belong to the parent command, so they also apply to runs without the subcommand,
    // and they fill different members from --memory and --cpus below.
    parent
        .add_option("--device-memory", deviceMemoryMB,
                    "Play as a device with this much memory, in MB (default: this machine's)")
        ->check(PositiveWholeNumber("megabytes"));
    parent
        .add_option("--device-cpus", deviceProcessors,
                    "Play as a device with this many processors (default: this machine's)")
        ->check(PositiveWholeNumber("processors"));

    command = parent.add_subcommand("device", "Print the performance profile this machine, or the given "
                                              "device, gets, as one JSON object");
    command->add_option("--memory", memoryMB, "Memory of the device, in MB")
        ->check(PositiveWholeNumber("megabytes"));
    command->add_option("--cpus", processors, "Processor count of the device")
        ->check(PositiveWholeNumber("processors"));
}

int DeviceTool::Run() const {
    const device::DeviceHardware played = PlayedDevice();
    // Memory and processors are chosen separately: "--device-memory 4096 device --cpus 2" reports
    // on 4096 MB and 2 processors, whatever this machine has.
    std::cout << ProfileJson({Pick(memoryMB, played.memoryMB), Pick(processors, played.processorCount)})
              << "\n";
    return 0;
}

device::DeviceHardware DeviceTool::PlayedDevice() const {
    const device::DeviceHardware machine = device::DeviceHardware::ThisMachine();
    return {Pick(deviceMemoryMB, machine.memoryMB), Pick(deviceProcessors, machine.processorCount)};
}

void DeviceTool::ApplyTo(engine::Engine& engine) const {
    engine.Module<device::DeviceProfile>().PlayAs(PlayedDevice());
}

std::string DeviceTool::ProfileJson(const device::DeviceHardware& spec) {
    // Both values go into the index, which is then used directly as a position in Profiles().
    const int index = PerformanceSettings::RamIndex(spec.memoryMB, spec.processorCount);
    const auto& profile = PerformanceSettings::Profiles()[static_cast<size_t>(index)];
    // ordered_json keeps the fields in the order they are added here, and dump() without an indent
    // puts them on one line.
    nlohmann::ordered_json report;
    report["memoryMB"] = spec.memoryMB;
    report["cpus"] = spec.processorCount;
    report["index"] = index;
    report["TargetFPS"] = profile.TargetFPS;
    report["QualityIndex"] = profile.QualityIndex;
    report["EnableFog"] = profile.EnableFog;
    report["EnableParticles"] = profile.EnableParticles;
    report["EnableArrowBulbs"] = profile.EnableArrowBulbs;
    report["EnableVibration"] = profile.EnableVibration;
    return report.dump();
}

} // namespace app
