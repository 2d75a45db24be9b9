/*
 * Forwards two entry points with plain C names to the C++ functions that run the window and show a
 * start error.
 */
#include "app/WindowEntry.h"

#include "frontend/platform/StartErrorBox.h"

extern "C" int oa_window_run(const app::WindowRunOptions& options) {
    return app::RunWindow(options);
}

extern "C" void oa_window_show_start_error(const std::string& title, const std::string& message) {
    frontend::ShowStartError(title, message);
}
