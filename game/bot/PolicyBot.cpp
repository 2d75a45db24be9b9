/*
 * Accepts the privacy-policy panel once per panel instance, after a reading wait in real time.
 * Update() tracks the panel and the wait, and Answer() reads the title for the log and queues the
 * clicks, spread over several frames if the policy is opened first.
 */
#include "game/bot/PolicyBot.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/SplashPolicyPanel.h"
#include "monetization/services/NoInternetPanel.h"

void PolicyBot::Update() {
    SplashPolicyPanel* panel = GetEngine().FindObjectOfTypeCached<SplashPolicyPanel>();
    // A player cannot reach the panel while the no-internet panel covers it.
    if (!panel || GetEngine().FindObjectOfTypeCached<NoInternetPanel>()) {
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // A new instance restarts the wait and clears both flags, so it is answered afresh.
    if (panelSeen.Get() != panel) {
        panelSeen = panel;
        seenAt = now;
        answered = false;
        policyOpened = false;
        return;
    }
    if (!answered && now - seenAt >= options.readSeconds) {
        Answer(*panel);
    }
}

void PolicyBot::Answer(SplashPolicyPanel& panel) {
    std::string title;
    for (const engine::ui::Text* text : panel.gameObject().GetComponentsInChildren<engine::ui::Text>()) {
        if (text->gameObject().name == "Title") {
            title = text->text;
        }
    }
    if (options.openPolicyFirst && panel.m_PolicyBtn && !policyOpened) {
        // Stays false when the click is refused, so the policy button is tried again next frame
        // before accepting.
        policyOpened = engine::ui::QueueClick(GetEngine(), *panel.m_PolicyBtn);
        engine::Log::Report("bot: policy panel shows \"" + title + "\"; opening the policy");
        return; // accepts on a later frame, after the press went through
    }
    if (panel.m_AcceptBtn && engine::ui::QueueClick(GetEngine(), *panel.m_AcceptBtn)) {
        // Set only after a queued click; it then keeps Update() from accepting the same panel
        // twice.
        answered = true;
        ++accepted;
        engine::Log::Report("bot: policy panel shows \"" + title + "\"; accepting");
    }
}
