/*
 * Drives rounds in a headless run through the current GameplayHandler. Update() first registers a
 * new round, which resets the per-round flags and logs the setup, then closes popups, presses
 * start after a delay and notes when play begins. Waiting before start is measured in game time,
 * reading a popup in real time. AttachPlayerBot() builds the one object that carries this bot and
 * its companions.
 */
#include "game/bot/PlayerBot.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/bot/BotWalker.h"
#include "game/bot/NoInternetBot.h"
#include "game/bot/OfferDecliner.h"
#include "game/bot/OpponentReporter.h"
#include "game/bot/PolicyBot.h"
#include "game/bot/StarPopupBot.h"
#include "game/round/GameplayHandler.h"
#include "game/round/InstructionsManager.h"

#include <cstdio>
#include <limits>

namespace {

std::string Position(glm::vec3 p) {
    // snprintf cuts the text to the buffer and still terminates it, so very large coordinates
    // cannot overrun it. The point 1, 2.5, -3 becomes "(1.0, 2.5, -3.0)".
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

// The spawn point nearest to `position`, by name.
std::string NearestSpawn(const GameplayHandler& round, glm::vec3 position) {
    std::string nearest = "no spawn point";
    // Starting at the largest float lets the first live spawn point win; with none, the
    // placeholder text is returned.
    float best = std::numeric_limits<float>::max();
    for (const auto& spawn : round.spawnPositions) {
        if (const engine::Transform* point = spawn.Get()) {
            const glm::vec3 offset = point->position() - position;
            // The squared distance ranks the points just as well without a square root: an offset
            // of (3, 0, 4) gives 25. On a tie the earlier point stays.
            if (const float distance = glm::dot(offset, offset); distance < best) {
                best = distance;
                nearest = point->gameObject().name;
            }
        }
    }
    return nearest;
}

} // namespace

engine::Handle<PlayerBot> AttachPlayerBot(engine::Engine& engine, const BotOptions& options) {
    engine::GameObject& object = engine.CreateGameObject("PlayerBot");
    // Applies to the whole object, so the components added below survive scene loads together.
    engine.DontDestroyOnLoad(object);
    auto& bot = object.AddComponent<PlayerBot>();
    // Copied into the component, so the caller's options need not outlive this call.
    bot.options = options;
    object.AddComponent<BotWalker>();
    object.AddComponent<OfferDecliner>();
    object.AddComponent<StarPopupBot>();
    object.AddComponent<OpponentReporter>();
    object.AddComponent<PolicyBot>();
    object.AddComponent<NoInternetBot>();
    return engine::Handle<PlayerBot>(&bot);
}

void PlayerBot::Update() {
    GameplayHandler* round = GameplayHandler::instance.Get();
    if (!round) {
        return;
    }
    // Must come before the checks below, which would otherwise use the flags and start time of the
    // previous round.
    if (currentRound.Get() != round) {
        BeginRound(*round);
    }
    ClosePopups();
    // With the default delay of 1 s, a round first seen at 12.0 is started at 13.0 of game time at
    // the earliest.
    if (!startPressed && round->Phase() == RoundPhase::WaitingForStart &&
        engine::Time::time() - roundSeenAt >= options.startDelaySeconds) {
        PressStart(*round);
    }
    if (!playReported && round->Phase() == RoundPhase::Play) {
        playReported = true;
        engine::Log::Report("bot: play started at " + std::to_string(engine::Time::time()) +
                            " s of game time");
        // Once true it stays true: later rounds reset the other flags in BeginRound(), but not
        // this one.
        finished = finished || options.stopWhenPlayStarts;
    }
}

void PlayerBot::BeginRound(GameplayHandler& round) {
    currentRound = &round;
    roundSeenAt = engine::Time::time();
    startPressed = false;
    playReported = false;
    ReportRound(round);
}

void PlayerBot::ReportRound(const GameplayHandler& round) const {
    const engine::GameObject* arena = round.currentEnvironment.Get();
    engine::Log::Report(std::string("bot: ") + (round.IsTutorialRound() ? "tutorial round" : "normal round") +
                        " in " + (arena ? arena->name : "no arena") + ", theme " +
                        ToString(round.requiredDressThemeType) + " (wheel index " +
                        std::to_string(round.selectedThemeIndex) + ")");
    // The index both marks the player and selects the name, so empty handles are skipped without
    // renumbering the rest.
    for (size_t k = 0; k < round.totalPlayersSpawned.size(); ++k) {
        const engine::GameObject* character = round.totalPlayersSpawned[k].Get();
        if (!character) {
            continue;
        }
        const glm::vec3 position = character->transform.position();
        const bool isPlayer = static_cast<std::int32_t>(k) == round.playerIndexInArray;
        const std::string who = isPlayer ? "the player" : "opponent " + std::to_string(k);
        std::string name;
        // The name list may be shorter than the list of characters; an opponent past its end is
        // logged without a name.
        if (!isPlayer && k < round.nameAndFlagArray.size()) {
            name = " \"" + round.nameAndFlagArray[k].name + "\"";
        }
        engine::Log::Report("bot:   " + who + name + " stands on " + NearestSpawn(round, position) + " " +
                            Position(position));
    }
}

void PlayerBot::PressStart(GameplayHandler& round) {
    const engine::GameObject* object = round.startGameplayButton.Get();
    auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    // The flag is set only once a click is queued, so Update() tries again next frame if the
    // button is absent or the click is refused.
    if (button && engine::ui::QueueClick(GetEngine(), *button)) {
        startPressed = true;
        engine::Log::Report("bot: pressed the start button");
    }
}

void PlayerBot::ClosePopups() {
    InstructionsManager* instructions = InstructionsManager::instance.Get();
    if (!instructions) {
        return;
    }
    for (size_t index = 0; index < instructions->gameplayInstructions.size(); ++index) {
        const engine::GameObject* popup = instructions->gameplayInstructions[index].instructionGO.Get();
        if (!popup || !popup->activeInHierarchy()) {
            continue;
        }
        const double now = engine::Time::realtimeSinceStartup();
        // A negative value means no wait is running, so the first frame that sees a popup starts
        // one. Seen at 20.0 with the default 0.5 s, it is closed at 20.5 or later.
        if (popupSeenAt < 0.0) {
            popupSeenAt = now;
        }
        auto* close = popup->GetComponentInChildren<engine::ui::Button>();
        // The timer is cleared only when the click is queued; until then each frame tries again.
        if (now - popupSeenAt >= options.popupReadSeconds && close &&
            engine::ui::QueueClick(GetEngine(), *close)) {
            engine::Log::Report("bot: closed the tutorial popup " + popup->name);
            popupSeenAt = -1.0;
        }
        // Only the first active popup is handled in a frame, because one timer serves them all.
        return;
    }
}
