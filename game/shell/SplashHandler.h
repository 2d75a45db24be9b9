#pragma once
// The splash's loader: on request it shows the splash's loading bar and brings up "Gameplay"
// behind it, letting the scene activate once the bar has filled.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Image;
}
} // namespace engine

class SplashHandler : public engine::Component {
public:
    static constexpr const char* gameplayScene = "Gameplay";

    engine::Handle<engine::GameObject> LoadingPanel;
    engine::Handle<engine::GameObject> loadingBarGO; // the bar's container
    engine::Handle<engine::ui::Image> LoadingFill;   // the bar
    std::int32_t loadingDuration = 0;                // seconds of game time for the bar to fill
    std::string sceneName;                           // not read: the splash always loads "Gameplay"

    // Starts the loading. Bound to the splash's accept event; nothing in code calls it.
    void Intialize();

private:
    engine::Routine LoadGameplay();
};
