// The hair-colour stations in a real "Gameplay" round: hidden until the player wears a head
// piece, the free colour on a fresh install, a colour unlocked by video kept for later rounds,
// the clocks while the player sits, and the colour carried to the podium double only while
// the painted head piece is still worn.

#include "engine/Animator.h"
#include "engine/LiveCalls.h"
#include "engine/render/MeshRenderer.h"
#include "game/dressup/BonusDress.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/HoldersContainer.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/ChangeHairColor.h"
#include "game/round/HairDetailsContainer.h"
#include "game/round/PlayingRound.h"
#include "game/shell/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::PlayingRound;

// Plays one round per test to the point where the hair station can be used, then works it through
// the HUD as a player does. The usual path is StartPlay, WearHeadPiece, SitDown and PressColor, in
// that order: the station stays inactive until a head piece is worn, and the colour panel opens
// only once the player has stood at it for a while. Results are read from the material of the worn
// head piece, on the player or on the podium double. All helpers go through the fixture's round
// and station pointers, which a new round makes stale.
constexpr int framesPerSecond = 60;

class HairStationTest : public ::testing::Test {
protected:
    HairStationTest() : play(dir.Path(), false) {}

    // Can be called again for a further round, as the podium test does per case; both pointers are
    // then replaced. The search includes inactive objects (the true argument), because the station
    // is still hidden at this point. A failed ASSERT leaves only this helper, not the calling
    // test.
    void StartPlay() {
        round = &play.StartPlay();
        station = round->itemHolderContainerInstantiated->GetComponentInChildren<ChangeHairColor>(true);
        ASSERT_NE(station, nullptr);
    }
    // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 1.7 s gives 102 frames
    // even if the float product lands just below 102.
    void Wait(float seconds) { play.session->Step(static_cast<int>(seconds * framesPerSecond + 0.5f)); }

    // The player fills the `skip`-th ticket head station that is not of the round's theme.
    ItemHolder& WearHeadPiece(int skip = 0) {
        for (const auto& handle : HoldersContainer::instantiatedItemHolders) {
            // The order of the conditions matters: skip-- runs only for stations that pass the
            // tests before it. With skip = 1 the first match reads 1 and is passed over, the
            // second reads 0 and is taken.
            if (handle->dressType == DressType::Head && !handle->onRewarded &&
                handle->dressThemeType != round->requiredDressThemeType && skip-- == 0) {
                // The interaction has to be held over time to count, so it is started, given 1.7 s
                // of frames and only then cancelled.
                handle->Interact(*round->playerDressUpManagerScript);
                Wait(1.7f);
                handle->CancelInteract(*round->playerDressUpManagerScript);
                return *handle;
            }
        }
        // The failure is recorded without stopping the test; the return below is there only
        // because a reference must be returned.
        ADD_FAILURE() << "no head station";
        return *HoldersContainer::instantiatedItemHolders.front();
    }
    // Places the player on the station instead of walking there, then waits for the panel to open.
    // The station must already be active, so a head piece comes first.
    void SitDown() {
        round->playerObject->transform.SetPosition(station->transform().position());
        Wait(1.7f);
        ASSERT_TRUE(PopupOpen());
    }
    bool PressColor(int k) {
        return PlayingRound::Press(*play.Hud().changeHairColorPanel, "ColorButton_" + std::to_string(k));
    }
    [[nodiscard]] bool PopupOpen() const { return engine::IsShown(play.Hud().changeHairColorPanel); }
    [[nodiscard]] const UIManager::HairColor& Button(int k) const { return play.Hud().hairColors.at(k); }
    [[nodiscard]] AdsManager& Ads() const { return *AdsManager::Instance; }

