/*
 * Runs the game in a window, from building the engine to the process exit code. RunWindow checks
 * the options, sets up engine, outside services, viewers, window and first scene in that order,
 * then hands over to FrameLoop. Each pass of the loop takes events, steps the engine between two
 * window hooks, draws, presents and records its times. A screenshot path switches the whole run to
 * scripted mode: fixed steps, no player input, no sound and no pacing.
 */
#include "app/WindowRun.h"

#include "app/OutsideServices.h"
#include "audio/SoundTable.h"
#include "device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "frontend/GameWindow.h"
#include "frontend/image/PngWriter.h"
#include "frontend/platform/DisplayError.h"
#include "frontend/platform/WindowSettings.h"
#include "game/GameScenes.h"
#include "game/bot/SessionRunner.h"
#include "game/round/PausePanel.h"
#include "sdk/ConsentSdk.h"
#include "sdk/MediationSdk.h"
#include "sdk/ReviewManager.h"
#include "sdk/SecondarySdk.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sys/resource.h>
#include <unordered_set>
#include <vector>

namespace app {
namespace {

constexpr float fixedStep = 1.0f / 60.0f;
constexpr float longestStep = 0.25f; // a stall (a dragged window) is not played as one huge frame

using Clock = std::chrono::steady_clock;

int Fail(const std::string& message, int code) {
    std::cerr << "outfit-arena: " << message << "\n";
    return code;
}

// Distinct colours of a picture: a blank frame has one or two, a scene hundreds.
std::size_t ColourCount(const frontend::ImageRgba& image) {
    std::unordered_set<std::uint32_t> colours;
    // The bound `i + 3` keeps the reads inside the buffer if the last pixel is incomplete. Three
    // channels are packed into one key and the fourth byte is left out, so pixels that differ only
    // in alpha count as one colour.
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        colours.insert(static_cast<std::uint32_t>(image.pixels[i]) << 16 |
                       static_cast<std::uint32_t>(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
    }
    return colours.size();
}

void WriteScreenshot(const frontend::ImageRgba& image, const frontend::FrameStats& stats,
                     const std::filesystem::path& file) {
    frontend::PngWriter::Write(image, file);
    std::cout << "screenshot: " << file.string() << " (" << image.width << " x " << image.height << ", "
              << stats.meshes << " meshes, " << stats.uiElements << " UI elements, " << ColourCount(image)
              << " colours)" << std::endl;
}

// A frame's own work (input, step, drawing, handing the picture over) and the time since the
// previous frame started. The window lets the renderer finish a picture while the next frame
// runs, so the work alone can read below the interval at which pictures actually appear.
struct FrameTime {
    double workMs;
    double sincePreviousMs;
};

void WriteFrameTimes(const std::filesystem::path& file, const std::vector<FrameTime>& frames) {
    std::ofstream out(file);
    for (const FrameTime& frame : frames) {
        out << frame.workMs << " " << frame.sincePreviousMs << "\n";
    }
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the peak of the whole
    // process so far, not of the frame loop alone.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << "frame times: " << frames.size() << " frames to " << file.string() << ", peak memory "
              << usage.ru_maxrss / 1024 << " MB" << std::endl;
}

class FrameLoop {
public:
    // Options, engine and window are held by reference and must outlive the loop.
    FrameLoop(const WindowRunOptions& options, engine::Engine& engine, frontend::GameWindow& window)
        : options(options), engine(engine), window(window) {}

    int Run() {
        const bool fixed = !options.screenshot.empty();
        const long long limit = options.run.frames;
        auto last = Clock::now();
        // A negative limit runs until the window asks to stop, and a limit of 0 runs no frame.
        // Frames count from 1, so `frame == limit` is the last one.
        for (long long frame = 1; limit < 0 || frame <= limit; ++frame) {
            if (!window.ProcessEvents()) {
                break;
            }
            const auto started = Clock::now();
            // The raw interval is kept for the times file while the engine gets the clamped one:
            // after a 2 s stall the engine steps 0.25 s, but the file shows 2000 ms. The first
            // frame's interval is only the time spent in ProcessEvents.
            const float real = std::chrono::duration<float>(started - last).count();
            last = started;
            window.BeforeStep();
            engine.Step(fixed ? fixedStep : std::clamp(real, 0.0f, longestStep));
            window.AfterStep();
            const frontend::FrameStats stats = window.Draw();
            // The picture is captured after Draw and before Present, so it shows the frame whose
            // statistics are printed with it.
            if (fixed && frame == limit) {
                WriteScreenshot(window.Capture(), stats, options.screenshot);
            }
            window.Present();
            // Taken before Pace, so the wait for the target rate does not count as the frame's
            // work.
            frameTimes.push_back({std::chrono::duration<double, std::milli>(Clock::now() - started).count(),
                                  1000.0 * static_cast<double>(real)});
            if (!fixed) {
                window.Pace();
            }
        }
        if (!options.frameTimes.empty()) {
            WriteFrameTimes(options.frameTimes, frameTimes);
        }
        return 0;
    }

private:
    const WindowRunOptions& options;
    engine::Engine& engine;
    frontend::GameWindow& window;
    std::vector<FrameTime> frameTimes;
};

} // namespace

int RunWindow(const WindowRunOptions& options) {
    // Without a positive frame count the loop would either run no frame or have no last one, and
    // the picture would never be written. Checked before the engine is built, so a wrong command
    // line fails at once.
    if (!options.screenshot.empty() && options.run.frames <= 0) {
        return Fail("--screenshot needs --frames N (the frame to write)", 2);
    }
    try {
        engine::Engine engine({options.run.dataDir, options.run.seed, options.run.contentDir});
        StartOutsideServices(engine, options.run.sdkConfig, sdk::StandInMode::Window);
        engine.Module<device::DeviceProfile>().PlayAs(options.run.device);
        frontend::GameWindowOptions windowOptions;
        const bool scripted = !options.screenshot.empty();
        // A screenshot run has no player input even without the bot.
        windowOptions.playerInput = !options.bot && !scripted;
        if (windowOptions.playerInput) {
            // A person closes the ads and answers the consent form the window draws; the bot and
            // scripted runs watch the ads out and give the configured answer.
            engine.Module<sdk::MediationSdk>().SetViewer(sdk::AdViewer::Person);
            engine.Module<sdk::SecondarySdk>().SetViewer(sdk::AdViewer::Person);
            engine.Module<sdk::ConsentSdk>().SetViewer(sdk::FormViewer::Person);
            engine.Module<sdk::ReviewManager>().SetViewer(sdk::AdViewer::Person);
        }
        windowOptions.sound = !scripted;
        windowOptions.pauseWhenAway = !scripted;
        if (!scripted) {
            windowOptions.settingsFile = frontend::WindowSettings::DefaultFile();
        }
        windowOptions.soundTable = options.run.contentDir / SoundTable::relativePath;
        windowOptions.onBackKey = PausePanel::OnBackKey;
        // Declared after the engine it refers to, so it is destroyed first, also when a later line
        // throws.
        frontend::GameWindow window(engine, windowOptions);
        RegisterGameScenes(engine);
        engine.Scenes().LoadScene(StartScene(options.run));
        // Depends on the bot option alone, so a screenshot run can also be played by the bot, in
        // fixed steps.
        if (options.bot) {
            // Whole rounds, one after the other.
            (void)AttachDemoSession(engine, options.run.botWatchAds);
        }
        return FrameLoop(options, engine, window).Run();
    } catch (const frontend::DisplayError& error) {
        // Handlers are tried from top to bottom, so a display failure gets code 2 before the
        // general handler can turn it into 1. Exceptions outside these types leave the function.
        return Fail(error.what(), 2);
    } catch (const engine::ContentError& error) {
        return Fail(error.what(), 1);
    } catch (const std::runtime_error& error) {
        return Fail(error.what(), 1);
    }
}

} // namespace app
