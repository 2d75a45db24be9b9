/*
 * Runs a round from its set-up to the start of play, together with the wheel, the required-theme
 * frame, the red-carpet arrows and the more-tickets offer. Start fixes tutorial or normal mode
 * first, because the arena, theme and character steps after it all read that choice. From then on
 * control passes through ChangePhase: a phase's entry function starts a routine, the routine waits
 * and asks for the next phase, until StartPlay hands control to the player. The spin, result and
 * entrance routines share one handle, so a re-roll can stop the pending result. The arena and
 * theme rotations live in GameData and are saved as soon as a normal round takes its turn.
 */
#include "game/round/GameplayHandler.h"

#include "audio/AudioManager.h"
#include "device/PerformanceSettings.h"
#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraphModule.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/HoldersContainer.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/InstructionsManager.h"
#include "game/round/PlayerManager.h"
#include "game/round/ThirdPersonCamera.h"
#include "game/round/UIManager.h"
#include "game/shell/GameConstants.h"
#include "game/shell/GameData.h"
#include "game/shell/LoadingHandler.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AnalyticsManager.h"

namespace {

// Read with at(), so the theme list must hold at least nine entries or the tutorial round throws.
constexpr std::int32_t tutorialThemeIndex = 8;
// The player's spot stays the same in both kinds of round, although the player's place in the
// character list does not.
constexpr std::int32_t playerSpawnIndex = 4;
constexpr std::int32_t normalRoundArenaCount = 2; // the rotation's length, whatever the list holds
// One step's wait comes before the first advance and thirteen lie between the advances, so a spin
// lasts 14 * 0.25 = 3.5 seconds.
constexpr int wheelAdvances = 14;
constexpr float wheelStepSeconds = 0.25f;
constexpr float resultSeconds = 4.0f;
constexpr float afterRerollOfferSeconds = 1.0f;
constexpr float entranceSeconds = 1.0f;
constexpr float cameraMoveSeconds = 1.0f;

// The camera starts a round on the wheel pair of offsets; StartPlay glides it to the play pair,
// which is lower and closer.
const glm::vec3 wheelCameraOffset{0.0f, 14.0f, -20.0f};
const glm::vec3 wheelCameraLookAt{0.0f, 8.0f, 0.0f};
const glm::vec3 playCameraOffset{0.0f, 11.0f, -12.0f};
const glm::vec3 playCameraLookAt{0.0f, 5.0f, 0.0f};

// The flag and the name are each optional: a missing one is skipped and the container is shown all
// the same.
void ShowNameAndFlag(AIDisplayedUIManager& display, const NameAndFlag& nameAndFlag) {
    if (engine::ui::Image* flag = display.flagImage.Get()) {
        flag->sprite = nameAndFlag.flagSprite;
    }
    if (engine::ui::Text* name = display.nameText.Get()) {
        name->text = nameAndFlag.name;
    }
    engine::SetShown(display.nameAndFlagContainer, true);
}

} // namespace

void GameplayHandler::Awake() {
    instance = this;
    // Station registries belong to this round: stations of an earlier scene never appear in them.
    ItemHolder::itemHolderGameObjects = {};
    HoldersContainer::instantiatedItemHolders = {};
}

// The order of the calls matters: the mode flags come before everything that branches on them, the
// arena is shown before the navigation scan that reads the scene, and the theme and characters
// exist before the tutorial outfit is put on.
void GameplayHandler::Start() {
    if (LoadingHandler* loading = LoadingHandler::instance.Get()) {
        sceneChangeStarted = loading->sceneChangeStarted.Scoped([this] { OnSceneChangeStarted(); });
    }
    SetJoystickEnabled(false); // the player moves only in play
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlayMusic(ClipType::GameplayBackground);
    }

    isTutorialRound = GameData::Instance().isTutorial;
    canOpponentsDressUp = !isTutorialRound;
    // The size is made signed before the subtraction, so a tutorial with fewer than three points
    // gets a negative count and the spawn loop simply does not run. With five points the tutorial
    // has one opponent at index 0 and the player at index 1.
    spawnPositionsLength = static_cast<std::int32_t>(spawnPositions.size()) - (isTutorialRound ? 3 : 0);
    playerIndexInArray = isTutorialRound ? 1 : 4;

    ChooseEnvironment();
    ChooseRequiredTheme();
    SpawnCharacters();
    ScanNavigation();
    ReportRoundStart();
    if (isTutorialRound) {
        DressForTutorial();
    }
    if (ThirdPersonCamera* camera = thirdPersonCameraScript.Get()) {
        // Set directly, without a tween, so the wheel view holds from the first frame.
        camera->offsetVector = wheelCameraOffset;
        camera->offsetTargetPosition = wheelCameraLookAt;
    }
    ShowWheel();
}

