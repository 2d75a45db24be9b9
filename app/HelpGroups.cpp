/*
 * Sorts the top-level help by topic. ApplyHelpGroups() looks up options and subcommands in one
 * name table and stores the group on the CLI11 objects themselves; GroupedHelp later reads those
 * groups back while printing. The table decides where an entry goes and groupOrder decides when
 * its group is printed, so a new group needs an entry in both.
 */
#include "app/HelpGroups.h"

#include "oa/Version.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace app {
namespace {

constexpr std::array<std::string_view, 4> groupOrder{"Play", "Headless", "Tools", "Data"};
constexpr std::string_view play = "Play";
constexpr std::string_view headless = "Headless";
constexpr std::string_view tools = "Tools";
constexpr std::string_view data = "Data";

// Options are filed under their long name with the dashes and subcommands under the bare word, so
// both can share the table. The array's size is fixed: a new row does not compile until the count
// is raised.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> groups{{
    {"--seed", play},          {"--frames", play},       {"--bot", play},
    {"--device-memory", play}, {"--device-cpus", play},  {"--headless", headless},
    {"--rounds", headless},    {"--menu", headless},     {"--bot-watch-ads", headless},
    {"--screenshot", tools},   {"--frame-times", tools}, {"--help", tools},
    {"--help-all", tools},     {"--version", tools},     {"device", tools},
    {"balance", tools},        {"--data-dir", data},     {"--content-dir", data},
    {"--sdk-config", data},    {"prefs", data},          {"--scene", play},
}};

// An empty result means the name is not filed, and the callers then leave the group CLI11 gave it.
std::string_view GroupOf(std::string_view name) {
    for (const auto& [filed, group] : groups) {
        if (filed == name) {
            return group;
        }
    }
    return {};
}

constexpr const char* footer =
    "In the window: F11 toggles fullscreen, Escape goes back or pauses, WASD, the arrow keys, a\n"
    "mouse drag or a gamepad's left stick walks; Tab / Shift+Tab or the D-pad move a focus over\n"
    "the buttons, Enter, Space or the gamepad's A button press it; 1-5 pick a prompt's stars;\n"
    "F3 held is three fingers. The window's size and place are kept in\n"
    "$XDG_CONFIG_HOME/outfit-arena/settings.json. See outfit-arena(6).";

// The top level's help lists the groups in a fixed order, each with its options and then its
// subcommands; a subcommand's own help keeps CLI11's layout.
class GroupedHelp : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
        // Subcommands have a parent, and --help-all asks for a mode other than Normal; both get
        // the stock layout.
        if (app->get_parent() != nullptr || mode != CLI::AppFormatMode::Normal) {
            return CLI::Formatter::make_help(app, std::move(name), mode);
        }
        std::string out = make_description(app) + make_usage(app, name);
        for (const std::string_view group : groupOrder) {
            out += Group(app, std::string(group));
        }
        out += Group(app, "Options"); // anything not filed above
        return out + "\n" + make_footer(app);
    }

private:
    std::string Group(const CLI::App* app, const std::string& group) const {
        const auto options = app->get_options([&](const CLI::Option* option) {
            return option->get_group() == group && option->nonpositional();
        });
        std::string commands;
        // The empty filter matters: it returns the subcommands that were defined, while the call
        // without an argument returns those parsed from the command line.
        for (const CLI::App* command : app->get_subcommands({})) {
            if (command->get_group() == group) {
                commands += make_subcommand(command);
            }
        }
        if (options.empty() && commands.empty()) {
            return {};
        }
        // make_group() writes the heading along with the options. A group that holds just
        // subcommands has to write its own, or they would seem to belong to the group before.
        std::string out = options.empty() ? "\n" + group + ":\n" : make_group(group, false, options);
        return out + commands;
    }
};

} // namespace

void ApplyHelpGroups(CLI::App& cli) {
    for (CLI::Option* option : cli.get_options()) {
        if (const auto group = GroupOf(option->get_name()); !group.empty()) {
            option->group(std::string(group));
        }
    }
    for (CLI::App* command : cli.get_subcommands({})) {
        if (const auto group = GroupOf(command->get_name()); !group.empty()) {
            command->group(std::string(group));
        }
    }
    // get_help_all_ptr() gives a pointer to const, so it serves to test that the flag exists, and
    // the option is fetched again by name to be changed.
    if (CLI::Option* all = cli.get_help_all_ptr() ? cli.get_option_no_throw("--help-all") : nullptr) {
        all->description("Print this help with every subcommand's options and exit");
    }
    cli.footer(footer);
    cli.formatter(std::make_shared<GroupedHelp>());
}

// Call this before ApplyHelpGroups(), which files only options that already exist; --version has a
// row in the table.
void AddVersionFlag(CLI::App& cli) {
    cli.set_version_flag("--version", std::string("outfit-arena ") + OA_VERSION,
                         "Print the version and exit");
}

} // namespace app
