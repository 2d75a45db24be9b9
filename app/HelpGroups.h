#pragma once
// The command line's help in four groups: play, headless, tools and data. Every option and
// subcommand is filed by name, so `--help` lists each under the group it belongs to; one that
// is not filed stays under CLI11's own "OPTIONS" heading, which the tests look for.

#include <CLI/CLI.hpp>

namespace app {

// Files every option and subcommand of `cli` under its group; call it once all are added.
void ApplyHelpGroups(CLI::App& cli);
// `outfit-arena --version` prints "outfit-arena VERSION".
void AddVersionFlag(CLI::App& cli);

} // namespace app
