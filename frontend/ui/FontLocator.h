#pragma once
// Finds a free TrueType font on this machine at run time: DejaVu Sans (Debian's
// fonts-dejavu-core) first, then Liberation, FreeFont or Noto, searched below the usual font
// folders. Throws a DisplayError naming the package to install when none is found.

#include <filesystem>
#include <optional>
#include <vector>

namespace frontend {

struct FontFiles {
    std::filesystem::path regular;
    std::optional<std::filesystem::path> bold; // empty: the regular face drawn bold
};

class FontLocator {
public:
    // The folders searched on this machine.
    [[nodiscard]] static std::vector<std::filesystem::path> DefaultRoots();
    [[nodiscard]] static FontFiles Find(const std::vector<std::filesystem::path>& roots);
    [[nodiscard]] static FontFiles Find() { return Find(DefaultRoots()); }
};

} // namespace frontend
