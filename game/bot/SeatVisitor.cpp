/*
 * Leads the headless player through the face and hair colour popups. Destination() names the
 * station to walk onto, and once a popup is open, Update drives it through AtPopup: read, press a
 * choice, wait for it to apply, press back. Both popups share one Visit record, while faceDone and
 * hairDone limit each to one full visit per round. All of this is reset when the GameplayHandler
 * instance changes, and the stations are then looked up again.
 */
#include "game/bot/SeatVisitor.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/round/ChangeHairColor.h"
#include "game/round/ChangePlayerFace.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "monetization/ads/AdsManager.h"

#include <glm/glm.hpp>
#include <limits>

namespace {

bool RewardedReady() {
    const AdsManager* ads = AdsManager::Instance.Get();
    return ads && ads->HasRewarded();
}

bool Ready(const SeatStation* station) {
    return station && station->canInteract && station->gameObject().activeInHierarchy();
}

// The first locked choice; with every one unlocked, the one after `current`.
std::int32_t ChoiceFor(const std::function<bool(std::int32_t)>& unlocked, std::size_t count,
                       std::int32_t current) {
    // With choices 0 and 1 unlocked and 2 locked the answer is 2. With all four unlocked and 3
    // current it is (3 + 1) % 4 = 0. No choices at all give -1.
    for (std::size_t k = 0; k < count; ++k) {
        if (!unlocked(static_cast<std::int32_t>(k))) {
            return static_cast<std::int32_t>(k);
        }
    }
    return count == 0 ? -1 : static_cast<std::int32_t>((static_cast<std::size_t>(current) + 1) % count);
}

} // namespace

// Walking to a seat makes sense only while a video could pay for a choice, hence the check for a
// ready rewarded ad on every call.
engine::Transform* SeatVisitor::Destination() const {
    const GameplayHandler* current = GameplayHandler::instance.Get();
    if (!watchAds || !current || current->IsTutorialRound() || current->Phase() != RoundPhase::Play ||
        !RewardedReady() || !current->itemHolderContainerInstantiated || !current->playerObject) {
        return nullptr;
    }
    // A face station that is not ready doesn't block the hair stations; it is offered again as
    // soon as it is, if the face visit is still due.
    if (ChangePlayerFace* face = faceStation.Get(); !faceDone && Ready(face)) {
        return &face->transform();
    }
    if (hairDone) {
        return nullptr;
    }
    const glm::vec3 from = current->playerObject->transform.position();
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Handle<ChangeHairColor>& station : hairStations) {
        ChangeHairColor* hair = station.Get();
        if (!hair) {
            continue;
        }
        // Squared distances order the stations just as real ones do, without a square root.
        const glm::vec3 offset = hair->transform().position() - from;
        if (const float distance = glm::dot(offset, offset); Ready(hair) && distance < best) {
            best = distance;
            nearest = &hair->transform();
        }
    }
    return nearest;
}

// Inactive stations are collected too, because they may show later in the round; Ready() checks at
// each use whether they are active.
void SeatVisitor::FindStations(const engine::GameObject& stations) {
    faceStation = stations.GetComponentInChildren<ChangePlayerFace>(true);
    hairStations.clear();
    for (ChangeHairColor* hair : stations.GetComponentsInChildren<ChangeHairColor>(true)) {
        hairStations.emplace_back(hair);
    }
    stationsFound = true;
}

void SeatVisitor::Update() {
    GameplayHandler* current = GameplayHandler::instance.Get();
    if (current != round.Get()) {
        round = current;
        visit = {};
        faceDone = false;
        hairDone = false;
        stationsFound = false;
    }
    // The item holder container can appear some frames after the round does, so the search is
    // repeated until it has run once.
    if (!stationsFound && current && current->itemHolderContainerInstantiated) {
        FindStations(*current->itemHolderContainerInstantiated);
    }
    const UIManager* hud = UIManager::instance.Get();
    if (!current || !hud || !watchAds) {
        return;
    }
    const GameData& data = GameData::Instance();
    // The lambdas let one routine serve both popups: whether choice k is unlocked, how many there
    // are, and whether k is the one now in use.
    AtPopup(
        hud->changePlayerFacePanel, "face", "FaceButton_",
        [&data](std::int32_t k) { return data.playerFaces.at(static_cast<std::size_t>(k)).isUnlocked; },
        data.playerFaces.size(), [&data](std::int32_t k) { return data.selectedFaceIndex == k; }, faceDone);
    // The index alone does not prove a hair colour was applied, so the material has to be set as
    // well.
    AtPopup(
        hud->changeHairColorPanel, "hair colour", "ColorButton_",
        [&data](std::int32_t k) { return data.hairColors.at(static_cast<std::size_t>(k)).isUnlocked; },
        data.hairColors.size(),
        [hud](std::int32_t k) { return hud->selectedHairColorMaterial && hud->selectedHairColorIndex == k; },
        hairDone);
}

