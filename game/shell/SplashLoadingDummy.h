#pragma once
// The splash's callback: once the policy is accepted it raises OnAccept (the game binds its
// splash loader there), fills LoadingBar over LoadingDuration seconds of game time, one step a
// frame, and then loads the scene with build index SceneToLoadIndex in place of the splash.
// The bar's last value can be slightly above 1.

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/shell/SplashCallback.h"

#include <cstdint>

namespace engine::ui {
class Image;
}

class SplashLoadingDummy : public SplashCallback {
public:
    engine::Handle<engine::ui::Image> LoadingBar;
    float LoadingDuration = 7.0f; // seconds of game time for the bar to fill
    std::int32_t SceneToLoadIndex = 0;
    engine::Event<> OnAccept; // raised when loading starts

    void OnPolicyAccepted() override;

private:
    engine::Routine Loading();
    void LoadSceneToLoad();
};
