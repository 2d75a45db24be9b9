/*
 * Shows or removes the no-internet panel according to connectivity. Scene changes and the polling
 * component both end in Hide, which acts on the panel handle, so repeated reports of the same
 * state neither stack panels nor fail. Visibility picks the trigger: polling is set up in
 * Initialize, the scene subscription in OnEnable.
 */
#include "monetization/services/InternetPanelManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceTemplates.h"
#include "monetization/ads/AdConstants.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/CheckInternetOverTime.h"

void InternetPanelManager::Initialize() {
    initialized = true;
    // With ads removed no polling component is added at all; the scene trigger relies on the same
    // test in Hide.
    if (Visibility == PopupStatus::NeverShow || AdConstants::AdsRemoved()) {
        return;
    }
    if (Visibility == PopupStatus::OnUpdateLoop) {
        auto& polling = gameObject().AddComponent<CheckInternetOverTime>();
        // The callback is kept by another component, so it holds a handle instead of a raw pointer
        // to this one.
        polling.SetCallback([self = engine::Handle<InternetPanelManager>(this)](bool online) {
            if (InternetPanelManager* live = self.Get()) {
                live->Hide(online);
            }
        });
    }
}

void InternetPanelManager::OnEnable() {
    // A subscription id of 0 means none is held, which keeps a repeated enable from subscribing
    // twice.
    if (Visibility != PopupStatus::OnSceneChange || sceneSubscription != 0) {
        return;
    }
    sceneSubscription = GetEngine().Scenes().activeSceneChanged.Subscribe(
        [self = engine::Handle<InternetPanelManager>(this)](engine::Scene& previous, engine::Scene& next) {
            if (InternetPanelManager* live = self.Get()) {
                live->ActiveSceneChanged(previous, next);
            }
        });
}

void InternetPanelManager::OnDisable() {
    if (sceneSubscription != 0) {
        GetEngine().Scenes().activeSceneChanged.Unsubscribe(sceneSubscription);
        sceneSubscription = 0;
    }
}

void InternetPanelManager::ActiveSceneChanged(engine::Scene&, engine::Scene&) {
    Hide(AdConstants::InternetAvailable());
}

void InternetPanelManager::Hide(bool internetStatus) {
    if (internetStatus) {
        if (engine::GameObject* panel = Panel.Get()) {
            GetEngine().Destroy(*panel);
            // Clears the handle at once, so a following offline report can show a new panel
            // however soon the old object is really destroyed.
            Panel.Reset();
        }
        return;
    }
    if (!AdConstants::AdsRemoved() && AdsManager::RemoteSettings().ShowInternetPopup && !Panel) {
        ShowPanel();
    }
}

void InternetPanelManager::ShowPanel() {
    const engine::Prefab* panelTemplate = GetEngine().Module<engine::ResourceTemplates>().Load(resourcePath);
    // Panel stays empty here, so the next offline report tries the load again.
    if (!panelTemplate) {
        engine::Log::Error("Internet panel: no template at \"" + resourcePath + "\"");
        return;
    }
    engine::GameObject& panel = GetEngine().Instantiate(*panelTemplate);
    GetEngine().DontDestroyOnLoad(panel);
    Panel = &panel;
}
