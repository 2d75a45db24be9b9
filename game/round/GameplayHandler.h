#pragma once
// The orchestrator of a round in the "Gameplay" scene, one per scene load. At its first frame
// it decides tutorial or normal round, shows the arena, takes the round's required theme,
// spawns the opponents, places the player and shows the theme wheel. The start button spins
// the wheel; after the result (and, in normal rounds, a rewarded re-roll offer) and the
// entrance effect, play starts.
//
// The round is a state machine (RoundPhase, with its transition table): ChangePhase is the one
// place that switches the phase; it refuses what the table does not allow, logs every change
// with the game clock and runs the entered phase's work (EnterPhase). Routines only wait and
// then ask for the next phase; every reward handler checks the phase before it acts.
//
// [SECTION] phases

// [SECTION] fields, in the order of the round's life
// [SECTION] button handlers
// [SECTION] tickets (the more-tickets offer)
// [SECTION] podium (its operations live in game/ranking/)
// [SECTION] road rank (game/ranking/)
// [SECTION] wheel routine and start of play

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/dressup/DressThemeType.h"
#include "game/ranking/AIRoadRankRatingTemplate.h"
#include "game/ranking/RoadRank.h"
#include "game/round/NameAndFlag.h"
#include "game/round/RoundPhase.h"

#include <cstdint>
#include <string>
#include <vector>

class AIDisplayedUIManager;
class DressUpManager;
class ItemHolder;
class RandomSpawnedDress;
class ThirdPersonCamera;
class TimeManager;

class GameplayHandler : public engine::Component {
public:
    static inline engine::Handle<GameplayHandler> instance;

    // Tickets one rewarded video buys (the offer and the HUD's more-tickets button).
    static constexpr std::int32_t ticketsPerVideo = 5;

    // [SECTION] fields

    // Characters and camera (scene data).
    engine::Handle<engine::GameObject> playerObject;
    engine::Handle<engine::GameObject> playerCamera;
    engine::Handle<DressUpManager> playerDressUpManagerScript;
    engine::Handle<ThirdPersonCamera> thirdPersonCameraScript;
    engine::Prefab opponentPrefab;
    std::vector<engine::Handle<engine::Transform>> spawnPositions; // five; index 4 is the player's
    // The round's characters in spawn order: opponents first, the player last.
    std::vector<engine::Handle<engine::GameObject>> totalPlayersSpawned;

    // Themes and arenas (scene data) and the round's choice.
    DressThemeType requiredDressThemeType = DressThemeType::SquidGame;
    std::vector<DressThemeType> dressThemeTypes; // the wheel's list; index 8 is the tutorial's theme
    engine::Handle<engine::GameObject> currentEnvironment;
    std::vector<engine::Handle<engine::GameObject>> environments; // the two arenas of normal rounds
    engine::Handle<engine::GameObject> enteranceParticleOne;
    engine::Handle<engine::GameObject> enteranceParticleTwo;
    engine::Handle<engine::GameObject> tutorialEnvironment;

    // Dress stations (scene data): the template every holder container instantiates, and the
    // object all stations are moved under (the podium hides it as a whole).
    engine::Prefab itemHolderPrefab;
    engine::Handle<engine::GameObject> itemHolderContainerInstantiated;

    std::vector<NameAndFlag> nameAndFlagArray;            // per opponent slot
    engine::Handle<engine::GameObject> timeManagerObject; // activating it starts the round timer
    engine::Handle<TimeManager> timeManager;              // the timer on that object
    engine::Handle<ItemHolder> currentItemHolder;         // the station that ran out of tickets

