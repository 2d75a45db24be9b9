/*
 * Finds a regular and, if present, a bold font file for the texts. Find indexes the .ttf files
 * below the given roots by name, then tries the known families in order, so a preferred family
 * wins whichever root holds it. If none has its regular file, it throws a DisplayError.
 */
#include "frontend/ui/FontLocator.h"

#include "frontend/platform/DisplayError.h"

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace frontend {
namespace {

struct Family {
    std::string_view regular;
    std::string_view bold;
};

// In order of preference.
constexpr std::array<Family, 5> families{{
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"FreeSans.ttf", "FreeSansBold.ttf"},
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"Roboto-Regular.ttf", "Roboto-Bold.ttf"},
}};

// emplace keeps the first file of a name, so earlier roots win over later ones. Names and the
// extension are matched with their exact case.
std::map<std::string, std::filesystem::path> FontFilesBelow(const std::vector<std::filesystem::path>& roots) {
    std::map<std::string, std::filesystem::path> found;
    for (const auto& root : roots) {
        // Fresh for each root: one that is missing or cannot be opened is passed over and the next
        // still gets searched.
        std::error_code error;
        auto it = std::filesystem::recursive_directory_iterator(
            root, std::filesystem::directory_options::skip_permission_denied, error);
        // increment sets the error anew, so a failed check of one file does not end the walk, but
        // a failed advance ends this root.
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && it->path().extension() == ".ttf") {
                found.emplace(it->path().filename().string(), it->path());
            }
        }
    }
    return found;
}

} // namespace

std::vector<std::filesystem::path> FontLocator::DefaultRoots() {
    std::vector<std::filesystem::path> roots{"/usr/share/fonts", "/usr/local/share/fonts"};
    // Without HOME only the system directories are searched.
    if (const char* home = std::getenv("HOME")) {
        roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        roots.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return roots;
}

FontFiles FontLocator::Find(const std::vector<std::filesystem::path>& roots) {
    const auto files = FontFilesBelow(roots);
    for (const Family& family : families) {
        const auto regular = files.find(std::string(family.regular));
        // The regular file decides: a family with only a bold file is skipped, while one without
        // bold is accepted even if a later family has both.
        if (regular == files.end()) {
            continue;
        }
        FontFiles fonts{regular->second, std::nullopt};
        if (const auto bold = files.find(std::string(family.bold)); bold != files.end()) {
            fonts.bold = bold->second;
        }
        return fonts;
    }
    std::string looked;
    for (const auto& root : roots) {
        looked += (looked.empty() ? "" : ", ") + root.string();
    }
    throw DisplayError("no font for the texts (looked for DejaVuSans.ttf and other free fonts in " + looked +
                       "); install one with: apt-get install fonts-dejavu-core");
}

} // namespace frontend
