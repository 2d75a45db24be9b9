#include "frontend/platform/LibraryPages.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace frontend {
namespace {

// One mapping of /proc/self/maps or smaps: its range, permissions, path and (from smaps) how
// much of it the process has written privately (pages that no longer match the file).
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string permissions;
    std::string path;
    long anonymousKiB = -1; // unknown until its "Anonymous:" line is read
};

std::optional<Mapping> ParseHeader(const std::string& line) {
    if (line.empty() || std::isupper(static_cast<unsigned char>(line.front())) != 0) {
        return std::nullopt; // a field line of smaps ("Rss:", "VmFlags:", ...)
    }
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

bool IsCodeOf(const Mapping& mapping, std::string_view name) {
    return mapping.permissions == "r-xp" && mapping.path.find(name) != std::string::npos;
}

bool Shed(const Mapping& mapping) {
    void* address = reinterpret_cast<void*>(mapping.start); // NOLINT: an address the kernel reported
    const std::size_t length = mapping.end - mapping.start;
    return madvise(address, length, MADV_RANDOM) == 0 && madvise(address, length, MADV_DONTNEED) == 0;
}

// Whether any page of the mapping is the process's own copy rather than the file's, read from
// the page map: one entry per page, "present" (bit 63) or "swapped" (bit 62), and "file page"
// (bit 61). A present page that is no file page, or a swapped one, was written privately.
// Nothing when the page map cannot be read.
std::optional<bool> HoldsPrivatePages(int pageMap, const Mapping& mapping) {
    constexpr std::uint64_t present = 1ULL << 63;
    constexpr std::uint64_t swapped = 1ULL << 62;
    constexpr std::uint64_t filePage = 1ULL << 61;
    const auto pageSize = static_cast<std::uintptr_t>(::getpagesize());
    std::array<std::uint64_t, 4096> entries{};
    for (std::uintptr_t page = mapping.start / pageSize; page < mapping.end / pageSize;) {
        const std::uintptr_t wanted = std::min<std::uintptr_t>(entries.size(), mapping.end / pageSize - page);
        const ssize_t got = ::pread(pageMap, entries.data(), wanted * sizeof(std::uint64_t),
                                    static_cast<off_t>(page * sizeof(std::uint64_t)));
        if (got <= 0) {
            return std::nullopt;
        }
        const auto count = static_cast<std::size_t>(got) / sizeof(std::uint64_t);
        for (std::size_t i = 0; i < count; ++i) {
            if ((entries[i] & swapped) != 0 ||
                ((entries[i] & present) != 0 && (entries[i] & filePage) == 0)) {
                return true;
            }
        }
        page += count;
    }
    return false;
}

// The mappings listed in `file` whose line holds `name` (smaps: all, each with its totals).
std::vector<Mapping> ReadMappings(const char* file, std::string_view name = {}) {
    std::ifstream list(file);
    std::vector<Mapping> mappings;
    for (std::string line; std::getline(list, line);) {
        if (line.find(name) == std::string::npos) {
            continue;
        }
        if (line.starts_with("Anonymous:")) {
            if (!mappings.empty()) {
                mappings.back().anonymousKiB = std::stol(line.substr(10));
            }
        } else if (std::optional<Mapping> header = ParseHeader(line)) {
            mappings.push_back(std::move(*header));
        }
    }
    return mappings;
}

// Without a readable page map: the per-mapping totals of smaps, slower to produce and read.
int ShedBySmaps(std::string_view name) {
    int changed = 0;
    for (const Mapping& mapping : ReadMappings("/proc/self/smaps")) {
        if (IsCodeOf(mapping, name) && mapping.anonymousKiB == 0 && Shed(mapping)) {
            ++changed;
        }
    }
    return changed;
}

} // namespace

int LibraryPages::ShedCode(std::string_view name) {
    // Read-only code backed by the file alone: dropping its pages loses nothing, as they come
    // back from the file unchanged. A segment patched at load time (text relocations) holds
    // private copies and is left alone.
    const int pageMap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pageMap < 0) {
        return ShedBySmaps(name);
    }
    int changed = 0;
    bool unreadable = false;
    for (const Mapping& mapping : ReadMappings("/proc/self/maps", name)) {
        if (!IsCodeOf(mapping, name)) {
            continue;
        }
        const std::optional<bool> written = HoldsPrivatePages(pageMap, mapping);
        unreadable = unreadable || !written;
        if (written == false && Shed(mapping)) {
            ++changed;
        }
    }
    ::close(pageMap);
    return unreadable ? ShedBySmaps(name) : changed;
}

} // namespace frontend
