#include "monetization/services/FakeRating.h"

#include "engine/Engine.h"

void FakeRating::Awake() {
    if (FakeRating* older = instance.Get(); older && older != this) {
        GetEngine().Destroy(*older);
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(gameObject());
}

int FakeRating::onetime() const {
    return GetEngine().Prefs().GetInt(ratedKey, 0);
}

void FakeRating::ShowFakeRatingPanel() {
    if (onetime() != 0) {
        return;
    }
    if (engine::GameObject* popup = Popup.Get()) {
        popup->SetActive(true);
    }
}