void GameplayHandler::ChooseEnvironment() {
    if (isTutorialRound) {
        engine::SetShown(tutorialEnvironment, true);
        currentEnvironment = tutorialEnvironment;
        return;
    }
    GameData& data = GameData::Instance();
    // A saved index outside the arenas (damaged or from other content) starts again at the first.
    if (data.currentEnvironmentIndex < 0 ||
        data.currentEnvironmentIndex >= static_cast<std::int32_t>(environments.size())) {
        data.currentEnvironmentIndex = 0;
    }
    const std::int32_t index = data.currentEnvironmentIndex;
    // Still needed after the reset above: with an empty arena list the index is 0 and nothing may
    // be shown.
    if (index >= 0 && index < static_cast<std::int32_t>(environments.size())) {
        engine::SetShown(environments[index], true);
        currentEnvironment = environments[index];
    }
    // The next round's arena is saved now, so a round left early still uses up its turn. With a
    // rotation of two, index 0 stores 1 and index 1 stores 0.
    data.currentEnvironmentIndex = index + 1 < normalRoundArenaCount ? index + 1 : 0;
    GameData::Save();
}

void GameplayHandler::ChooseRequiredTheme() {
    if (isTutorialRound) {
        selectedThemeIndex = tutorialThemeIndex;
        requiredDressThemeType = dressThemeTypes.at(tutorialThemeIndex);
        return;
    }
    GameData& data = GameData::Instance();
    // The saved index may equal the list's size, because it is raised below without wrapping. With
    // nine themes, a round that takes 8 saves 9, and the next round turns that 9 into 0.
    if (data.currentThemeIndex >= static_cast<std::int32_t>(dressThemeTypes.size()) ||
        data.currentThemeIndex < 0) {
        data.currentThemeIndex = 0;
    }
    selectedThemeIndex = data.currentThemeIndex;
    requiredDressThemeType = dressThemeTypes.at(selectedThemeIndex);
    data.currentThemeIndex += 1;
    GameData::Save();
}

void GameplayHandler::SpawnCharacters() {
    for (std::int32_t k = 0; k < spawnPositionsLength; ++k) {
        // The last pass places the player and the earlier ones create opponents, which gives the
        // list its order of opponents first.
        if (k < spawnPositionsLength - 1) {
            const engine::Transform& spawn = *spawnPositions.at(k);
            engine::GameObject& opponent =
                GetEngine().Instantiate(opponentPrefab, spawn.position(), spawn.rotation());
            totalPlayersSpawned.emplace_back(&opponent);
            if (auto* agent = opponent.GetComponent<engine::nav::NavAgent>()) {
                // Opponents must stand still while the wheel runs; StartPlay switches the agents
                // on again.
                agent->SetEnabled(false);
            }
            if (auto* display = opponent.GetComponent<AIDisplayedUIManager>()) {
                // at() throws if there are fewer names than opponents, so the list must cover
                // every opponent slot in use.
                ShowNameAndFlag(*display, nameAndFlagArray.at(k));
            }
        } else if (engine::GameObject* player = playerObject.Get()) {
            // Uses the fixed index, not k: in the tutorial k is 1 here, but the player still
            // stands at spot 4.
            const engine::Transform& spawn = *spawnPositions.at(playerSpawnIndex);
            player->transform.SetPositionAndRotation(spawn.position(), spawn.rotation());
            totalPlayersSpawned.emplace_back(player);
        }
    }
}

void GameplayHandler::ScanNavigation() {
    GetEngine().Module<engine::nav::NavGraphModule>().Scan();
}

void GameplayHandler::ReportRoundStart() const {
    // Levels are reported counting from one: with no level completed the name is "Level_1".
    const std::string level =
        isTutorialRound ? "Tutorial" : "Level_" + std::to_string(GameData::Instance().levelCompleted + 1);
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Progression", level, "Start"});
}

void GameplayHandler::DressForTutorial() {
    for (const auto& character : totalPlayersSpawned) {
        auto* dressUp = character ? character->GetComponent<DressUpManager>() : nullptr;
        if (!dressUp) {
            continue;
        }
        for (EquippedItems& slot : *dressUp->equippedItemsArray) {
            // The Clothes slot keeps its recorded value, so in the tutorial this is the one slot
            // not preset to the required theme.
            if (slot.equippedDressType != DressType::Clothes) {
                slot.indexOfDressThemeType = static_cast<std::int32_t>(requiredDressThemeType);
            }
        }
        // Called once the whole record is changed, so the outfit is put on in one go.
        dressUp->WearDressAccoringToEquipped();
    }
}