    // Theme wheel (scene data) and its state.
    engine::Handle<engine::TweenAnimation> enteranceTweenAnimation; // played at the entrance
    engine::Handle<engine::GameObject> themeScrollCanvasGO;
    engine::Handle<engine::GameObject> themesStartImageGO;
    engine::Handle<engine::ui::ScrollSnap> scrollRect; // one page per theme, in list order
    std::vector<engine::Handle<engine::ui::Image>> themeScrollDisplayedImages;
    std::vector<std::string> scrollThemeSprites; // picture ids, paired with the displayed images
    engine::Handle<engine::GameObject> selectedThemeGO;
    std::vector<engine::Handle<engine::GameObject>> selectedThemeImagesOnScrollGO; // one per theme index
    std::int32_t selectedThemeIndex = 0;
    engine::Handle<engine::GameObject> startGameplayButton;
    engine::Handle<engine::GameObject> switchthemeButton;
    engine::RoutineHandle themeScrollingCoroutine;
    bool canSwitchTheme = false; // the theme has been re-rolled this round

    // The bonus stations, registered by themselves at their first frame.
    engine::Handle<engine::GameObject> getRequiredDressGO;
    bool isUserGotRequiredDress = false; // the required dress has been used this round
    engine::Handle<RandomSpawnedDress> randomSpawnedDressScript;

    // Round shape.
    std::int32_t spawnPositionsLength = 0; // characters this round: 5, or 2 in the tutorial
    bool canOpponentsDressUp = false;
    std::int32_t playerIndexInArray = 0; // 4, or 1 in the tutorial

    // The in-round frame with the required theme's picture.
    engine::Handle<engine::GameObject> viewRequiredThemeButton;
    engine::Handle<engine::GameObject> viewRequiredThemeBG;
    std::vector<engine::Handle<engine::GameObject>> viewRequiredThemeImagesGO; // one per theme index
    engine::Handle<engine::GameObject> infinityTutorialImageGO;                // the swipe hint

    // Registered by the shown arena's RedCarpet at its first frame.
    engine::Handle<engine::GameObject> redCarpetArrowsGO;
    engine::Handle<engine::MeshRenderer> redCarpetArrowsMaterial; // the renderer of the arrows' material

    // The podium, the rating exchange and the road rank (scene data unless marked run time).
    engine::Handle<engine::GameObject> podium_Original; // the podium set, hidden during play
    engine::Handle<engine::Transform> podiumCameraPosition;
    engine::Handle<engine::Transform> podiumCameraTarget;  // what the follow camera looks at there
    engine::Handle<engine::Transform> podiumSpawnPosition; // where every podium double is created
    // Element 0 is the rating spot, element 1 the spot a rated double walks off to.
    std::vector<engine::Handle<engine::Transform>> podiumPositionsForAI;
    std::int32_t podiumPlayerIndex = 0;   // run time: the double whose turn it is
    std::int32_t podiumPositionIndex = 0; // run time: 0 walking in, 1 sent off
    // Run time: the podium doubles in competitor order (opponents first, then the player).
    std::vector<engine::Handle<engine::GameObject>> totalPlayersSpawnedForCompetition;
    std::vector<engine::Handle<engine::GameObject>> stars;               // five; the stars the player gave
    engine::Handle<engine::GameObject> requiredThemeBG;                  // shown while the player rates
    std::vector<engine::Handle<engine::GameObject>> podiumThemeImagesGO; // one per wheel index
    engine::Handle<engine::GameObject> handTouchAnimationGO;             // the tapping-hand hint
    engine::Handle<engine::GameObject> roadRankEnvironment;              // the road set
    engine::Handle<engine::Transform> roadRankCameraPosition;
    std::vector<RoadRank> roadRanks;                                 // road k belongs to competitor k
    std::vector<AIRoadRankRatingTemplate> aiRoadRankRatingTemplates; // the ranking table, 5 or more
    engine::Handle<engine::GameObject> roadRankTrophy;               // hidden when someone wins
    bool isSomeoneWon = false;                                       // run time
    engine::Handle<engine::GameObject> winningParticle;
    bool isMoreStepsButtonPressed = false; // run time: the more-steps reward was granted
    engine::RoutineHandle roadRankProcessDelayCoroutine;
    engine::RoutineHandle finalizeRoadRankDelayCoroutine;
    std::int32_t winnerIndex = -1;            // run time: the competitor declared the winner, -1 for none
    std::vector<std::string> commentsContent; // five; one per star button
    std::int32_t ratingIndex = 0;             // run time: opponents who have rated the player
    engine::Handle<engine::GameObject> ratingToOpponentFG;      // the five star buttons
    engine::Handle<engine::GameObject> ratingFromOpponentsFG;   // where the player's ratings appear
    engine::Handle<engine::GameObject> ratingButtonsRestrictor; // blocks the star buttons
    engine::Prefab opponentRatingImagePrefab;                   // carries an OpponentRatingImage
    engine::Handle<engine::GameObject> averageRatingGameObject;
    engine::Handle<engine::ui::Text> averageRatingText;
    // Run time: the rating entries and their two number backgrounds, in rating order.
    std::vector<engine::Handle<engine::GameObject>> spawnedOpponentRatingImagesGO;
    std::vector<engine::Handle<engine::GameObject>> ratingNumberBGGO;
    std::vector<engine::Handle<engine::GameObject>> ratingNumberCircleBGGO;
    engine::Handle<engine::GameObject> playerPictureCamera; // takes the polaroid's picture
    engine::Handle<engine::GameObject> polaroidFrame;
    engine::Handle<engine::GameObject> polaroidDarkBG;
    engine::Handle<engine::ui::Text> polaroidFramePositionText;
    engine::Handle<engine::ui::Text> polaroidFrameFollowersText;

