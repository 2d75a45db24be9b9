// outfit-arena: the game. With --headless a bot plays without a window; `prefs` reads and
// edits the saved preferences.

#include "app/BalanceTool.h"
#include "app/CommandLineChecks.h"
#include "app/ContentDir.h"
#include "app/DataDir.h"
#include "app/DeviceTool.h"
#include "app/HeadlessRun.h"
#include "app/HelpGroups.h"
#include "app/OutsideServices.h"
#include "app/PrefsTool.h"
#include "app/WindowLibrary.h"
#include "app/WindowRun.h"
#include "engine/Log.h"
#include "game/GameScenes.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <limits>

namespace {

// Returns the code it is given so that callers can report and leave in one statement. Here 2
// stands for bad arguments or an unusable data directory, and 1 for a window library or scene data
// that can't be found.
int Fail(const std::string& message, int code) {
    std::cerr << "outfit-arena: " << message << "\n";
    return code;
}

// A run whose saves could not be written would lose the session, so it does not start. A window
// run shows the line in a message box as well, when a display is there to show it.
int RefuseUnusableDataDir(const std::filesystem::path& dir, const std::filesystem::path& executable,
                          bool window) {
    // An empty result means the directory can be used, and 0 tells main to go on.
    const auto problem = app::UnusableDataDir(dir);
    if (!problem) {
        return 0;
    }
    // Filled when the library can't be loaded. That doesn't matter here: the data directory's
    // problem still goes to standard error below.
    std::string missingWindow;
    if (const app::WindowLibrary* library =
            window ? app::WindowLibrary::Load(executable, missingWindow) : nullptr) {
        library->ShowStartError("Outfit Arena cannot start", *problem);
    }
    return Fail(*problem, 2);
}

// The window's code is loaded only now, so that headless runs and tools never map it.
int RunWindow(const app::WindowRunOptions& options, const std::filesystem::path& executable) {
    std::string missing;
    const app::WindowLibrary* library = app::WindowLibrary::Load(executable, missing);
    if (!library) {
        return Fail(missing, 1);
    }
    return library->RunWindow(options);
}

} // namespace

// The order matters: options and tools are registered, the line is parsed, then the first tool
// chosen runs and returns. Only a game run gets as far as the outside services' script and the
// data directory check, and it ends in either the window or the headless bot.
int main(int argc, char** argv) {
    // The engine log stays off until a run has read the stored "UseLogs" flag.
    engine::Log::SetEnabled(false);
    CLI::App cli("Outfit Arena: a 3D dress-up competition game", "outfit-arena");
    cli.set_help_all_flag("--help-all");
    // Run-wide options such as --data-dir may also follow a tool subcommand.
    cli.fallthrough();

    // CLI11 keeps references to these variables and fills them during parse, so they must live
    // until then and hold their defaults beforehand.
    std::string dataDir;
    std::string contentDir;
    app::RunOptions run;
    bool headless = false;
    cli.add_option("--data-dir", dataDir, "Where the saved data lives (default: the XDG data directory)");
    cli.add_option("--content-dir", contentDir,
                   "Where the scene data lives (default: share/outfit-arena beside the installed binary)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", run.seed, "Seed of the random generator; the same seed plays the same session")
        ->check(app::WholeNumberFrom(0, std::numeric_limits<std::uint64_t>::max()));
    cli.add_option("--frames", run.frames, "Stop after this many frames")
        ->check(app::WholeNumberFrom(0, std::numeric_limits<long long>::max()));
    cli.add_flag("--headless", headless, "Play without a window, with the bot at the controls");
    cli.add_option(
           "--rounds", run.rounds,
           "Headless: play the tutorial (if due) and N normal rounds, one JSON summary per round on stdout")
        ->check(app::WholeNumberFrom(1, std::numeric_limits<int>::max()));
    cli.add_flag("--menu", run.endThroughMenu,
                 "Headless session: end through the home button and the main menu");
    cli.add_flag("--bot-watch-ads", run.botWatchAds,
                 "Headless session or the window's demo: the bot watches rewarded videos");
    // `excludes` makes the parser reject --scene together with --rounds, and the member check
    // rejects names outside StartSceneNames.
    cli.add_option("--scene", run.scene,
                   "Start with this scene instead of the splash: TestAds is the ads test screen (three "
                   "fingers at once, or F3 held in the window, switch off the automatic app-open ad)")
        ->check(CLI::IsMember(StartSceneNames()))
        ->excludes("--rounds");
    app::WindowRunOptions window;
    cli.add_flag("--bot", window.bot, "In the window, let the bot play (a demo)");
    cli.add_option("--screenshot", window.screenshot,
                   "Fixed steps, no input: write frame --frames N as a PNG and exit");
    cli.add_option(
        "--frame-times", window.frameTimes,
        "Write each window frame's work time and the time since the previous frame, in ms, to this file");

    std::string sdkConfig;
    cli.add_option("--sdk-config", sdkConfig,
                   "JSON file scripting the outside services (network, ad networks, ...); see README");

    // Captures `dataDir` by reference and is called later, so it sees the value from the command
    // line. Called before parse, it would give the default directory.
    const auto resolveDataDir = [&] {
        return dataDir.empty() ? app::DefaultDataDir() : std::filesystem::path(dataDir);
    };
    // The tools receive `cli` before parsing; whether one was chosen can be asked only after it.
    app::PrefsTool prefs(cli, resolveDataDir);
    app::DeviceTool device(cli);
    app::BalanceTool balance(cli);
    app::AddVersionFlag(cli);
    app::ApplyHelpGroups(cli);

    // The help and version requests are exceptions derived from ParseError. Their handlers must
    // come before it, or --help would be reported as an error with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << cli.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << cli.version() << "\n";
        return 0;
    } catch (const CLI::ParseError& error) {
        return Fail(error.what(), 2);
    }

    // These two tools return before the scene data is looked for, so they also work where it isn't
    // installed.
    if (prefs.Chosen()) {
        return prefs.Run();
    }
    if (device.Chosen()) {
        return device.Run();
    }
    const std::filesystem::path executable = app::RunningExecutable(argv[0]);
    // A directory named with --content-dir wins, and the parser has already checked that it
    // exists. The search beside the executable happens only without one.
    if (contentDir.empty()) {
        const auto found = app::FindContentDir(executable);
        if (!found) {
            return Fail("the scene data is not found beside " + executable.string() +
                            "; name it with --content-dir",
                        1);
        }
        contentDir = found->string();
    }
    // The balance tool needs the executable and the scene data, but returns before the services'
    // script is read and before the game's data directory is checked.
    if (balance.Chosen()) {
        return balance.Run(executable, contentDir);
    }
    auto config = app::ReadSdkConfig(sdkConfig);
    // Without a usable configuration the run ends with 2; main adds no message of its own.
    if (!config) {
        return 2;
    }
    run.sdkConfig = std::move(*config);
    run.dataDir = resolveDataDir();
    // Any result but 0 is the exit code. The last argument allows a message box only for window
    // runs.
    if (const int refused = RefuseUnusableDataDir(run.dataDir, executable, !headless)) {
        return refused;
    }
    run.contentDir = contentDir;
    run.device = device.PlayedDevice();
    if (!headless) {
        // The window options hold their own copy of the run options, so it is taken once all the
        // fields above are set. A field set later would be missing from the window's run.
        window.run = run;
        return RunWindow(window, executable);
    }
    return app::RunHeadless(run);
}
