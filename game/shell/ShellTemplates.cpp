#include "game/shell/ShellTemplates.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/ResourceTemplates.h"
#include "engine/WiringCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ShellSceneParts.h"
#include "game/shell/SplashManager.h"
#include "game/shell/SplashPolicyPanel.h"
#include "game/ui/UiParts.h"
#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/NoInternetPanel.h"

namespace shelltemplates {
namespace {

// The template's root becomes a screen canvas over everything below its sorting order, with a
// backdrop that takes the touches meant for what it covers.
engine::GameObject& MakeCanvasWithPopup(engine::GameObject& root, const engine::JsonField& data) {
    root.AddComponent<engine::ui::Canvas>().sortingOrder = data.Int("sortingOrder", 0);
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    uiparts::AddImage(root, "Backdrop", data.Get("backdrop"));
    engine::GameObject& popup = uiparts::AddImage(root, "Popup", data.Get("popup")).gameObject();
    uiparts::AddText(popup, "Title", data.Get("title"));
    uiparts::AddText(popup, "Message", data.Get("message"));
    return popup;
}

void BuildPolicyPanel(engine::GameObject& root, const engine::JsonField& data) {
    engine::GameObject& popup = MakeCanvasWithPopup(root, data);
    auto& panel = root.AddComponent<SplashPolicyPanel>();
    // The listeners come from whoever shows the panel (SplashPolicyPanel::SetListeners).
    panel.m_PolicyBtn = &uiparts::AddButton(popup, policyButtonName, data.Get("policyButton"), [] {});
    panel.m_AcceptBtn = &uiparts::AddButton(popup, acceptButtonName, data.Get("acceptButton"), [] {});
    engine::WiringCheck("SplashPolicyPanel", "ShellTemplates")
        .Field("m_AcceptBtn", panel.m_AcceptBtn)
        .Field("m_PolicyBtn", panel.m_PolicyBtn);
}

void BuildInternetPanel(engine::GameObject& root, const engine::JsonField& data) {
    engine::GameObject& popup = MakeCanvasWithPopup(root, data);
    auto& panel = root.AddComponent<NoInternetPanel>();
    panel.PauseTimeScale = data.Bool("PauseTimeScale", true);
    panel.MuteAudioListner = data.Bool("MuteAudioListner", true);
    uiparts::AddButton(popup, retryButtonName, data.Get("retryButton"),
                       engine::WhileAlive(panel, &NoInternetPanel::Panel_RetryBtn));
}

} // namespace

void Register(engine::Engine& engine) {
    const engine::JsonDocument document = engine::JsonDocument::Load(shell::ContentFile(engine, contentFile));
    // Both sections are looked up now, so a file without them is refused when the splash is
    // built, not when a panel opens. A field keeps its document alive.
    const engine::JsonField policy = document.Root().Get("policyPanel");
    const engine::JsonField internet = document.Root().Get("internetPanel");
    auto& templates = engine.Module<engine::ResourceTemplates>();
    templates.Register(SplashManager::policyPanelPath,
                       engine::Prefab{"PolicyPanel (Landscape)", [policy](engine::GameObject& root) {
                                          BuildPolicyPanel(root, policy);
                                      }});
    templates.Register(InternetPanelManager::internetPanelPath,
                       engine::Prefab{"InternetPanel", [internet](engine::GameObject& root) {
                                          BuildInternetPanel(root, internet);
                                      }});
}

} // namespace shelltemplates