    // [SECTION] button handlers

    // Opens (isEntering) or closes the face popup: the player sits at `targetTransform` or
    // stands up there; while seated the HUD, the round timer and the VIP timer pause.
    void OnChangePlayerFacePopup(bool isEntering, engine::Transform& targetTransform);
    // The same for the hair-colour popup.
    void OnChangeHairColor(bool isEntering, engine::Transform& targetTransform);
    // The camera's offset and look-at offset while the player sits at a seat station, close
    // enough to see the face and hair (set from the seat stations' content).
    glm::vec3 seatedCameraOffset{0.0f, 3.0f, -3.75f};
    glm::vec3 seatedCameraLookAt{0.0f, 3.5f, 0.0f};

    void OnClick_StartGameplay();
    void OnClick_SwitchTheme();
    void ViewAndHideRequiredThemeFrame();

    // Scrolls the red-carpet arrows (true) or hides them (false).
    void AnimateRedCarpetArrows(bool value);
    // A uniformly drawn theme index other than selectedThemeIndex; needs two themes or more.
    [[nodiscard]] std::int32_t ChooseRandomValue();
    // Rebuilds the path-finding graph from the scene as it stands now.
    void ScanNavigation();

    // The reward of the re-roll video: a new theme and a new spin.
    void SwitchThemeOnReward();

    // [SECTION] tickets

    // A station found the player without tickets (normal rounds): every ordinary station
    // closes and the more-tickets offer opens, pausing the game. Without the offer's panel
    // there is nothing to answer, so the game is not paused.
    void OnNotEnoughTickets();
    // The offer's buttons: five tickets for a rewarded video, or no thanks (the stations stay
    // closed and the red-carpet arrows show the way to the podium).
    void OnYes_MoreTickets();
    void OnNO_MoreTickets();
    // After tickets were bought: every station opens, then those whose piece the player wears
    // close again.
    void ReopenStations();

    // [SECTION] podium

    // The end of play: the timer ran out or the player stood on the podium entrance. Only in
    // play, and only the first call of a round counts.
    void SetupPodium();
    // Sends the double whose turn it is to the rating spot.
    void PodiumProgress();
    // A double reached the rating spot (RatingActivatorTrigger).
    void OnRatingSpotReached(engine::GameObject& arrived);
    // The star buttons, index 0 to 4; ignored while the buttons are blocked.
    void RatingButtonOnClick(int index);
    void RatingProcess();
    void ResetRatingUI();
    void GetRatingFromOpponenets();
    void AssignAndSetupRatingValues();
    void UpdateAIRatingPositions();
    // -1 when a's total is greater, 1 when smaller, 0 when equal (descending order).
    [[nodiscard]] static int ComparePlayerScores(const AIRoadRankRatingTemplate& a,
                                                 const AIRoadRankRatingTemplate& b);
    void UpdatePodiumFrameData();
    [[nodiscard]] static std::string GetPositionSuffix(int position);
    // The mean of the ratings, halves rounded to the even neighbour; 0 without ratings.
    [[nodiscard]] static std::int32_t RoundedAverage(const std::vector<std::int32_t>& ratings);

