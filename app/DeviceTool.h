#pragma once
// The device a run plays as, and `outfit-arena device`, which prints the profile it gets.
//
//     outfit-arena device [--memory MB] [--cpus N]
//     outfit-arena --device-memory MB --device-cpus N --headless ...
//
// Values not given are this machine's.

#include "device/DeviceHardware.h"

#include <CLI/CLI.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class DeviceTool {
public:
    // Adds the `device` subcommand and the run-wide --device-memory / --device-cpus options.
    explicit DeviceTool(CLI::App& parent);

    [[nodiscard]] bool Chosen() const { return command->parsed(); }
    // Prints the profile as one JSON object; returns the process exit code.
    [[nodiscard]] int Run() const;

    // This machine, with the run-wide options in place of what they give.
    [[nodiscard]] device::DeviceHardware PlayedDevice() const;
    // Makes the engine play as PlayedDevice(); call it before the first scene loads.
    void ApplyTo(engine::Engine& engine) const;

    // The profile report of one device: memory, processors, memory class and profile fields.
    [[nodiscard]] static std::string ProfileJson(const device::DeviceHardware& spec);

private:
    CLI::App* command;
    int memoryMB = 0;
    int processors = 0;
    int deviceMemoryMB = 0;
    int deviceProcessors = 0;
};

} // namespace app
