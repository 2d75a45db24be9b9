/*
 * Fills the record in its field order: memory in megabytes, then processors.
 */
#include "device/DeviceHardware.h"

#include "engine/SystemInfo.h"

namespace device {

DeviceHardware DeviceHardware::ThisMachine() {
    return {engine::SystemInfo::SystemMemorySizeMB(), engine::SystemInfo::ProcessorCount()};
}

} // namespace device
