/*
 * Presses the retry button of the no-internet panel at intervals for as long as the panel is
 * found. Update() restarts the wait when a different panel instance turns up.
 */
#include "game/bot/NoInternetBot.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/shell/ShellTemplates.h"
#include "monetization/services/NoInternetPanel.h"

void NoInternetBot::Update() {
    NoInternetPanel* panel = GetEngine().FindObjectOfTypeCached<NoInternetPanel>();
    if (!panel) {
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (panelSeen.Get() != panel) {
        panelSeen = panel;
        lastTryAt = now;
        return;
    }
    if (now - lastTryAt < retrySeconds) {
        return;
    }
    // Set before the search, so a click that is not queued waits a full interval too. With 3
    // seconds, a panel met at 10.0 is first tried at 13.0.
    lastTryAt = now;
    for (engine::ui::Button* button : panel->gameObject().GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().name == shelltemplates::retryButtonName &&
            engine::ui::QueueClick(GetEngine(), *button)) {
            ++retries;
            engine::Log::Report("bot: no internet panel up; retry " + std::to_string(retries));
        }
    }
}
