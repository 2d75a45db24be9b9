#pragma once
// The game's own star popup, shown once per installation: the player taps a star, then submits.
// The choice is stored and reported; four or five stars go on to the store's review flow
// (AppRating), fewer go nowhere. It lives on an object that survives scene loads; a newer
// FakeRating replaces an older one (the older component is destroyed, its object stays).
//
// The popup is modal: it is drawn above the round on a full-screen backdrop that takes every
// press, and the round stands still (time scale 0) until it is submitted, when the time scale it
// found is restored.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <cstdint>
#include <vector>

namespace engine::ui {
class Button;
}

class FakeRating : public engine::Component {
public:
    // Preference keys: 1 once the popup was answered (it then never shows again); the stars given.
    static constexpr const char* ratedKey = "IsRated";
    static constexpr const char* ratingKey = "Rating";
    // More stars than this are a good rating, sent on to the store.
    static constexpr std::int32_t goodRatingAbove = 3;

    static inline engine::Handle<FakeRating> instance;

    engine::Handle<engine::GameObject> Popup;              // the star popup
    std::vector<engine::Handle<engine::GameObject>> stars; // the filled-star images, in order
    engine::Handle<engine::ui::Button> Submit;
    std::int32_t StarsCount = 0; // the stars chosen, 0 until a star is tapped

    // Shows the popup unless it was answered, and holds the round while it is up.
    void ShowFakeRatingPanel();
    // A star button's handler: shows the first `count` stars, hides the rest, shows Submit.
    void Rate(std::int32_t count);
    void OnSubmitFakeRating();

    // The stored "IsRated" value; absent reads 0.
    [[nodiscard]] int onetime() const;
    void onetime(int value);

    [[nodiscard]] bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void ReleaseRound();

    bool holdingRound = false;
    float timeScaleFound = 1.0f;
};
