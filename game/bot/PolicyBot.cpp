#include "game/bot/PolicyBot.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/SplashPolicyPanel.h"

void PolicyBot::Update() {
    SplashPolicyPanel* panel = GetEngine().FindObjectOfType<SplashPolicyPanel>();
    if (!panel) {
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (panelSeen.Get() != panel) {
        panelSeen = panel;
        seenAt = now;
        answered = false;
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
    engine::Log::Info("bot: policy panel shows \"" + title + "\"; accepting");
    if (options.openPolicyFirst && panel.m_PolicyBtn) {
        panel.m_PolicyBtn->Click();
    }
    if (panel.m_AcceptBtn && panel.m_AcceptBtn->Click()) {
        answered = true;
        ++accepted;
    }
}
