// The face station in a real "Gameplay" round: the free face on a fresh install, a face
// unlocked by video carried into the next round, the clocks while the player sits, and the
// station becoming ready again after the player stood up and walked off.

#include "engine/Animator.h"
#include "engine/LiveCalls.h"
#include "engine/physics/CharacterController.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/ChangePlayerFace.h"
#include "game/round/PlayingRound.h"
#include "game/shell/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::PlayingRound;

constexpr int framesPerSecond = 60;

// StartPlay or Bind must run before a test uses station, which is null until then.
class FaceStationTest : public ::testing::Test {
protected:
    FaceStationTest() : play(dir.Path(), false) {}

    void StartPlay() {
        round = &play.StartPlay();
        Bind();
    }
    // A failed assertion here leaves only this helper, not the test that called it.
    void Bind() {
        station = round->itemHolderContainerInstantiated->GetComponentInChildren<ChangePlayerFace>(true);
        ASSERT_NE(station, nullptr);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
    // frame: 1.7 s gives 102 frames and 0.1 s gives 6.
    void Wait(float seconds) { play.session->Step(static_cast<int>(seconds * framesPerSecond + 0.5f)); }
    // The player walks onto the station: the physics reports the contact.
    void StepOntoStation() {
        round->playerObject->transform.SetPosition(station->transform().position());
        // This wait is long enough for the station to fill, open the popup and seat the player,
        // which the tests check right after it.
        Wait(1.7f);
    }
    [[nodiscard]] bool PopupOpen() const { return engine::IsShown(play.Hud().changePlayerFacePanel); }
    [[nodiscard]] bool Seated() const {
        return round->playerObject->GetComponent<engine::Animator>()->GetBool("isSitting");
    }
    [[nodiscard]] const UIManager::PlayerFace& Button(int k) const { return play.Hud().playerFaces.at(k); }
    // The worn face is known only by the texture offset on the HUD's material, so tests compare it
    // with the faceOffSet of a button.
    [[nodiscard]] glm::vec2 FaceShown() const {
        return play.Hud().playerFaceMaterial->material.textureOffset;
    }
    [[nodiscard]] AdsManager& Ads() const { return *AdsManager::Instance; }

    // The folder is declared before play, whose constructor takes its path.
    testsupport::TempDir dir;
    PlayingRound play;
    GameplayHandler* round = nullptr;
    ChangePlayerFace* station = nullptr;
};

TEST_F(FaceStationTest, AFreshInstallOffersOnlyTheFirstFaceFree) {
    StartPlay();
    StepOntoStation();
    ASSERT_TRUE(PopupOpen());
    ASSERT_EQ(play.Hud().playerFaces.size(), GameData::faceCount);
    for (int k = 0; k < static_cast<int>(GameData::faceCount); ++k) {
        EXPECT_EQ(engine::IsShown(Button(k).videoImage), k != 0) << "video mark of face " << k;
        EXPECT_EQ(engine::IsShown(Button(k).highlightedImage), k == 0) << "highlight of face " << k;
    }
    EXPECT_EQ(FaceShown(), Button(0).faceOffSet);

    // Choosing a locked face only leaves a callback in OnRewardComplete; the face and the popup
    // stay as they are until the reward is invoked.
    play.Hud().ChangePlayerFace(3);
    ASSERT_TRUE(Ads().OnRewardComplete) << "a locked face asks for a video";
    EXPECT_EQ(FaceShown(), Button(0).faceOffSet) << "nothing changes before the video pays";
    EXPECT_TRUE(PopupOpen());
}

TEST_F(FaceStationTest, AFaceUnlockedByVideoIsSavedAndPutOnInTheNextRound) {
    StartPlay();
    StepOntoStation();
    play.Hud().ChangePlayerFace(5);
    // This plays the part of a finished video and runs the callback left by the line above.
    Ads().InvokeReward();
    EXPECT_EQ(FaceShown(), Button(5).faceOffSet);
    EXPECT_TRUE(engine::IsShown(Button(5).highlightedImage));
    EXPECT_FALSE(engine::IsShown(Button(5).videoImage));
    EXPECT_FALSE(engine::IsShown(Button(0).highlightedImage));
    EXPECT_TRUE(GameData::Instance().playerFaces[5].isUnlocked);
    EXPECT_EQ(GameData::Instance().selectedFaceIndex, 5);

    // The load replaces the round but not the station pointer, so a test that goes on to use the
    // station would have to call Bind again.
    round = &play.session->Load();
    EXPECT_EQ(FaceShown(), play.Hud().playerFaces.at(5).faceOffSet)
        << "the saved face at the HUD's first frame";
}

TEST_F(FaceStationTest, TheRoundTimerAndTheVipTimerStandStillWhileThePlayerSits) {
    StartPlay();
    StepOntoStation();
    ASSERT_TRUE(Seated());
    const float left = play.Timer().timeRemaining;
    Wait(3.0f);
    // Exact equality is meant: the clock may not lose even one frame in these 180.
    EXPECT_EQ(play.Timer().timeRemaining, left);
    // A true CanShow is read here as the VIP countdown standing still; it turns false within the
    // second of play after the player gets up.
    EXPECT_TRUE(VIP_ItemsPopup::instance->CanShow) << "the VIP timer is stopped";
    EXPECT_FALSE(round->playerObject->GetComponent<engine::CharacterController>()->enabled());

    ASSERT_TRUE(PlayingRound::Press(*play.Hud().changePlayerFacePanel, "BackButton"));
    // No frame is stepped after the press, so the click itself has to stand the player up and
    // close the popup.
    EXPECT_FALSE(Seated());
    EXPECT_FALSE(PopupOpen());
    Wait(1.0f);
    EXPECT_LT(play.Timer().timeRemaining, left);
    EXPECT_FALSE(VIP_ItemsPopup::instance->CanShow) << "the VIP timer runs again";
}

TEST_F(FaceStationTest, StandingUpAndWalkingOffMakesTheStationReadyAgain) {
    StartPlay();
    StepOntoStation();
    ASSERT_TRUE(PopupOpen());
    ASSERT_TRUE(PlayingRound::Press(*play.Hud().changePlayerFacePanel, "BackButton"));
    // Six frames are enough for the station to notice that the player is no longer on it.
    Wait(0.1f);
    EXPECT_TRUE(station->canInteract) << "seating ended the contact without a leave event";
    EXPECT_TRUE(engine::IsShown(station->canvasGO));

    StepOntoStation();
    EXPECT_TRUE(PopupOpen()) << "the station fills and opens again";
    EXPECT_TRUE(Seated());
}

TEST_F(FaceStationTest, StandingUpOnTheTriggerKeepsTheStationClosedUntilThePlayerStepsOff) {
    StartPlay();
    // With the exit point on the station itself, standing up leaves the player inside the trigger.
    // It has to be moved before the back button is pressed.
    station->exitTransform->SetPosition(station->transform().position());
    StepOntoStation();
    ASSERT_TRUE(PopupOpen());
    ASSERT_TRUE(PlayingRound::Press(*play.Hud().changePlayerFacePanel, "BackButton"));
    // The same 1.7 s opened the popup on the first visit, so a popup that stays closed shows that
    // the station is not filling again.
    Wait(1.7f);
    EXPECT_FALSE(PopupOpen()) << "no second use without leaving the trigger";
    EXPECT_FALSE(station->canInteract);

    // Three units along z take the player clear of the trigger.
    round->playerObject->transform.SetPosition(station->transform().position() +
                                               glm::vec3(0.0f, 0.0f, -3.0f));
    Wait(0.1f);
    EXPECT_TRUE(station->canInteract);
    StepOntoStation();
    EXPECT_TRUE(PopupOpen());
}

TEST_F(FaceStationTest, StandingOnTheStationUnderTheWheelOpensNothing) {
    // The round is loaded but not started, so the wheel is still up. StartPlay is skipped, which
    // is why Bind is called by hand.
    round = &play.session->Load();
    Bind();
    station->Interact(*round->playerDressUpManagerScript);
    // Two seconds are longer than the 1.7 that open the popup during play.
    Wait(2.0f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(station->canInteract);
}

} // namespace