    // [SECTION] road rank

    void RoadRankStepsProgress();
    // Three more steps for the player for a rewarded video, while the offer is open.
    void OnClick_MoreStepsButton();
    // The more-steps reward. It counts during the road rank until the finalisation starts; one
    // arriving later is dropped (logged): a round is saved and finalised once.
    void OnMoreStepsRewarded();
    void SaveLevelAndOtherData();
    void RotateAIForRoadRank();

    [[nodiscard]] bool IsTutorialRound() const { return isTutorialRound; }

    // [SECTION] phases

    [[nodiscard]] RoundPhase Phase() const { return phase; }
    // Switches to `next` if the transition table allows it and runs the phase's entry work;
    // otherwise logs the refusal and changes nothing.
    bool ChangePhase(RoundPhase next);
    // A scene change started: the round leaves, from whatever phase (its own finish excepted).
    void OnSceneChangeStarted();
    // Whether popups and offers may still open: not once the round is over or leaving.
    [[nodiscard]] bool IsOver() const {
        return phase == RoundPhase::Finished || phase == RoundPhase::Leaving;
    }
    // Whether a reward that belongs to `expected` may act now; logs the one that may not.
    // Without a round (a part tested alone) every reward fits.
    [[nodiscard]] static bool RewardFits(RoundPhase expected, const char* reward);
    // The same for a reward that may act in any phase from `first` to `last`.
    [[nodiscard]] static bool RewardFits(RoundPhase first, RoundPhase last, const char* reward);

protected:
    void Awake() override;
    void Start() override;

private:
    // Seats the player at a seat station's popup or stands them up: controller, gravity, pose,
    // camera, the VIP timer and the round timer.
    void SeatPlayer(bool isEntering, engine::Transform& targetTransform);
    // [SECTION] round set-up, wheel routine and start of play
    void ChooseEnvironment();
    void ChooseRequiredTheme();
    void SpawnCharacters();
    void ReportRoundStart() const;
    void DressForTutorial();
    void ShowWheel();

    engine::Routine ScrollThemes(std::int32_t targetIndex);
    engine::Routine ShowResult();
    engine::Routine WaitForEntrance();
    void HighlightTheme(std::int32_t index);

    // [SECTION] phase entry work, one function per phase
    void EnterPhase(RoundPhase entered);
    void EnterSpinning();
    void EnterResultShown();
    void PlayEntrance();
    void StartPlay();
    void EnterPodium();
    void FinishRound();
    void EnterLeaving();
    void SetJoystickEnabled(bool enabled) const;

    // [SECTION] podium, rating and road-rank routines (game/ranking/)
    void HideArenaForPodium();
    void DressOpponentsAtTheLastMoment();
    void CreatePodiumDoubles();
    void NameDouble(engine::GameObject& podiumDouble, std::int32_t competitor);
    [[nodiscard]] engine::GameObject* DoubleAt(std::int32_t competitor) const;
    [[nodiscard]] DressUpManager* DressUpOf(std::int32_t competitor) const;
    engine::Routine DelayAfterRatingButton(engine::Handle<AIDisplayedUIManager> aiDisplayedUIManager);
    engine::Routine DelayAfterRatingFromOpponents();
    void AddOpponentRating();
    void ShowOpponentRating();
    void FlyRatingsToAverage();
    void ShowAverageAndTotals();
    void ShowPolaroid();
    void EndTutorial();
    engine::Routine RoadRankProgress();
    void SetUpRoadRank();
    void PlaceOnRoad(std::int32_t competitor);
    engine::Routine FinalizeRoadRank();
    engine::Subscription sceneChangeStarted;

    RoundPhase phase = RoundPhase::WaitingForStart;
    bool isTutorialRound = false;
};
