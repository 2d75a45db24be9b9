#pragma once
// What the stand-in ad networks show, drawn as real ads look: banner strips at their positions
// (a collapsible one with its chevron), the 300×250 medium rectangle, and a full-screen
// interstitial, rewarded video or app-open ad with its countdown and a close button. The close
// button appears when the ad allows it (a rewarded video shows it from the start; closed before
// its end it earns nothing). While a full-screen ad covers the game a press only reaches the ad.
// In screen pixels with y up, like the other screen layers; presses come y down.

#include "frontend/ui/UiFrame.h"

#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace frontend {

class AdOverlay {
public:
    static void Collect(engine::Engine& engine, glm::vec2 viewport, UiLayer& layer);
    // A press at `point` (y down) while a full-screen ad shows: closes it when the point is on
    // its close button. True when an ad took the press, so nothing else must see it.
    static bool Press(engine::Engine& engine, glm::vec2 point, glm::vec2 viewport);
};

} // namespace frontend
