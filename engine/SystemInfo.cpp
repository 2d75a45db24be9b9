/*
 * Queries sysconf for memory and processor figures, replacing failed or out-of-range answers with
 * usable ones.
 */
#include "engine/SystemInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <thread>
#include <unistd.h>

namespace engine {

int SystemInfo::SystemMemorySizeMB() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 1;
    }
    // Widened before multiplying so that a 32-bit long cannot overflow: 1048576 pages of 4096
    // bytes give 4096.
    const std::int64_t megabytes = static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
    return static_cast<int>(std::clamp<std::int64_t>(megabytes, 1, std::numeric_limits<int>::max()));
}

int SystemInfo::ProcessorCount() {
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (online > 0) {
        return static_cast<int>(std::min<long>(online, std::numeric_limits<int>::max()));
    }
    // hardware_concurrency may return 0 when the count is unknown.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace engine
