/*
 * Turns the round's phase into a start, a watch and an end. BeginPlay lists the opponents with a
 * copy of what they wear, Watch compares that copy with the live record every frame and adds up
 * movement and stillness, and ReportEnd prints the totals. The totals live in the opponents list,
 * so they can still be printed once the round object is gone.
 */
#include "game/bot/OpponentReporter.h"

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/round/GameplayContent.h"
#include "game/round/GameplayHandler.h"

#include <algorithm>
#include <cstdio>

namespace {

// Returns a reference, so the empty fallback is static: a local one would be gone before the
// caller reads it.
const std::vector<EquippedItems>& RecordOf(const DressUpManager* outfit) {
    static const std::vector<EquippedItems> none;
    return outfit && outfit->equippedItemsArray ? *outfit->equippedItemsArray : none;
}

} // namespace

void OpponentReporter::Update() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    const bool playing = round && round->Phase() == RoundPhase::Play;
    // A different round already in play restarts the watch directly, without end lines for the
    // previous one.
    if (playing && (!watching || watchedRound.Get() != round)) {
        BeginPlay(*round);
    } else if (!playing && watching) {
        watching = false;
        ReportEnd();
    }
    if (watching) {
        for (Opponent& opponent : opponents) {
            Watch(opponent, engine::Time::deltaTime());
        }
    }
}

void OpponentReporter::BeginPlay(const GameplayHandler& round) {
    watchedRound = &round;
    watching = true;
    playStartedAt = engine::Time::time();
    opponents.clear();
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(round.totalPlayersSpawned.size()); ++k) {
        engine::GameObject* character = round.totalPlayersSpawned[k].Get();
        // Skipped entries leave gaps in the numbering: with the player at index 1 of 3, the names
        // say opponent 0 and opponent 2.
        if (!character || k == round.playerIndexInArray) {
            continue;
        }
        const auto* display = character->GetComponent<AIDisplayedUIManager>();
        const std::string name = display && display->nameText ? display->nameText->text : character->name;
        // The values follow the field order of Opponent. Storing the current record here keeps
        // clothes worn before play from counting as pieces.
        opponents.push_back({character, "opponent " + std::to_string(k) + " \"" + name + "\"",
                             RecordOf(character->GetComponent<DressUpManager>()),
                             character->transform.position()});
    }
}

void OpponentReporter::Watch(Opponent& opponent, float deltaSeconds) {
    const engine::GameObject* character = opponent.character.Get();
    if (!character || !character->activeInHierarchy() || deltaSeconds <= 0.0f) {
        return; // gone, or the game is paused
    }
    const glm::vec3 position = character->transform.position();
    const float step = glm::distance(position, opponent.lastPosition);
    opponent.walked += step;
    opponent.lastPosition = position;
    // The limit scales with frame time: at 0.02 s it is 0.01 units, so a step of 0.012 clears the
    // timer and one of 0.008 adds 0.02 s.
    opponent.stillSeconds = step > stillSpeed * deltaSeconds ? 0.0f : opponent.stillSeconds + deltaSeconds;

    const std::vector<EquippedItems>& record = RecordOf(opponent.outfit.Of(*character));
    // Reporting a piece only writes the log, so neither record changes inside the loop.
    const std::size_t slots = std::min(record.size(), opponent.record.size());
    // Only slots present in both records are compared; an added slot is taken over by the copy
    // below without a report.
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const EquippedItems& now = record[slot];
        const EquippedItems& before = opponent.record[slot];
        // A slot counts as a new piece when its theme index or VIP flag differs; a change of
        // equippedDressType alone does not.
        if (now.indexOfDressThemeType != before.indexOfDressThemeType || now.isVIP != before.isVIP) {
            ++opponent.pieces;
            opponent.stillSeconds = 0.0f;
            ReportPiece(opponent, now);
        }
    }
    // Must follow the loop, since copying earlier would wipe out the differences it looks for.
    opponent.record = record;
    // Updated each watched frame, so a still spell that lasts until play ends is included.
    opponent.longestStill = std::max(opponent.longestStill, opponent.stillSeconds);
}

void OpponentReporter::ReportPiece(const Opponent& opponent, const EquippedItems& piece) const {
    engine::Log::Report("bot: " + opponent.name + " put on " +
                        ToString(static_cast<DressThemeType>(piece.indexOfDressThemeType)) + " " +
                        DressTypeName(piece.equippedDressType) + " at " +
                        engine::Log::Seconds(engine::Time::time() - playStartedAt, 1) + " of play");
}

void OpponentReporter::ReportEnd() const {
    const double played = engine::Time::time() - playStartedAt;
    for (const Opponent& opponent : opponents) {
        engine::Log::Report("bot: " + opponent.name + ": " + std::to_string(opponent.pieces) + " pieces in " +
                            engine::Log::Seconds(played, 1) + " of play, " +
                            std::to_string(static_cast<int>(opponent.walked)) +
                            " units walked, longest still without dressing " +
                            engine::Log::Seconds(opponent.longestStill, 1));
    }
}
