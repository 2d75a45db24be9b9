#pragma once
// Per-engine home of the device profile: the device this run plays as (this machine unless
// the command line says otherwise) and the profile PerformanceSettings chose for it.

#include "device/DeviceHardware.h"
#include "device/PerformanceSettings.h"
#include "engine/EngineModule.h"

namespace device {

class DeviceProfile : public engine::EngineModule {
public:
    explicit DeviceProfile(engine::Engine& engine);

    [[nodiscard]] const DeviceHardware& Device() const { return device; }
    // Plays as another device from now on; takes effect at the next PerformanceSettings start.
    void PlayAs(DeviceHardware other) { device = other; }

    PerformanceSettings::PerformanceData current;

private:
    DeviceHardware device;
};

} // namespace device