    // The material of the head piece `character` wears, if any.
    static const engine::Material* WornHair(engine::GameObject& character) {
        // Goes by the outfit's record and returns the first head piece recorded as worn, or null
        // when there is none. The pointer leads to the renderer's own material, so the tests fetch
        // it anew after each change of piece.
        auto* outfit = character.GetComponent<DressUpManager>();
        for (const DressTheme& theme : outfit->dressThemes) {
            for (const Dress& piece : theme.dresses) {
                if (piece.dressType == DressType::Head && outfit->WornInRecord(theme, piece)) {
                    return &piece.dressGameObject->GetComponent<engine::MeshRenderer>()->material;
                }
            }
        }
        return nullptr;
    }
    // The override flag has to be set as well, so a piece whose stored colour merely happens to
    // match does not count. Null reads as not painted, which is why the podium test first asserts
    // that there is a piece.
    [[nodiscard]] static bool PaintedWith(const engine::Material* hair, glm::vec4 color) {
        return hair && hair->overridesPalette && hair->color == color;
    }
    // The double stands at the player's own index among the spawned competitors; the tests ask for
    // it only after SetupPodium.
    engine::GameObject& PodiumDouble() const {
        return *round->totalPlayersSpawnedForCompetition.at(round->playerIndexInArray);
    }

    // Declared before play so that the directory exists when play is built from its path and
    // outlives it on destruction.
    testsupport::TempDir dir;
    PlayingRound play;
    GameplayHandler* round = nullptr;
    ChangeHairColor* station = nullptr;
};

TEST_F(HairStationTest, AFreshInstallOffersOnlyTheFirstColourFreeOnceAHeadPieceIsWorn) {
    StartPlay();
    EXPECT_FALSE(station->gameObject().activeSelf()) << "hidden until a head piece is worn";
    WearHeadPiece();
    ASSERT_TRUE(station->gameObject().activeSelf());
    SitDown();
    ASSERT_EQ(play.Hud().hairColors.size(), GameData::hairColorCount);
    for (int k = 0; k < static_cast<int>(GameData::hairColorCount); ++k) {
        // Only colour 0 may lack the video mark; every other index must show it.
        EXPECT_EQ(engine::IsShown(Button(k).videoImage), k != 0) << "video mark of colour " << k;
    }

    ASSERT_TRUE(PressColor(0));
    EXPECT_TRUE(PaintedWith(WornHair(*round->playerObject), Button(0).color));
    EXPECT_TRUE(engine::IsShown(Button(0).highlightedImage));

    // A locked colour takes the other path: the press leaves a reward action pending with the ads
    // facade, and the paint stays at colour 0 until that action runs.
    ASSERT_TRUE(PressColor(3));
    ASSERT_TRUE(Ads().OnRewardComplete) << "a locked colour asks for a video";
    EXPECT_EQ(Ads().OnRewardComplete ? std::string(UIManager::hairColorPlacement) : "", "GamePlay_HairColor");
    EXPECT_TRUE(PaintedWith(WornHair(*round->playerObject), Button(0).color)) << "unchanged before it pays";
    EXPECT_TRUE(PopupOpen());
}

TEST_F(HairStationTest, AColourUnlockedByVideoIsSavedAndFreeInTheNextRound) {
    StartPlay();
    WearHeadPiece();
    SitDown();
    ASSERT_TRUE(PressColor(4));
    // Stands for the video having been watched: it runs the pending reward, which paints the
    // piece, stores the unlock and removes the video mark.
    Ads().InvokeReward();
    EXPECT_TRUE(PaintedWith(WornHair(*round->playerObject), Button(4).color));
    EXPECT_TRUE(GameData::Instance().hairColors[4].isUnlocked);
    EXPECT_FALSE(engine::IsShown(Button(4).videoImage));

    // Loading replaces the round inside the same session, so the handler and station from
    // StartPlay are no longer valid and both are fetched again below. The new round also starts
    // without a worn head piece, hence the second WearHeadPiece.
    round = &play.session->Load();
    ASSERT_TRUE(round->startGameplayButton->GetComponent<engine::ui::Button>()->Click());
    play.session->StepUntil([&] { return round->Phase() == RoundPhase::Play; });
    station = round->itemHolderContainerInstantiated->GetComponentInChildren<ChangeHairColor>(true);
    WearHeadPiece();
    SitDown();
    EXPECT_FALSE(engine::IsShown(Button(4).videoImage)) << "the unlock was saved";
    ASSERT_TRUE(PressColor(4));
    // An empty action shows that the press took the free path; one left over from the first round
    // would fail here too.
    EXPECT_FALSE(Ads().OnRewardComplete) << "no video for a colour unlocked before";
    EXPECT_TRUE(PaintedWith(WornHair(*round->playerObject), Button(4).color));
}

