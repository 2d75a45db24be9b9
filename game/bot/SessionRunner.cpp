#include "game/bot/SessionRunner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/bot/OfferWatcher.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/RatingBot.h"
#include "game/bot/RoundSummary.h"
#include "game/bot/StationSeeker.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/shell/MainMenuSceneBuilder.h"

#include <limits>
#include <string>

engine::Handle<SessionRunner> AttachSession(PlayerBot& bot, const SessionOptions& options,
                                            std::ostream* summaries) {
    engine::GameObject& object = bot.gameObject();
    bot.options.stopWhenPlayStarts = false;
    object.AddComponent<RatingBot>().watchAds = options.watchAds;
    object.AddComponent<StationSeeker>().watchAds = options.watchAds;
    object.AddComponent<OfferWatcher>();
    auto& session = object.AddComponent<SessionRunner>();
    session.options = options;
    session.summaries = summaries;
    return engine::Handle<SessionRunner>(&session);
}

engine::Handle<SessionRunner> AttachDemoSession(engine::Engine& engine) {
    BotOptions botOptions;
    botOptions.stopWhenPlayStarts = false;
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(engine, botOptions);
    SessionOptions session;
    session.rounds = std::numeric_limits<int>::max();
    return AttachSession(*bot, session, nullptr);
}

void SessionRunner::Update() {
    if (finished) {
        return;
    }
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (leaving) {
        LeaveThroughMenu(round);
        return;
    }
    if (round && round->Phase() == RoundPhase::Finished && reportedRound.Get() != round) {
        reportedRound = round;
        Report(*round);
    }
}

void SessionRunner::Report(const GameplayHandler& round) {
    RoundSummary summary = RoundSummary::Of(round);
    if (auto* offers = gameObject().GetComponent<OfferWatcher>()) {
        summary.offers = offers->Take();
    }
    ++roundsReported;
    if (summaries) {
        *summaries << summary.ToJson() << std::endl;
    }
    engine::Log::Report("session: round " + std::to_string(summary.round) + " saved");
    if (summary.tutorial || ++normalRoundsPlayed < options.rounds) {
        return;
    }
    leaving = options.endThroughMenu;
    finished = !leaving;
}

// The next round has loaded: once its HUD is up, the home button leads to the main menu,
// where the session ends.
void SessionRunner::LeaveThroughMenu(GameplayHandler* round) {
    if (GetEngine().Scenes().GetActiveScene().name() == MainMenuSceneBuilder::sceneName) {
        engine::Log::Report("session: back in the main menu");
        finished = true;
        return;
    }
    if (homePressed || !round || round == reportedRound.Get() || round->Phase() != RoundPhase::Play) {
        return;
    }
    const UIManager* hud = UIManager::instance.Get();
    const engine::GameObject* panel = hud ? hud->playerUI.Get() : nullptr;
    const engine::Transform* home = panel ? panel->transform.Find("HomeButton") : nullptr;
    auto* button = home ? home->gameObject().GetComponent<engine::ui::Button>() : nullptr;
    if (button && engine::ui::QueueClick(GetEngine(), *button)) {
        homePressed = true;
        engine::Log::Report("session: pressed the home button");
    }
}
