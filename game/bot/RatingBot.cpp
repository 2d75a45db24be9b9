/*
 * Plays the podium and road parts of a round by pressing buttons. Update picks the action from the
 * round's phase: RateOpponent on the podium, AskForMoreSteps on RoadRank when watchAds is set.
 * What the bot has seen and pressed belongs to one GameplayHandler and starts afresh when another
 * becomes the instance. Clicks are queued, and the rating count and the pressed flag change only
 * when the queue accepts one, so a refused click is tried again on a later update.
 */
#include "game/bot/RatingBot.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "monetization/ads/AdsManager.h"

#include <string>

namespace {

constexpr int starButtons = 5;
// Keeps the bot's draws apart from the engine's, which run on the same seed.
constexpr std::uint64_t starStream = 0x5354415253ULL;

bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* live = object.Get();
    return live && live->activeInHierarchy();
}

engine::ui::Button* ButtonAt(const engine::Handle<engine::GameObject>& parent, const std::string& name) {
    const engine::GameObject* live = parent.Get();
    const engine::Transform* child = live ? live->transform.Find(name) : nullptr;
    return child ? child->gameObject().GetComponent<engine::ui::Button>() : nullptr;
}

} // namespace

void RatingBot::Awake() {
    stars.Seed(GetEngine().Options().seed ^ starStream);
}

void RatingBot::Update() {
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round) {
        return;
    }
    if (seenRound.Get() != round) {
        seenRound = round;
        seenOpponent = -1;
        moreStepsPressed = false;
    }
    if (round->Phase() == RoundPhase::Podium) {
        RateOpponent(*round);
    } else if (round->Phase() == RoundPhase::RoadRank && watchAds) {
        AskForMoreSteps();
    }
}

void RatingBot::RateOpponent(GameplayHandler& round) {
    // Opponents stand on the podium before the player's own index comes up; from that index on
    // there is nobody left to rate.
    if (!Shown(round.ratingToOpponentFG) || Shown(round.ratingButtonsRestrictor) ||
        round.podiumPlayerIndex >= round.playerIndexInArray) {
        return;
    }
    const double now = engine::Time::time();
    // A new podium index restarts the look. With lookSeconds at 0.6, an opponent first seen at
    // 10.0 is rated on the first update at or after 10.6.
    if (seenOpponent != round.podiumPlayerIndex) {
        seenOpponent = round.podiumPlayerIndex;
        seenAt = now;
    }
    if (now - seenAt < lookSeconds) {
        return;
    }
    // The buttons are numbered from 0, so index 3 presses StarButton_3 and is logged as 4 stars.
    const int index = stars.Range(0, starButtons);
    engine::ui::Button* button = ButtonAt(round.ratingToOpponentFG, "StarButton_" + std::to_string(index));
    if (button && engine::ui::QueueClick(GetEngine(), *button)) {
        ++ratingsGiven;
        engine::Log::Report("bot: gave opponent " + std::to_string(seenOpponent) + " " +
                            std::to_string(index + 1) + (index == 0 ? " star" : " stars"));
    }
}

void RatingBot::AskForMoreSteps() {
    const UIManager* hud = UIManager::instance.Get();
    const AdsManager* ads = AdsManager::Instance.Get();
    // One accepted press per round: the flag is cleared only when Update meets another round.
    if (moreStepsPressed || !hud || !Shown(hud->moreStepsButton) || !ads || !ads->HasRewarded()) {
        return;
    }
    auto* button = hud->moreStepsButton->GetComponent<engine::ui::Button>();
    if (button && engine::ui::QueueClick(GetEngine(), *button)) {
        moreStepsPressed = true;
        engine::Log::Report("bot: asked for three more steps");
    }
}
