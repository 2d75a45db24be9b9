/*
 * Hands the caller's two actions to the panel's buttons, skipping a button whose handle is empty.
 */
#include "game/shell/SplashPolicyPanel.h"

#include "engine/ui/Button.h"

void SplashPolicyPanel::SetListeners(std::function<void()> onAccept, std::function<void()> onVisit) {
    if (m_AcceptBtn) {
        m_AcceptBtn->onClick.Subscribe(std::move(onAccept));
    }
    if (m_PolicyBtn) {
        m_PolicyBtn->onClick.Subscribe(std::move(onVisit));
    }
}
