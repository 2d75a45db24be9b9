/*
 * Finds the window module on disk, loads it with dlopen and resolves its two entry points into
 * function pointers. Load runs Open once per process and keeps the outcome, success or failure.
 * Open takes the first candidate that exists, and FromModule accepts it only when both symbols
 * resolve.
 */
#include "app/WindowLibrary.h"

#include "app/WindowEntry.h"

#include <array>
#include <dlfcn.h>
#include <optional>
#include <system_error>

namespace app {
namespace {

constexpr const char* moduleName = "outfit-arena-window.so";

} // namespace

std::optional<WindowLibrary> WindowLibrary::Open(const std::filesystem::path& executable,
                                                 std::string& error) {
    const std::filesystem::path besides = executable.parent_path();
    const std::array candidates{
        besides / moduleName,
        besides.parent_path() / "lib" / "outfit-arena" / moduleName,
    };
    // A candidate that exists but fails to load ends the search with the loader's reason, so the
    // next path is not tried. The error_code overload makes an absent path a plain false instead
    // of an exception.
    for (const auto& candidate : candidates) {
        std::error_code missing;
        if (!std::filesystem::is_regular_file(candidate, missing)) {
            continue;
        }
        void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* reason = ::dlerror();
            error = reason ? reason : "cannot load " + candidate.string();
            return std::nullopt;
        }
        return FromModule(module, error);
    }
    error = std::string("the window module ") + moduleName + " is not found beside " + executable.string();
    return std::nullopt;
}

const WindowLibrary* WindowLibrary::Load(const std::filesystem::path& executable, std::string& error) {
    // Must be declared before `loaded`, whose initialiser writes to it. Later calls ignore their
    // `executable` and get the first call's message again.
    static std::string loadError;
    static const std::optional<WindowLibrary> loaded = Open(executable, loadError);
    error = loadError;
    return loaded ? &*loaded : nullptr;
}

std::optional<WindowLibrary> WindowLibrary::FromModule(void* module, std::string& error) {
    WindowLibrary library;
    library.runWindow = reinterpret_cast<RunWindowEntry>(::dlsym(module, windowentry::runWindowName));
    library.showStartError =
        reinterpret_cast<ShowStartErrorEntry>(::dlsym(module, windowentry::showStartErrorName));
    if (!library.runWindow || !library.showStartError) {
        error = std::string("the window module ") + moduleName + " lacks its entry points";
        ::dlclose(module);
        return std::nullopt;
    }
    return library; // the module stays loaded for the rest of the process
}

} // namespace app
