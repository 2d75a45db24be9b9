/*
 * Runs the star popup from display to submission. Showing it stops game time, tapping a star
 * records a count and reveals Submit, and submitting stores the answer, restores time and may
 * start AppRating. The stored "IsRated" value gates later showings, while holdingRound pairs each
 * stop of the clock with one release.
 */
#include "monetization/services/FakeRating.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/AppRating.h"

#include <string>

void FakeRating::Awake() {
    if (FakeRating* older = instance.Get(); older && older != this) {
        GetEngine().Destroy(*older);
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(gameObject());
}

void FakeRating::Start() {
    StarsCount = 0;
    if (engine::ui::Button* submit = Submit.Get()) {
        submit->gameObject().SetActive(false);
        // WhileAlive ties the handler to this component, because the button can outlive it.
        submit->onClick.Subscribe(engine::WhileAlive(*this, &FakeRating::OnSubmitFakeRating));
    }
}

int FakeRating::onetime() const {
    return GetEngine().Prefs().GetInt(ratedKey, 0);
}

void FakeRating::onetime(int value) {
    GetEngine().Prefs().SetInt(ratedKey, value);
}

bool FakeRating::IsShown() const {
    const engine::GameObject* popup = Popup.Get();
    return popup && popup->activeInHierarchy();
}

void FakeRating::ShowFakeRatingPanel() {
    if (onetime() != 0 || IsShown()) {
        return;
    }
    engine::GameObject* popup = Popup.Get();
    if (!popup) {
        return;
    }
    popup->SetActive(true);
    // If the popup was hidden without a submit, the round is still held; reading the time scale
    // again would then save 0 and ReleaseRound would restore a stopped game.
    if (!holdingRound) {
        holdingRound = true;
        timeScaleFound = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
    }
}

void FakeRating::Rate(std::int32_t count) {
    for (size_t index = 0; index < stars.size(); ++index) {
        // With count 3, indices 0, 1 and 2 are shown and the rest hidden, so a lower second choice
        // also clears stars.
        engine::SetShown(stars[index], static_cast<std::int32_t>(index) < count);
    }
    StarsCount = count;
    if (engine::ui::Button* submit = Submit.Get()) {
        submit->gameObject().SetActive(true);
    }
}

void FakeRating::OnSubmitFakeRating() {
    onetime(1);
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Rate", std::to_string(StarsCount)});
    engine::PrefsStore& prefs = GetEngine().Prefs();
    prefs.SetInt(ratingKey, StarsCount);
    engine::SetShown(Popup, false);
    // Time runs again before the store flow is started, whatever the rating.
    ReleaseRound();
    if (prefs.GetInt(ratingKey, 0) > goodRatingAbove) {
        engine::Log::Error("Rate Original");
        if (AppRating* rating = AppRating::instance.Get()) {
            rating->RateAndReview();
        }
    }
}

void FakeRating::ReleaseRound() {
    if (holdingRound) {
        holdingRound = false;
        engine::Time::SetTimeScale(timeScaleFound);
    }
}
