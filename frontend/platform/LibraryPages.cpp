#include "frontend/platform/LibraryPages.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>

namespace frontend {

int LibraryPages::ShedCode(std::string_view name) {
    std::ifstream maps("/proc/self/maps");
    int changed = 0;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        // Only code that was never writable: dropping such pages loses nothing.
        if (permissions != "r-xp" || path.find(name) == std::string::npos) {
            continue;
        }
        const std::size_t dash = range.find('-');
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        void* address = reinterpret_cast<void*>(start); // NOLINT: an address the kernel reported
        if (madvise(address, end - start, MADV_RANDOM) == 0 &&
            madvise(address, end - start, MADV_DONTNEED) == 0) {
            ++changed;
        }
    }
    return changed;
}

} // namespace frontend