void GameplayHandler::ShowWheel() {
    // Pictures and images are paired by index; the shorter list sets the limit, and surplus
    // entries of the longer one are left alone.
    const size_t slots = std::min(themeScrollDisplayedImages.size(), scrollThemeSprites.size());
    for (size_t k = 0; k < slots; ++k) {
        if (engine::ui::Image* image = themeScrollDisplayedImages[k].Get()) {
            image->sprite = scrollThemeSprites[k];
        }
    }
    engine::SetShown(themeScrollCanvasGO, true);
}

void GameplayHandler::OnClick_StartGameplay() {
    // A second click finds the phase already moved on and does nothing.
    if (phase != RoundPhase::WaitingForStart) {
        return;
    }
    engine::SetShown(startGameplayButton, false);
    ChangePhase(RoundPhase::Spinning);
}

void GameplayHandler::OnClick_SwitchTheme() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads || !ads->HasRewarded() || !AdConstants::InternetAvailable()) {
        return;
    }
    // The video outlasts this call, so the callback is bound to the handler's lifetime and the
    // phase is checked again when the reward arrives.
    ads->ShowRewarded(engine::WhileAlive(*this, &GameplayHandler::SwitchThemeOnReward),
                      "GamePlay_SwitchTheme");
}

// The re-roll leaves the saved theme index untouched, so the next round continues the rotation as
// if none had happened.
void GameplayHandler::SwitchThemeOnReward() {
    if (!RewardFits(RoundPhase::ResultShown, "re-roll") || canSwitchTheme) {
        return;
    }
    // In this phase the handle holds ShowResult. Left running, it would wake during the new spin
    // and ask for the entrance.
    StopCoroutine(themeScrollingCoroutine);
    // Set before the new spin, so that the second result takes ShowResult's branch without an
    // offer.
    canSwitchTheme = true;
    engine::SetShown(switchthemeButton, false);

    // The new index must be in place before the phase changes, since EnterSpinning passes it to
    // the wheel as its target.
    selectedThemeIndex = ChooseRandomValue();
    requiredDressThemeType = dressThemeTypes.at(selectedThemeIndex);
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->UpdateDisplayerRequiredDress(requiredDressThemeType, selectedThemeIndex);
    }
    engine::SetShown(selectedThemeGO, false);
    ChangePhase(RoundPhase::Spinning);
}

std::int32_t GameplayHandler::ChooseRandomValue() {
    const auto count = static_cast<std::int32_t>(dressThemeTypes.size());
    std::int32_t index = selectedThemeIndex;
    // Draws again until the index differs. With nine themes and 3 selected, a draw of 3 is
    // repeated and the other eight stay equally likely; with a single theme no draw could end the
    // loop.
    while (index == selectedThemeIndex) {
        index = GetEngine().Rng().Range(0, count);
    }
    return index;
}

// [SECTION] wheel routines: they wait, then ask for the next phase

engine::Routine GameplayHandler::ScrollThemes(std::int32_t targetIndex) {
    co_await engine::WaitForSeconds(wheelStepSeconds);
    for (int advance = 1; advance <= wheelAdvances; ++advance) {
        if (engine::ui::ScrollSnap* wheel = scrollRect.Get()) {
            wheel->NextScreen();
        }
        if (AudioManager* audio = AudioManager::Instance.Get()) {
            audio->PlaySFXOneShot(ClipType::ScrollTheme);
        }
        // No wait follows the last advance, so the jump to the target comes in the same step.
        if (advance < wheelAdvances) {
            co_await engine::WaitForSeconds(wheelStepSeconds);
        }
    }
    if (engine::ui::ScrollSnap* wheel = scrollRect.Get()) {
        // The fourteen advances are only for show; this jump decides where the wheel stops,
        // whatever page they reached. Page and theme share one index.
        wheel->JumpToScreen(targetIndex);
    }
    ChangePhase(RoundPhase::ResultShown);
}

// With the offer the result stays for 4 + 1 = 5 seconds; in the tutorial, or after a re-roll, for
// 4.
engine::Routine GameplayHandler::ShowResult() {
    if (!canSwitchTheme && !isTutorialRound) {
        engine::SetShown(switchthemeButton, true);
        co_await engine::WaitForSeconds(resultSeconds);
        engine::SetShown(switchthemeButton, false);
        // The button is gone, but the phase is still ResultShown, so a re-roll reward arriving in
        // this second still counts.
        co_await engine::WaitForSeconds(afterRerollOfferSeconds);
    } else {
        co_await engine::WaitForSeconds(resultSeconds);
    }
    ChangePhase(RoundPhase::Entrance);
}

