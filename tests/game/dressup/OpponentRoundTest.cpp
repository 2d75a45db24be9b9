// Opponents in a normal round as the game plays it: after the wheel they walk from station to
// station on the arena's navigation graph and dress wherever they stand long enough.

#include "engine/navigation/NavAgent.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/RoundSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::frameSeconds;
using roundtest::RoundSession;

// One minute of play is stepped frame by frame, and each opponent's outfit record is compared with
// the copy kept at its last change. A difference counts as one dressing, replaces the copy and
// restarts the time since dressing, whose highest value is kept. Results are judged only after the
// loop, so a short stop on the way is no failure. Counting begins once the round is in its play
// phase, which leaves the wheel out of the gaps.
struct OpponentWatch {
    engine::Handle<engine::GameObject> character;
    std::vector<EquippedItems> lastRecord;
    int dressings = 0;
    float longestWithoutDressing = 0.0f;
    float sinceDressing = 0.0f;
};

bool SameRecord(const std::vector<EquippedItems>& a, const std::vector<EquippedItems>& b) {
    // With both end iterators given, records of different length compare as different instead of
    // being read past the end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const EquippedItems& x, const EquippedItems& y) {
                          return x.equippedDressType == y.equippedDressType &&
                                 x.indexOfDressThemeType == y.indexOfDressThemeType && x.isVIP == y.isVIP;
                      });
}

TEST(OpponentRoundTest, FourOpponentsWalkFromStationToStationAndDressForAMinute) {
    testsupport::TempDir dir;
    roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    RoundSession session(dir.Path());
    GameplayHandler& round = session.Load();
    round.OnClick_StartGameplay();
    session.StepUntil([&] { return round.Phase() == RoundPhase::Play; });
    VIP_ItemsPopup::StartOrStop(false); // nobody answers its pause here

    std::vector<OpponentWatch> opponents;
    for (int k = 0; k < 4; ++k) {
        engine::GameObject* character = round.totalPlayersSpawned.at(k).Get();
        ASSERT_NE(character, nullptr);
        opponents.push_back({character, *character->GetComponent<DressUpManager>()->equippedItemsArray});
    }
    for (int frame = 0; frame < 60 * 60; ++frame) {
        session.Step();
        for (OpponentWatch& watch : opponents) {
            const auto& record = *watch.character->GetComponent<DressUpManager>()->equippedItemsArray;
            // Time is added before the comparison, so a frame with a change ends at 0 and a frame
            // without one counts in full towards the longest gap.
            watch.sinceDressing += frameSeconds;
            if (!SameRecord(record, watch.lastRecord)) {
                watch.lastRecord = record;
                ++watch.dressings;
                watch.sinceDressing = 0.0f;
            }
            watch.longestWithoutDressing = std::max(watch.longestWithoutDressing, watch.sinceDressing);
        }
    }
    for (const OpponentWatch& watch : opponents) {
        SCOPED_TRACE(watch.character->GetComponent<AIDisplayedUIManager>()->nameText->text);
        // The count alone would pass an opponent that dresses five times early and then stops; the
        // gap limit catches it, since stopping at 35 s leaves a gap of 25 s.
        EXPECT_GE(watch.dressings, 5);
        EXPECT_LT(watch.longestWithoutDressing, 20.0f) << "an opponent that stops dressing is stuck";
        EXPECT_NE(watch.character->GetComponent<engine::nav::NavAgent>()->Status(),
                  engine::nav::AgentStatus::Unreachable);
    }
}

} // namespace
