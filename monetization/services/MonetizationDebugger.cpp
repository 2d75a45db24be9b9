/*
 * Places an invisible button in a screen corner, counts its presses through a GUI handler
 * registered while enabled, and destroys its own object after lifeSeconds.
 */
#include "monetization/services/MonetizationDebugger.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"
#include "monetization/ads/AdConstants.h"

void MonetizationDebugger::Awake() {
    const glm::vec2 screen = GetEngine().Module<engine::ui::Screen>().Size();
    const glm::vec2 size{width * screen.x, height * screen.y};
    // On a 1000 x 800 screen the size is 200 x 200 and the corner (800, 600), so the rectangle
    // ends at (1000, 800).
    const glm::vec2 corner{(1.0f - width) * screen.x, (1.0f - height) * screen.y};
    bottomRight = {corner, corner + size};
}

void MonetizationDebugger::OnEnable() {
    guiHandler = GetEngine().Module<engine::ui::ImmediateGui>().Register([this] { OnGUI(); });
}

void MonetizationDebugger::Start() {
    GetEngine().Destroy(gameObject(), lifeSeconds);
}

void MonetizationDebugger::OnDisable() {
    GetEngine().Module<engine::ui::ImmediateGui>().Unregister(guiHandler);
    guiHandler = 0;
}

void MonetizationDebugger::OnGUI() {
    auto& gui = GetEngine().Module<engine::ui::ImmediateGui>();
    gui.color = transparent;
    if (!gui.Button(bottomRight, "Use Logs")) {
        return;
    }
    // Equality, not "at least", makes only the fifth press call EnableLogs.
    if (++logsCount == pressesToEnable) {
        AdConstants::EnableLogs();
    }
}
