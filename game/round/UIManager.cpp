/*
 * Runs the round's HUD: it sets up the theme display, face and banner at the start, answers the
 * buttons and opens the panels that pause the game. A pause is a time scale of zero, so the
 * panels' coroutines advance on unscaled time, and finishing or declining them sets the scale back
 * to one. Callbacks of rewarded videos first ask GameplayHandler whether the reward still fits the
 * play phase, and only then change the round.
 */
#include "game/round/UIManager.h"

#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "game/round/GameplayHandler.h"
#include "game/round/PlayerManager.h"
#include "game/round/TimeManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingHandler.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/FakeRating.h"

namespace {

constexpr std::int32_t tutorialThemeIndex = 8;

void SetFill(const engine::Handle<engine::ui::Image>& image, float amount) {
    if (engine::ui::Image* live = image.Get()) {
        live->SetFillAmount(amount);
    }
}

void PlayButtonClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySFXOneShot(ClipType::ButtonClick);
    }
}

void ChangeScene(const std::string& sceneName, int barSeconds) {
    if (LoadingHandler* loading = LoadingHandler::instance.Get()) {
        loading->ChangeScene(sceneName, barSeconds);
    }
}

} // namespace

void UIManager::Awake() {
    instance = this;
}

void UIManager::Start() {
    const GameplayHandler* handler = GameplayHandler::instance.Get();
    // Without the orchestrator there is no theme to show, and the face, banner and rating steps
    // below are skipped too.
    if (!handler) {
        return;
    }
    const GameData& data = GameData::Instance();
    // The orchestrator has just consumed the saved theme index, so the round's is one below it.
    const std::int32_t iconIndex = data.isTutorial ? tutorialThemeIndex : data.currentThemeIndex - 1;
    UpdateDisplayerRequiredDress(handler->requiredDressThemeType, iconIndex);
    ApplySavedFace();
    ShowBannerAfresh();
    if (!data.isTutorial && data.levelCompleted == 0) {
        if (FakeRating* rating = FakeRating::instance.Get()) {
            rating->ShowFakeRatingPanel();
        }
    }
}

void UIManager::ShowBannerAfresh() const {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        return;
    }
    // An existing banner is destroyed before the new request, so the round does not carry on with
    // the one from before.
    if (ads->BannerStatus) {
        ads->DestroyBanner();
    }
    ads->ShowBanner();
}

void UIManager::UpdateDisplayerRequiredDress(DressThemeType dressThemeType, std::int32_t textIndex) {
    if (engine::ui::Text* text = requiredDressThemeText.Get()) {
        text->text = ToString(dressThemeType);
    }
    // Hiding every icon first leaves at most one visible, whatever an earlier call had shown.
    for (const auto& icon : requiredDressThemeIcons) {
        engine::SetShown(icon, false);
    }
    // Start passes -1 when the saved theme index is 0; such an index shows no icon, while the
    // theme's name is still written.
    if (textIndex >= 0 && textIndex < static_cast<std::int32_t>(requiredDressThemeIcons.size())) {
        engine::SetShown(requiredDressThemeIcons[textIndex], true);
    }
}

// [SECTION] restart and home

void UIManager::OnClickRestartButton() {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowInterstitial("GamePlay_RestartGamePlay");
    }
    ChangeScene("Gameplay", restartBarSeconds);
    PlayButtonClick();
}

void UIManager::OnClick_HomeButton() {
    if (GameManager* manager = GameManager::instance.Get()) {
        // Set before the scene change is requested, so the flag is already in place when the main
        // menu loads.
        manager->fromGameplay = true;
    }
    ChangeScene("MainMenu", homeBarSeconds);
    PlayButtonClick();
}

// [SECTION] loading-ad panel

void UIManager::ShowAdPanel() {
    if (const GameplayHandler* round = GameplayHandler::instance.Get(); round && round->IsOver()) {
        return;
    }
    engine::Time::SetTimeScale(0.0f);
    engine::SetShown(loadingAdsPanel, true);
    StartCoroutine(LoadingAdRoutine());
}

