#include "frontend/platform/LibraryPages.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/mman.h>

namespace frontend {
namespace {

// One mapping of /proc/self/smaps: its range, permissions, path and how much of it the
// process has written privately (pages that no longer match the file).
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string permissions;
    std::string path;
    long anonymousKiB = -1; // unknown until its "Anonymous:" line is read
};

std::optional<Mapping> ParseHeader(const std::string& line) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, path;
    fields >> range >> permissions >> offset >> device >> inode >> path;
    const std::size_t dash = range.find('-');
    if (dash == std::string::npos || permissions.size() != 4) {
        return std::nullopt;
    }
    try {
        return Mapping{std::stoull(range.substr(0, dash), nullptr, 16),
                       std::stoull(range.substr(dash + 1), nullptr, 16), permissions, path};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Read-only code backed by the file alone: dropping its pages loses nothing, as they come back
// from the file unchanged. A segment patched at load time (text relocations) holds private
// copies and is left alone.
bool Sheddable(const Mapping& mapping, std::string_view name) {
    return mapping.permissions == "r-xp" && mapping.anonymousKiB == 0 &&
           mapping.path.find(name) != std::string::npos;
}

bool Shed(const Mapping& mapping) {
    void* address = reinterpret_cast<void*>(mapping.start); // NOLINT: an address the kernel reported
    const std::size_t length = mapping.end - mapping.start;
    return madvise(address, length, MADV_RANDOM) == 0 && madvise(address, length, MADV_DONTNEED) == 0;
}

} // namespace

int LibraryPages::ShedCode(std::string_view name) {
    std::ifstream smaps("/proc/self/smaps");
    int changed = 0;
    std::optional<Mapping> current;
    const auto finish = [&] {
        if (current && Sheddable(*current, name) && Shed(*current)) {
            ++changed;
        }
    };
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("Anonymous:")) {
            if (current) {
                current->anonymousKiB = std::stol(line.substr(10));
            }
        } else if (std::optional<Mapping> header = ParseHeader(line)) {
            finish();
            current = std::move(header);
        }
    }
    finish();
    return changed;
}

} // namespace frontend
