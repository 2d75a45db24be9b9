#pragma once
// What the operating system says about this machine.

namespace engine {

class SystemInfo {
public:
    // Physical memory in whole megabytes (at least 1).
    [[nodiscard]] static int SystemMemorySizeMB();
    // Processors available to this process (at least 1).
    [[nodiscard]] static int ProcessorCount();
};

} // namespace engine
