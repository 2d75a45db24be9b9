#pragma once
// The orchestrator of a round in the "Gameplay" scene, one per scene load. At its first frame
// it decides tutorial or normal round, shows the arena, takes the round's required theme,
// spawns the opponents, places the player and shows the theme wheel. The start button spins
// the wheel; after the result (and, in normal rounds, a rewarded re-roll offer) and the
// entrance effect, play starts.
//
// [SECTION] fields, in the order of the round's life
// [SECTION] button handlers
// [SECTION] tickets (the more-tickets offer)
// [SECTION] podium (its operations live in game/ranking/)
// [SECTION] wheel routine and start of play

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "game/dressup/DressThemeType.h"
#include "game/round/NameAndFlag.h"
#include "game/round/RoundPhase.h"

#include <cstdint>
#include <string>
#include <vector>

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

    // [SECTION] button handlers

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

    // The end of play: the timer ran out or the player stood on the podium entrance.
    void SetupPodium();

    [[nodiscard]] RoundPhase Phase() const { return phase; }
    [[nodiscard]] bool IsTutorialRound() const { return isTutorialRound; }

protected:
    void Awake() override;
    void Start() override;

private:
    // [SECTION] round set-up, wheel routine and start of play
    void ChooseEnvironment();
    void ChooseRequiredTheme();
    void SpawnCharacters();
    void ReportRoundStart() const;
    void DressForTutorial();
    void ShowWheel();

    engine::Routine ScrollThemes(std::int32_t targetIndex);
    void HighlightTheme(std::int32_t index);
    void PlayEntrance();
    void StartPlay();

    void SetPhase(RoundPhase next);

    RoundPhase phase = RoundPhase::WaitingForStart;
    bool isTutorialRound = false;
};
