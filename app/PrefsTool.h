#pragma once
// `outfit-arena prefs ...`: reads and edits the preference store of a data directory.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <string>

namespace app {

class PrefsTool {
public:
    // Adds the `prefs` subcommand; `dataDir` is read when the command runs.
    PrefsTool(CLI::App& parent, std::function<std::filesystem::path()> dataDir);

    [[nodiscard]] bool Chosen() const { return command->parsed(); }
    // Runs the chosen action and returns the process exit code.
    [[nodiscard]] int Run() const;

private:
    [[nodiscard]] int Get(const std::filesystem::path& file) const;
    [[nodiscard]] int List(const std::filesystem::path& file) const;
    [[nodiscard]] int Set(const std::filesystem::path& file) const;
    [[nodiscard]] int Delete(const std::filesystem::path& file) const;

    std::function<std::filesystem::path()> dataDir;
    CLI::App* command;
    CLI::App* get;
    CLI::App* list;
    CLI::App* set;
    CLI::App* remove;
    std::string key;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    CLI::Option* intOption = nullptr;
    CLI::Option* floatOption = nullptr;
    CLI::Option* stringOption = nullptr;
};

} // namespace app
