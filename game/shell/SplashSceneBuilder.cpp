#include "game/shell/SplashSceneBuilder.h"

#include "audio/AudioManager.h"
#include "audio/SoundTable.h"
#include "device/PerformanceSettings.h"
#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/AppOpenStandbyBuilder.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingHandler.h"
#include "game/shell/PrivacyPolicyBtn.h"
#include "game/shell/RatingPromptsBuilder.h"
#include "game/shell/ShellSceneParts.h"
#include "game/shell/ShellTemplates.h"
#include "game/shell/SplashHandler.h"
#include "game/shell/SplashLoadingDummy.h"
#include "game/shell/SplashManager.h"
#include "game/ui/UiParts.h"
#include "monetization/ads/AdsManagerSetup.h"

namespace {

// The device profile sits on the app manager's object, so its low-memory handling lasts as
// long as the app does.
void AddGameManager(engine::Engine& engine, const engine::JsonField& data) {
    engine::GameObject& object = engine.CreateGameObject("GameManager");
    auto& manager = object.AddComponent<GameManager>();
    manager.randomSpawnedDress_Hack = data.Bool("randomSpawnedDress_Hack", false);
    manager.itemsPopup_VIP_Hack = data.Bool("itemsPopup_VIP_Hack", false);
    manager.itemsPopupButton_VIP_Hack = data.Bool("itemsPopupButton_VIP_Hack", false);
    object.AddComponent<PerformanceSettings>();
}

// The sound player for the whole run; it keeps itself across scene loads.
void AddAudioManager(engine::Engine& engine) {
    engine.CreateGameObject("AudioManager")
        .AddComponent<AudioManager>(SoundTable::Load(shell::ContentFile(engine, SoundTable::relativePath)));
}

// The canvas is a child of the handler, so that hiding it leaves the handler's routine running.
void AddLoadingHandler(engine::Engine& engine, const engine::JsonField& data) {
    engine::GameObject& object = engine.CreateGameObject("LoadingHandler");
    auto& handler = object.AddComponent<LoadingHandler>();
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "LoadingCanvas", data, &object);
    uiparts::AddImage(canvas, "Background", data.Get("background"));
    auto& frame = uiparts::AddImage(canvas, "BarFrame", data.Get("barFrame"));
    handler.canvasGO = &canvas;
    handler.fillImage = &uiparts::AddFillBar(frame.gameObject(), "BarFill", data.Get("barFill"));
    canvas.SetActive(false);
    engine::WiringCheck("LoadingHandler", "SplashSceneBuilder")
        .Field("canvasGO", handler.canvasGO)
        .Field("fillImage", handler.fillImage);
}

SplashHandler& AddSplashHandler(engine::Engine& engine, const engine::JsonField& data,
                                engine::GameObject& canvas) {
    auto& panel = uiparts::AddImage(canvas, "LoadingPanel", data.Get("loadingPanel"));
    auto& bar = uiparts::AddImage(panel.gameObject(), "LoadingBar", data.Get("loadingBar"));

    auto& splash = engine.CreateGameObject("SplashHandler").AddComponent<SplashHandler>();
    splash.LoadingPanel = &panel.gameObject();
    splash.loadingBarGO = &bar.gameObject();
    splash.LoadingFill = &uiparts::AddFillBar(bar.gameObject(), "LoadingFill", data.Get("loadingFill"));
    splash.loadingDuration = data.Get("loadingDuration").Int();
    splash.sceneName = data.String("sceneName", "");
    bar.gameObject().SetActive(false);
    panel.gameObject().SetActive(false);
    engine::WiringCheck("SplashHandler", "SplashSceneBuilder")
        .Field("LoadingPanel", splash.LoadingPanel)
        .Field("loadingBarGO", splash.loadingBarGO)
        .Field("LoadingFill", splash.LoadingFill);
    return splash;
}

// The policy gate and its callback. The splash handler, bound to the callback's accept event,
// does the one scene load: its bar is the one on screen and it brings up "Gameplay" before the
// callback's own, longer bar would load its scene (the splash is gone by then, and with it the
// callback's routine). The callback therefore draws no bar of its own.
void AddPolicyGate(engine::Engine& engine, const engine::JsonField& data, SplashHandler& loader,
                   bool showAppOpenOnLoad) {
    engine::GameObject& object = engine.CreateGameObject("SplashManager");
    auto& callback = object.AddComponent<SplashLoadingDummy>();
    const engine::JsonField dummy = data.Get("loadingDummy");
    callback.LoadingDuration = dummy.Get("LoadingDuration").Float();
    callback.SceneToLoadIndex = dummy.Get("SceneToLoadIndex").Int();
    if (callback.LoadingDuration <= static_cast<float>(loader.loadingDuration)) {
        dummy.Get("LoadingDuration")
            .Fail("must be longer than splash.loadingDuration, so that the splash handler's load is the only "
                  "one");
    }
    callback.OnAccept.Subscribe(engine::WhileAlive(loader, &SplashHandler::Intialize));

    auto& manager = object.AddComponent<SplashManager>();
    manager.Callback = &callback;
    manager.ShowAppopenOnLoad = showAppOpenOnLoad;
    engine::WiringCheck("SplashManager", "SplashSceneBuilder").Field("Callback", manager.Callback);
}

// A small privacy-policy link in a corner of the splash, there on every launch.
void AddPolicyLink(engine::GameObject& canvas, const engine::JsonField& data) {
    engine::ui::Button& button = uiparts::AddButton(canvas, SplashSceneBuilder::policyLinkName, data, [] {});
    auto& policy = button.gameObject().AddComponent<PrivacyPolicyBtn>();
    button.onClick.Subscribe(engine::WhileAlive(policy, &PrivacyPolicyBtn::VisitWebsite));
}

void AddSplash(engine::Engine& engine, const engine::JsonField& data, bool showAppOpenOnLoad) {
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "SplashCanvas", data);
    uiparts::AddImage(canvas, "Background", data.Get("background"));
    uiparts::AddText(canvas, "Title", data.Get("title"));
    SplashHandler& loader = AddSplashHandler(engine, data, canvas);
    AddPolicyLink(canvas, data.Get("policyLink"));
    AddPolicyGate(engine, data, loader, showAppOpenOnLoad);
}

} // namespace

void SplashSceneBuilder::Build(engine::Engine& engine, engine::Scene&) {
    const engine::JsonDocument document = engine::JsonDocument::Load(shell::ContentFile(engine, contentFile));
    const engine::JsonField root = document.Root();
    shell::AddCamera(engine, root.Get("camera"));
    AddGameManager(engine, root.Get("gameManager"));
    AddAudioManager(engine);
    shell::AddRatingPrompts(engine, root);
    AddLoadingHandler(engine, root.Get("loadingCanvas"));
    // The ads layer's object; the policy gate starts it.
    const engine::JsonDocument ads =
        engine::JsonDocument::Load(shell::ContentFile(engine, adsetup::contentFile));
    adsetup::AddAdsManager(engine, ads.Root());
    shelltemplates::Register(engine);
    AddSplash(engine, root.Get("splash"), ads.Root().Bool("showAppOpenOnStart", true));
    shell::AddAppOpenStandby(engine, root.Get("appOpenStandby"));
}
