/*
 * Builds the spec from two system queries: memory in megabytes, then processors.
 */
#include "device/DeviceSpec.h"

#include "engine/SystemInfo.h"

namespace device {

DeviceSpec DeviceSpec::ThisMachine() {
    return {engine::SystemInfo::SystemMemorySizeMB(), engine::SystemInfo::ProcessorCount()};
}

} // namespace device