engine::Routine GameplayHandler::WaitForEntrance() {
    co_await engine::WaitForSeconds(entranceSeconds);
    ChangePhase(RoundPhase::Play);
}

void GameplayHandler::HighlightTheme(std::int32_t index) {
    // Every highlight is cleared first, because after a re-roll the earlier theme's highlight
    // would otherwise stay lit beside the new one.
    for (const auto& highlight : selectedThemeImagesOnScrollGO) {
        engine::SetShown(highlight, false);
    }
    if (index >= 0 && index < static_cast<std::int32_t>(selectedThemeImagesOnScrollGO.size())) {
        engine::SetShown(selectedThemeImagesOnScrollGO[index], true);
    }
    engine::SetShown(selectedThemeGO, true);
}

// [SECTION] phase entry work

void GameplayHandler::EnterSpinning() {
    engine::SetShown(themesStartImageGO, false);
    themeScrollingCoroutine = StartCoroutine(ScrollThemes(selectedThemeIndex));
}

void GameplayHandler::EnterResultShown() {
    HighlightTheme(selectedThemeIndex);
    themeScrollingCoroutine = StartCoroutine(ShowResult());
}

// Play follows a fixed time after the entrance begins, not the end of the animation, so a missing
// animation or a profile without particles does not hold up the round.
void GameplayHandler::PlayEntrance() {
    if (PerformanceSettings::CurrentProfile().EnableParticles) {
        engine::SetShown(enteranceParticleOne, true);
        engine::SetShown(enteranceParticleTwo, true);
    }
    engine::SetShown(selectedThemeGO, false);
    if (engine::TweenAnimation* animation = enteranceTweenAnimation.Get()) {
        animation->Play();
    }
    themeScrollingCoroutine = StartCoroutine(WaitForEntrance());
}

void GameplayHandler::StartPlay() {
    if (UIManager* hud = UIManager::instance.Get()) {
        engine::SetShown(hud->earlyGameplayPanel, false);
    }
    if (ThirdPersonCamera* camera = thirdPersonCameraScript.Get()) {
        auto& tweens = GetEngine().Module<engine::TweenManager>();
        // Both offsets move over the same second, so position and viewing direction arrive
        // together.
        tweens.To(*camera, camera->offsetVector, playCameraOffset, cameraMoveSeconds);
        tweens.To(*camera, camera->offsetTargetPosition, playCameraLookAt, cameraMoveSeconds);
    }
    if (UIManager* hud = UIManager::instance.Get()) {
        engine::SetShown(hud->playerUI, true);
        engine::SetShown(hud->consistantPanel, true);
    }
    engine::SetShown(timeManagerObject, true);
    engine::SetShown(infinityTutorialImageGO, true);
    SetJoystickEnabled(true);

    // Ends the standstill set at spawning; characters that are gone or have no agent are skipped.
    for (const auto& character : totalPlayersSpawned) {
        if (auto* agent = character ? character->GetComponent<engine::nav::NavAgent>() : nullptr) {
            agent->SetEnabled(true);
        }
    }

    // The picture is found by the theme's value, and the first match wins. If there are fewer
    // pictures than themes, the frame may have none.
    for (size_t index = 0; index < dressThemeTypes.size(); ++index) {
        if (dressThemeTypes[index] == requiredDressThemeType) {
            if (index < viewRequiredThemeImagesGO.size()) {
                engine::SetShown(viewRequiredThemeImagesGO[index], true);
            }
            break;
        }
    }

    if (VIP_ItemsPopup* popup = VIP_ItemsPopup::instance.Get()) {
        popup->StartOrStop(true);
    }
    HoldersContainer::AssignVideo();
    if (InstructionsManager* instructions = InstructionsManager::instance.Get()) {
        instructions->GameplayInstructions(0, true);
    }
}

// The frame and its button are always opposites: one shows while the other hides. The interstitial
// belongs to closing the frame, not to opening it.
void GameplayHandler::ViewAndHideRequiredThemeFrame() {
    if (engine::IsShown(viewRequiredThemeBG)) {
        engine::SetShown(viewRequiredThemeBG, false);
        engine::SetShown(viewRequiredThemeButton, true);
        if (AdsManager* ads = AdsManager::Instance.Get()) {
            ads->ShowInterstitial("GamePlay_ViewRequiredTheme");
        }
    } else {
        engine::SetShown(viewRequiredThemeBG, true);
        engine::SetShown(viewRequiredThemeButton, false);
    }
}

