#include "app/HeadlessRun.h"

#include "device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "game/GameScenes.h"
#include "game/bot/PlayerBot.h"

#include <iostream>

namespace app {
namespace {
// Headless frames are always 1/60 s, whatever the profile's frame-rate target, so that a
// seed plays the same session on every machine.
constexpr float frameStep = 1.0f / 60.0f;
// Without --frames a headless run stops after ten minutes of game time.
constexpr long long defaultFrameLimit = 60LL * 60 * 10;
} // namespace

int RunHeadless(const RunOptions& options) {
    try {
        engine::Engine engine({options.dataDir, options.seed, options.contentDir});
        engine.Module<device::DeviceProfile>().PlayAs(options.device);
        RegisterGameScenes(engine);
        // Without --frames the run ends when play starts; with it, the bot plays on.
        BotOptions botOptions;
        botOptions.stopWhenPlayStarts = options.frames < 0;
        const engine::Handle<PlayerBot> bot = AttachPlayerBot(engine, botOptions);
        engine.Scenes().LoadScene(FirstSceneName());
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
