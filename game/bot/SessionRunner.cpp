/*
 * Runs a headless session on the bot's object and decides when it is over. AttachSession adds the
 * helper bots and this runner; Update then reports each round once when it reaches Finished and
 * counts the normal ones. After the last of them the session either ends at once or goes into its
 * leaving state, where LeaveThroughMenu waits for the next round, presses home and, with ads, lets
 * WatchForFollowers finish in the menu.
 */
#include "game/bot/SessionRunner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/bot/MenuBot.h"
#include "game/bot/OfferDecliner.h"
#include "game/bot/OfferWatcher.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/RatingBot.h"
#include "game/bot/RoundSummary.h"
#include "game/bot/SeatVisitor.h"
#include "game/bot/StationSeeker.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/shell/MainMenuSceneBuilder.h"
#include "monetization/ads/AdsManager.h"

#include <limits>
#include <string>

engine::Handle<SessionRunner> AttachSession(PlayerBot& bot, const SessionOptions& options,
                                            std::ostream* summaries) {
    // Everything is attached to the bot's own object, which lets the runner find its helpers with
    // GetComponent. The stream is kept as a plain pointer and has to outlive the session.
    engine::GameObject& object = bot.gameObject();
    bot.options.stopWhenPlayStarts = false;
    object.AddComponent<RatingBot>().watchAds = options.watchAds;
    object.AddComponent<StationSeeker>().watchAds = options.watchAds;
    object.AddComponent<SeatVisitor>().watchAds = options.watchAds;
    object.AddComponent<OfferWatcher>();
    // WatchForFollowers presses its buttons through a MenuBot and counts as done without one, so
    // one is added here if the object has none.
    if (options.watchAds && !object.GetComponent<MenuBot>()) {
        object.AddComponent<MenuBot>();
    }
    if (auto* offers = object.GetComponent<OfferDecliner>()) {
        offers->watchAds = options.watchAds;
    }
    auto& session = object.AddComponent<SessionRunner>();
    session.options = options;
    session.summaries = summaries;
    return engine::Handle<SessionRunner>(&session);
}

engine::Handle<SessionRunner> AttachDemoSession(engine::Engine& engine, bool watchAds) {
    BotOptions botOptions;
    botOptions.stopWhenPlayStarts = false;
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(engine, botOptions);
    SessionOptions session;
    // A round count that is not reached in practice keeps the demo going. Without a stream no JSON
    // is written, but the log lines still appear.
    session.rounds = std::numeric_limits<int>::max();
    session.watchAds = watchAds;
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
    // A round can stay Finished for many frames; remembering its handler makes sure it is reported
    // once.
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
    // std::endl flushes, so a reader of the output gets each line as soon as its round is over.
    if (summaries) {
        *summaries << summary.ToJson() << std::endl;
    }
    engine::Log::Report("session: round " + std::to_string(summary.round) + " saved");
    // The tutorial is tested first and so never raises the count. With rounds = 2, the first
    // normal round gives 1 < 2 and play goes on; the second gives 2 < 2, which is false, and the
    // session closes.
    if (summary.tutorial || ++normalRoundsPlayed < options.rounds) {
        return;
    }
    leaving = options.endThroughMenu;
    finished = !leaving;
}

// In the menu, a player who watches ads takes the "+100 followers" video once a video is ready,
// and the session ends when it has paid (or after a minute of frames without a video).
bool SessionRunner::WatchForFollowers() {
    // Counted in frames, not seconds: 60 * 60 = 3600 frames, a minute at 60 per second. The test
    // comes before the wait for the reward, so it limits that wait too.
    constexpr int giveUpFrames = 60 * 60;
    MenuBot* menu = gameObject().GetComponent<MenuBot>();
    const AdsManager* ads = AdsManager::Instance.Get();
    if (!menu || !ads || menuFrames > giveUpFrames) {
        return true;
    }
    // The reward counts as paid once the ads manager no longer holds a completion callback.
    if (followersAsked) {
        return !ads->OnRewardComplete;
    }
    if (menu->InstructionShown()) {
        menu->Press(MenuButton::CloseInstructions);
        return false;
    }
    // The order matters: the offer has to be open before its video button can be pressed. If
    // either press fails, the whole chain is tried again on the next frame.
    if (ads->HasRewarded() && menu->Press(MenuButton::OpenFollowersOffer) &&
        menu->Press(MenuButton::WatchVideoForFollowers)) {
        followersAsked = true;
        engine::Log::Report("session: asked for 100 followers");
    }
    return false;
}

// The next round has loaded: once its HUD is up, the home button leads to the main menu,
// where the session ends.
void SessionRunner::LeaveThroughMenu(GameplayHandler* round) {
    if (GetEngine().Scenes().GetActiveScene().name() == MainMenuSceneBuilder::sceneName) {
        // Counts only frames spent in the menu scene, so the time limit in WatchForFollowers does
        // not start during the round before.
        if (menuFrames++ == 0) {
            engine::Log::Report("session: back in the main menu");
        }
        finished = !options.watchAds || WatchForFollowers();
        return;
    }
    // The round just reported may still be the instance for a while; home is pressed only in a
    // different round that has reached Play.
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