void SeatVisitor::AtPopup(const engine::Handle<engine::GameObject>& panel, const char* station,
                          const char* buttonPrefix, const std::function<bool(std::int32_t)>& unlocked,
                          std::size_t count, const std::function<bool(std::int32_t)>& applied, bool& done) {
    const engine::GameObject* shown = panel.Get();
    // A closed popup clears only its own visit. The other popup's call runs in the same update and
    // must not wipe a visit that is under way. The station names are compared as pointers, which
    // works because each comes from the same literal on every call.
    if (!shown || !shown->activeInHierarchy()) {
        if (visit.station == station) {
            visit = {};
        }
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // First update with this popup open. The old value of done is read before it is set: on a
    // second visit in the same round the new record starts with standingUp true, and the only
    // thing pressed is the back button.
    if (visit.station != station) {
        const bool again = done;
        visit = {station, -1, now, 0.0, -1.0, again};
        done = true; // one visit per round, whatever comes of it
        engine::Log::Report(std::string("bot: seated at the ") + station + " station" +
                            (again ? " again; standing up" : ""));
        if (again) {
            Press(*shown, "BackButton");
        }
        return;
    }
    if (visit.standingUp) {
        return;
    }
    // A negative choice means nothing has been pressed yet. Reading is timed in real seconds, the
    // waits after the press in game time.
    if (visit.choice < 0) {
        if (now - visit.seenAt < readSeconds) {
            return;
        }
        // Hair always counts on from 0, so with every colour unlocked the bot takes colour 1, if
        // there is more than one.
        const std::int32_t selected =
            station == std::string("face") ? GameData::Instance().selectedFaceIndex : 0;
        visit.choice = ChoiceFor(unlocked, count, selected);
        // Taken in game time, which stands still during a video, so watching one does not use up
        // waitSeconds.
        visit.pressedAt = engine::Time::time();
        engine::Log::Report(std::string("bot: choosing ") + station + " " + std::to_string(visit.choice) +
                            (unlocked(visit.choice) ? "" : " for a video"));
        Press(*shown, buttonPrefix + std::to_string(visit.choice));
        return;
    }
    const double gameTime = engine::Time::time();
    // Only the first moment the choice is seen applied is kept; the look is measured from there.
    if (visit.appliedAt < 0.0 && applied(visit.choice)) {
        visit.appliedAt = gameTime;
    }
    // Pressed at 20.0 and applied at 21.5, the choice is looked at until 23.5 with the default two
    // seconds. If it never applies, the bot gives up at 23.0, three seconds after the press.
    const bool looked = visit.appliedAt >= 0.0 && gameTime - visit.appliedAt >= lookSeconds;
    if (looked || (visit.appliedAt < 0.0 && gameTime - visit.pressedAt >= waitSeconds)) {
        engine::Log::Report(std::string("bot: standing up from the ") + station + " station, " + station +
                            " " + std::to_string(visit.choice) +
                            (applied(visit.choice) ? " on" : " not paid"));
        Press(*shown, "BackButton");
        // Keeps the back button from being pressed again on each update until the popup has
        // closed.
        visit.standingUp = true;
    }
}

bool SeatVisitor::Press(const engine::GameObject& panel, const std::string& name) {
    // The first button with this name anywhere below the panel is clicked; false means there was
    // none or the click was not queued.
    for (engine::ui::Button* button : panel.GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().name == name) {
            return engine::ui::QueueClick(GetEngine(), *button);
        }
    }
    return false;
}