// Scaled frame time would be 0 during the pause and the loop would never end. The interstitial is
// requested once the bar passes 0.75, about 1.1 s into the 1.5 s. Because the check follows the
// step, a long frame that jumps from 0.5 past 1 still requests it. The bar then runs to its end
// without waiting for the ad.
engine::Routine UIManager::LoadingAdRoutine() {
    float fill = 0.0f;
    bool requested = false;
    while (fill < 1.0f) {
        fill += engine::Time::unscaledDeltaTime() / adPanelSeconds;
        SetFill(adFill, fill);
        if (!requested && fill > adRequestFill) {
            requested = true;
            if (AdsManager* ads = AdsManager::Instance.Get()) {
                ads->ShowInterstitial("GamePlay_InGameAd");
            }
        }
        co_await engine::NextFrame();
    }
    engine::SetShown(loadingAdsPanel, false);
    engine::Time::SetTimeScale(1.0f);
}

// [SECTION] time-over panel

void UIManager::OnTimeOverPanel() {
    if (const GameplayHandler* round = GameplayHandler::instance.Get();
        round && round->Phase() != RoundPhase::Play) {
        return; // the offer belongs to play; a leaving round opens nothing
    }
    engine::Time::SetTimeScale(0.0f);
    engine::SetShown(timeOverPanel, true);
    // The handle is kept so that either answer can stop the countdown.
    timeOverRoutine = StartCoroutine(TimeOverCountdown());
}

// The bar empties as the offer is used up: after 3.5 of the 7 seconds `used` is 0.5 and the image
// is half full.
engine::Routine UIManager::TimeOverCountdown() {
    float used = 0.0f;
    while (used < 1.0f) {
        used += engine::Time::unscaledDeltaTime() / timeOverOfferSeconds;
        SetFill(timeOverFillImage, 1.0f - used);
        co_await engine::NextFrame();
    }
    OnClickTime_NoThanks();
}

void UIManager::OnClickTime_NoThanks() {
    StopCoroutine(timeOverRoutine);
    // The scale is restored before the podium is set up, so the podium does not begin in a paused
    // game.
    engine::Time::SetTimeScale(1.0f);
    engine::SetShown(timeOverPanel, false);
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        round->SetupPodium();
    }
}

void UIManager::OnClickTime_Yes() {
    AdsManager* ads = AdsManager::Instance.Get();
    // These checks come before the countdown is stopped, so a press that cannot lead to a video
    // leaves the offer running.
    if (!ads || !ads->HasRewarded() || !AdConstants::InternetAvailable()) {
        return;
    }
    // Left running, the countdown could expire behind the video and send the round to the podium.
    StopCoroutine(timeOverRoutine);
    ads->ShowRewarded(engine::WhileAlive(*this, &UIManager::OnMoreSecondsRewarded),
                      "GamePlay_GetMoreSeconds");
}

void UIManager::OnMoreSecondsRewarded() {
    if (!GameplayHandler::RewardFits(RoundPhase::Play, "more-seconds")) {
        return;
    }
    // The timer counts scaled time, so with the scale still at zero the new 30 seconds would never
    // go down.
    engine::Time::SetTimeScale(1.0f);
    engine::SetShown(timeOverPanel, false);
    const GameplayHandler* round = GameplayHandler::instance.Get();
    if (TimeManager* timer = round ? round->timeManager.Get() : nullptr) {
        timer->GiveSecondChance();
    }
}

// [SECTION] more-tickets button

void UIManager::OnClick_MoreTickets() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        return;
    }
    ads->ShowRewarded(engine::WhileAlive(*this, &UIManager::OnMoreTicketsButtonRewarded),
                      "GamePlay_MoreTicketsButton");
}

void UIManager::OnMoreTicketsButtonRewarded() {
    if (!GameplayHandler::RewardFits(RoundPhase::Play, "more-tickets button")) {
        return;
    }
    engine::Time::SetTimeScale(1.0f);
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        round->ReopenStations();
        round->AnimateRedCarpetArrows(false);
    }
    if (PlayerManager* player = PlayerManager::instance.Get()) {
        // The tickets are added to those the player still has, and the display is refreshed only
        // after the sum is stored.
        player->tickets += GameplayHandler::ticketsPerVideo;
        player->RefreshTicketsUI();
    }
    // Hidden here rather than at the press, so a press that brings no reward leaves the button on
    // the HUD.
    engine::SetShown(moreTickectsButton, false);
}
