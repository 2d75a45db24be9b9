#pragma once
// The window's code (renderer, SDL, GL, sound output, message boxes) is a module of its own,
// outfit-arena-window.so, loaded only by a run that needs a display. A headless run or a tool
// then maps none of the display, GL and sound libraries (several MB resident).
// The module is looked for beside the executable (the build tree), then in
// <prefix>/lib/outfit-arena beside an installed <prefix>/bin.

#include "app/WindowRun.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

class WindowLibrary {
public:
    // Loads the module once; later calls answer the same. `error` says why it is missing.
    [[nodiscard]] static const WindowLibrary* Load(const std::filesystem::path& executable,
                                                   std::string& error);

    [[nodiscard]] int RunWindow(const WindowRunOptions& options) const { return runWindow(options); }
    void ShowStartError(const std::string& title, const std::string& message) const {
        showStartError(title, message);
    }

private:
    [[nodiscard]] static std::optional<WindowLibrary> Open(const std::filesystem::path& executable,
                                                           std::string& error);
    [[nodiscard]] static std::optional<WindowLibrary> FromModule(void* module, std::string& error);

    using RunWindowEntry = int (*)(const WindowRunOptions&);
    using ShowStartErrorEntry = void (*)(const std::string&, const std::string&);

    RunWindowEntry runWindow = nullptr;
    ShowStartErrorEntry showStartError = nullptr;
};

} // namespace app
