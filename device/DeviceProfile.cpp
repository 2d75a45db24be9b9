#include "device/DeviceProfile.h"

namespace device {

DeviceProfile::DeviceProfile(engine::Engine& engine)
    : EngineModule(engine), device(DeviceSpec::ThisMachine()) {}

} // namespace device