void GameplayHandler::AnimateRedCarpetArrows(bool value) {
    auto& tweens = GetEngine().Module<engine::TweenManager>();
    engine::MeshRenderer* arrows = redCarpetArrowsMaterial.Get();
    if (arrows) {
        // Killed first in both cases: a second call with true would otherwise stack another
        // endless tween on the same material, and a call with false would leave one running on
        // hidden arrows.
        tweens.Kill(arrows->material);
    }
    if (!value) {
        engine::SetShown(redCarpetArrowsGO, false);
        return;
    }
    engine::SetShown(redCarpetArrowsGO, true);
    if (!arrows) {
        return;
    }
    // Each run starts from zero, so a scroll stopped halfway leaves no shift behind. A full turn
    // ends at -1, one whole texture width, where a repeating texture looks the same as at 0 and
    // the restart does not show.
    arrows->material.textureOffset = glm::vec2(0.0f);
    tweens.TextureOffset(arrows->material, glm::vec2(-1.0f, 0.0f), 0.6f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(*arrows);
}

// [SECTION] tickets

void GameplayHandler::OnNotEnoughTickets() {
    // Relies on the order of RoundPhase: the phases after Play must compare greater.
    if (phase > RoundPhase::Play) {
        return; // a round past its play, or leaving, opens no offer
    }
    for (const auto& object : ItemHolder::itemHolderGameObjects) {
        ItemHolder* station = object ? object->GetComponent<ItemHolder>() : nullptr;
        // VIP stations are left as they are; only the ordinary ones close.
        if (station && !station->isVIP) {
            station->SetOpen(false);
        }
    }
    UIManager* hud = UIManager::instance.Get();
    if (!hud || !hud->moreTickesPanel) {
        return;
    }
    engine::SetShown(hud->moreTickesPanel, true);
    engine::SetShown(hud->playerUI, false);
    // Stays at zero until the offer is answered: by the reward in OnYes_MoreTickets or by
    // OnNO_MoreTickets.
    engine::Time::SetTimeScale(0.0f);
}

void GameplayHandler::OnYes_MoreTickets() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        return;
    }
    // The reward may come after the scene has gone, so the callback holds a handle and looks the
    // round up again instead of keeping a bare pointer. Until it runs, the panel stays open and
    // the game paused.
    engine::Handle<GameplayHandler> self(this);
    ads->ShowRewarded(
        [self] {
            GameplayHandler* round = self.Get();
            if (!round || !RewardFits(RoundPhase::Play, "more-tickets")) {
                return;
            }
            engine::Time::SetTimeScale(1.0f);
            // Must come before the player's station is closed below, as it opens every station,
            // that one included.
            round->ReopenStations();
            if (PlayerManager* player = PlayerManager::instance.Get()) {
                player->tickets += ticketsPerVideo;
                player->RefreshTicketsUI();
            }
            // The station the player stands on would otherwise fill again at once.
            if (ItemHolder* standingOn = round->currentItemHolder.Get()) {
                standingOn->SetOpen(false);
            }
            if (UIManager* hud = UIManager::instance.Get()) {
                engine::SetShown(hud->moreTickesPanel, false);
                engine::SetShown(hud->playerUI, true);
            }
        },
        "GamePlay_MoreTickets");
}

void GameplayHandler::OnNO_MoreTickets() {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowInterstitial("GamePlay_NoThanks_MoreTickets");
    }
    UIManager* hud = UIManager::instance.Get();
    if (hud) {
        engine::SetShown(hud->moreTickesPanel, false);
        engine::SetShown(hud->playerUI, true);
    }
    AnimateRedCarpetArrows(true);
    // The HUD button that repeats the offer appears only if GameConstants::MoreTickets allows it.
    if (hud && GameConstants::MoreTickets) {
        engine::SetShown(hud->moreTickectsButton, true);
    }
    // Outside the HUD checks, so the game resumes even when there is no HUD.
    engine::Time::SetTimeScale(1.0f);
}

void GameplayHandler::ReopenStations() {
    // A copy: closing a station may reach code that changes the registry.
    const auto stations = ItemHolder::itemHolderGameObjects;
    for (const auto& object : stations) {
        if (ItemHolder* station = object ? object->GetComponent<ItemHolder>() : nullptr) {
            // Opening comes first and the check for worn pieces second; the other way round, the
            // stations just closed would open again. VIP stations are included here, unlike in
            // OnNotEnoughTickets.
            station->SetOpen(true);
            station->HideEquippedItems(*station);
        }
    }
}
