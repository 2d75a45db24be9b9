/*
 * Starts with this machine's hardware, which holds until PlayAs replaces it.
 */
#include "device/DeviceProfile.h"

namespace device {

DeviceProfile::DeviceProfile(engine::Engine& engine)
    : EngineModule(engine), device(DeviceHardware::ThisMachine()) {}

} // namespace device