TEST_F(HairStationTest, ThePodiumDoubleWearsTheColourOnlyOnThePaintedHeadPiece) {
    enum class Change { none, station, bonus };
    struct Case {
        const char* name;
        Change change;
    };
    for (const Case& c : {Case{"same head piece", Change::none}, Case{"new head piece", Change::station},
                          Case{"head piece from a bonus station", Change::bonus}}) {
        SCOPED_TRACE(c.name);
        StartPlay();
        WearHeadPiece();
        SitDown();
        // Colour 0 is free from the start, so no case needs a video or depends on an unlock from
        // the case before it.
        ASSERT_TRUE(PressColor(0));
        ASSERT_TRUE(PlayingRound::Press(*play.Hud().changeHairColorPanel, "BackButton"));
        if (c.change == Change::station) {
            // Skipping one match takes the second head station, so the player ends up with a piece
            // other than the painted one.
            WearHeadPiece(1);
        } else if (c.change == Change::bonus) {
            // As a bonus station's reward does, without the dress stations' own bookkeeping.
            round->playerDressUpManagerScript->SetEquippedItems(round->requiredDressThemeType,
                                                                DressType::Head, false);
            bonusdress::WearDress(*round->playerDressUpManagerScript, DressType::Head);
        }
        const bool newPiece = c.change != Change::none;
        // Two booleans that must differ: with the same piece newPiece is false and the paint must
        // be there, with a new piece it is true and the paint must be gone.
        EXPECT_NE(PaintedWith(WornHair(*round->playerObject), Button(0).color), newPiece);
        // Goes straight to the podium instead of letting the round timer run out.
        round->SetupPodium();
        ASSERT_TRUE(play.AtPodium());
        const engine::Material* hair = WornHair(PodiumDouble());
        // Without this check a double with no head piece would pass the two new-piece cases, since
        // null counts as not painted.
        ASSERT_NE(hair, nullptr);
        EXPECT_EQ(PaintedWith(hair, Button(0).color), !newPiece);
    }
}

TEST_F(HairStationTest, TheRoundTimerAndTheVipTimerStandStillWhileThePlayerSits) {
    StartPlay();
    WearHeadPiece();
    SitDown();
    EXPECT_TRUE(round->playerObject->GetComponent<engine::Animator>()->GetBool("isSitting"));
    const float left = play.Timer().timeRemaining;
    Wait(3.0f);
    // Exact equality on purpose: over 180 frames the timer may not lose even one frame's worth.
    EXPECT_EQ(play.Timer().timeRemaining, left);
    EXPECT_TRUE(VIP_ItemsPopup::instance->CanShow) << "the VIP timer is stopped";

    ASSERT_TRUE(PlayingRound::Press(*play.Hud().changeHairColorPanel, "BackButton"));
    EXPECT_FALSE(PopupOpen());
    Wait(1.0f);
    EXPECT_LT(play.Timer().timeRemaining, left);
    // CanShow serves as the inverse of the VIP timer running: true while the player sat, false
    // again once the station is left.
    EXPECT_FALSE(VIP_ItemsPopup::instance->CanShow);
}

TEST_F(HairStationTest, AColourPaidAfterPlayEndedIsSavedButChangesNothingOnThePodium) {
    StartPlay();
    WearHeadPiece();
    SitDown();
    ASSERT_TRUE(PressColor(2));
    // The podium's interstitial drops the facade's pending reward: the action is called as held.
    const std::function<void()> reward = Ads().OnRewardComplete;
    ASSERT_TRUE(reward);
    round->SetupPodium();
    ASSERT_TRUE(play.AtPodium());
    // Runs the reward in the podium phase, where it may still store the unlock but must neither
    // paint the double nor leave a selected colour behind.
    reward();
    EXPECT_TRUE(GameData::Instance().hairColors[2].isUnlocked) << "the unlock is kept";
    EXPECT_FALSE(PaintedWith(WornHair(PodiumDouble()), Button(2).color));
    EXPECT_FALSE(play.Hud().selectedHairColorMaterial.has_value());
}

} // namespace
