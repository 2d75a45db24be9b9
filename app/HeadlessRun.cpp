#include "app/HeadlessRun.h"

#include "app/OutsideServices.h"
#include "device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/render/RenderSettings.h"
#include "game/GameScenes.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/SessionRunner.h"
#include "game/shell/GameData.h"

#include <iostream>

namespace app {
namespace {
// Headless frames are always 1/60 s, whatever the profile's frame-rate target, so that a
// seed plays the same session on every machine.
constexpr float frameStep = 1.0f / 60.0f;
// Without --frames a headless run stops after ten minutes of game time.
constexpr long long defaultFrameLimit = 60LL * 60 * 10;
// A session's frame limit without --frames: generous for the tutorial and every round (a round
// takes about two minutes of game time).
constexpr long long sessionFramesPerRound = 60LL * 60 * 5;
constexpr int sessionTimedOut = 3;

int RunSession(engine::Engine& engine, PlayerBot& bot, const RunOptions& options) {
    const SessionOptions session{options.rounds, options.endThroughMenu, options.botWatchAds};
    const engine::Handle<SessionRunner> runner = AttachSession(bot, session, &std::cout);
    engine.Scenes().LoadScene(FirstSceneName());
    const long long frames = options.frames >= 0
                                 ? options.frames
                                 : sessionFramesPerRound * (static_cast<long long>(options.rounds) + 1);
    for (long long frame = 0; frame < frames; ++frame) {
        engine.Step(frameStep);
        if (runner && runner->Finished()) {
            return 0;
        }
    }
    std::cerr << "outfit-arena: the session did not finish within " << frames << " frames\n";
    return sessionTimedOut;
}

} // namespace

std::string StartScene(const RunOptions& options) {
    return options.scene.empty() ? FirstSceneName() : options.scene;
}

int RunHeadless(const RunOptions& options) {
    try {
        engine::Engine engine({options.dataDir, options.seed, options.contentDir});
        engine.Module<engine::RenderSettings>().drawsScenes = false; // no window draws this run
        StartOutsideServices(engine, options.sdkConfig, sdk::StandInMode::Headless);
        engine.Module<device::DeviceProfile>().PlayAs(options.device);
        RegisterGameScenes(engine);
        // Read the saved record at launch, so a fresh install has it from the first frame on
        // and a damaged save is repaired and reported before anything else runs.
        (void)GameData::Instance();
        // Without --frames the run ends when play starts; with it, the bot plays on.
        BotOptions botOptions;
        botOptions.stopWhenPlayStarts = options.frames < 0;
        const engine::Handle<PlayerBot> bot = AttachPlayerBot(engine, botOptions);
        if (options.rounds > 0) {
            return RunSession(engine, *bot, options);
        }
        engine.Scenes().LoadScene(StartScene(options));
        const long long frames = options.frames >= 0 ? options.frames : defaultFrameLimit;
        for (long long frame = 0; frame < frames && !(bot && bot->Finished()); ++frame) {
            engine.Step(frameStep);
        }
        return 0;
    } catch (const engine::ContentError& error) {
        std::cerr << "outfit-arena: " << error.what() << "\n";
        return 1;
    }
}

} // namespace app
