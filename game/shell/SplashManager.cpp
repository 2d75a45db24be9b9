/*
 * Gates the splash on the privacy policy. If it was accepted earlier, start-up goes straight to
 * the ads and the callback; otherwise a panel is created from a template and its accept button
 * leads to the same hand-over.
 */
#include "game/shell/SplashManager.h"

#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/Log.h"
#include "engine/ResourceTemplates.h"
#include "game/shell/SplashCallback.h"
#include "game/shell/SplashPolicyPanel.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/MonetizationDebugger.h"

void SplashManager::Start() {
    if (AdConstants::PolicyAccepted()) {
        OnPolicyAccepted();
        return;
    }
    ShowPolicyPanel();
    GetEngine().CreateGameObject(MonetizationDebugger::objectName).AddComponent<MonetizationDebugger>();
}

// A missing template is logged and leaves PolicyPanel unassigned, so no accept button appears.
void SplashManager::ShowPolicyPanel() {
    const engine::Prefab* panelTemplate = GetEngine().Module<engine::ResourceTemplates>().Load(resourcePath);
    if (!panelTemplate) {
        engine::Log::Error("Splash: no template at \"" + resourcePath + "\"");
        return;
    }
    engine::GameObject& panel = GetEngine().Instantiate(*panelTemplate);
    PolicyPanel = &panel;
    if (auto* policy = panel.GetComponent<SplashPolicyPanel>()) {
        // The listeners are bound to this component's lifetime, since the panel is a separate
        // object.
        policy->SetListeners(engine::WhileAlive(*this, &SplashManager::Accept),
                             engine::WhileAlive(*this, &SplashManager::VisitWebsite));
    }
}

void SplashManager::Accept() {
    OnPolicyAccepted();
    AdConstants::AcceptPolicy();
    if (PolicyPanel) {
        PolicyPanel->SetActive(false);
    }
}

void SplashManager::VisitWebsite() {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->VisitPrivacyPolicy();
    }
}

void SplashManager::OnPolicyAccepted() {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        // The auto-show choice is handed over before the ad networks start initializing.
        ads->SetAppOpenAutoShow(ShowAppopenOnLoad);
        ads->Initialize_AdNetworks();
    }
    // The callback runs even when there is no ads facade, so loading does not depend on ads.
    if (Callback) {
        Callback->OnPolicyAccepted();
    }
}
