#pragma once
// The entry points of the window module (outfit-arena-window.so), looked up by name by
// WindowLibrary in the executable. C linkage, so the names are plain.

#include "app/WindowRun.h"

#include <string>

namespace windowentry {

constexpr const char* runWindowName = "oa_window_run";
constexpr const char* showStartErrorName = "oa_window_show_start_error";

} // namespace windowentry

extern "C" {
int oa_window_run(const app::WindowRunOptions& options);
void oa_window_show_start_error(const std::string& title, const std::string& message);
}
