#pragma once
// The two facts the device profile is chosen from.

namespace device {

struct DeviceHardware {
    int memoryMB = 0;       // system memory in megabytes
    int processorCount = 0; // logical processors

    // What the operating system reports for this machine.
    [[nodiscard]] static DeviceHardware ThisMachine();

    bool operator==(const DeviceHardware&) const = default;
};

} // namespace device
