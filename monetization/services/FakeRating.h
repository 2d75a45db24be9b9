#pragma once
// The game's own star popup, shown once per installation. It lives on an object that survives
// scene loads; a newer FakeRating replaces an older one (the older component is destroyed, its
// object stays).
//
// Early version: it shows the popup at the HUD's request unless it was answered before. The star
// buttons, the submit button and the report of the choice come with the rating prompts.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class FakeRating : public engine::Component {
public:
    // Preference key: 1 once the popup was answered; it then never shows again.
    static constexpr const char* ratedKey = "IsRated";

    static inline engine::Handle<FakeRating> instance;

    engine::Handle<engine::GameObject> Popup; // the star popup

    // Shows the popup unless it was answered.
    void ShowFakeRatingPanel();

    // The stored "IsRated" value; absent reads 0.
    [[nodiscard]] int onetime() const;

protected:
    void Awake() override;
};
