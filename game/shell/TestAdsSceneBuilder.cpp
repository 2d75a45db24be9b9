/*
 * Builds the ads test screen from its JSON data in a fixed order: the ads layer, then the canvas,
 * then the controller, then the buttons that call it. An operation button is tied to its action by
 * name: the data's operation string is looked up in a table of TestAds methods, and the method
 * found becomes the click action. The adapter button takes another route, through
 * RewardedAdAdapter, whose reward event updates a counter of its own.
 */
#include "game/shell/TestAdsSceneBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AdsManagerSetup.h"
#include "monetization/ads/RewardedAdAdapter.h"
#include "monetization/ads/TestAds.h"

#include <functional>
#include <map>
#include <string>

namespace {

using Operation = void (TestAds::*)();

// The keys are the operation strings the scene data may use, so renaming one here means changing
// the data too. The table is built at the first call and shared afterwards.
const std::map<std::string, Operation>& Operations() {
    static const std::map<std::string, Operation> operations{
        {"ShowInterstitial", &TestAds::ShowInterstitial},
        {"ShowRewarded", &TestAds::ShowRewarded},
        {"BannerShow", &TestAds::BannerShow},
        {"BannerHide", &TestAds::BannerHide},
        {"BannerDestroy", &TestAds::BannerDestroy},
        {"MrecShow", &TestAds::MrecShow},
        {"MrecHide", &TestAds::MrecHide},
        {"MrecDestroy", &TestAds::MrecDestroy},
        {"ShowPrivacyPolicy", &TestAds::ShowPrivacyPolicy},
        {"ReloadScene", &TestAds::ReloadScene},
    };
    return operations;
}

// The ads layer as the splash makes it, started as the splash starts it. Once made it survives
// every scene load, so a reload of this screen finds it and makes nothing.
void EnsureAdsLayer(engine::Engine& engine) {
    if (AdsManager::Instance) {
        return;
    }
    const engine::JsonDocument document =
        engine::JsonDocument::Load(shell::ContentFile(engine, adsetup::contentFile));
    AdsManager& ads = adsetup::AddAdsManager(engine, document.Root());
    const bool appOpenAutoShow = document.Root().Bool("showAppOpenOnStart", true);
    // The start goes through Invoke with a zero delay instead of a direct call. The auto-show
    // switch is set before the networks are initialised, and the flag is captured by value because
    // the local may be gone when the lambda runs.
    ads.Invoke(engine::WhileAlive(ads,
                                  [appOpenAutoShow](AdsManager& live) {
                                      live.SetAppOpenAutoShow(appOpenAutoShow);
                                      live.Initialize_AdNetworks();
                                  }),
               0.0f);
}

engine::ui::Button& AddButton(engine::GameObject& parent, const engine::JsonField& look,
                              const engine::JsonField& entry, std::function<void()> onClick) {
    engine::ui::Button& button = uiparts::AddButton(parent, entry.Get("name").String(), look,
                                                    std::move(onClick), entry.Get("text").String());
    // Overwrites the position taken from the shared look, so that buttons with one look don't all
    // land on the same spot.
    button.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition =
        entry.Get("position").Vec2();
    return button;
}

void AddOperationButtons(engine::GameObject& canvas, const engine::JsonField& root, TestAds& controller) {
    const engine::JsonField look = root.Get("buttonLook");
    for (const engine::JsonField& entry : root.Get("buttons").Array()) {
        const auto found = Operations().find(entry.Get("operation").String());
        // An unknown operation is reported against its own data field. The read of found->second
        // further down relies on Fail not coming back here.
        if (found == Operations().end()) {
            entry.Get("operation").Fail("not an operation of the ads test screen");
        }
        AddButton(canvas, look, entry, engine::WhileAlive(controller, found->second));
    }
}

// A rewarded button as the game's rewarded buttons are made: the adapter asks for the video and
// its listener counts the rewards on the button's own line.
void AddAdapterButton(engine::GameObject& canvas, const engine::JsonField& root) {
    const engine::JsonField data = root.Get("adapter");
    engine::ui::Text& counter = uiparts::AddText(canvas, "AdapterCounter", data.Get("counter"));
    const std::string prefix = data.Get("counterPrefix").String();
    engine::GameObject& holder = uiparts::AddPanel(canvas, "RewardedAdAdapter");
    auto& adapter = holder.AddComponent<RewardedAdAdapter>();
    adapter.PlacementName = data.String("PlacementName", TestAdsSceneBuilder::adapterPlacement);
    const engine::Handle<engine::ui::Text> label(&counter);
    // The count lives inside the listener, so it starts at 0 with each build of the scene and has
    // no tie to the controller's RewardCounter. With a prefix of "Got: " the first reward writes
    // "Got: 1" and the second "Got: 2"; until then the label keeps the text from its data. A
    // reward that arrives after the label is gone has no effect.
    adapter.OnRewardComplete.Subscribe([label, prefix, count = 0]() mutable {
        if (engine::ui::Text* live = label.Get()) {
            live->text = prefix + std::to_string(++count);
        }
    });
    AddButton(canvas, root.Get("buttonLook"), data.Get("button"),
              engine::WhileAlive(adapter, &RewardedAdAdapter::CallRewardedAd));
}

} // namespace

void TestAdsSceneBuilder::Build(engine::Engine& engine, engine::Scene&) {
    EnsureAdsLayer(engine);
    const engine::JsonDocument document = engine::JsonDocument::Load(shell::ContentFile(engine, contentFile));
    const engine::JsonField root = document.Root();
    shell::AddCamera(engine, root.Get("camera"));
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "TestAdsCanvas", root);
    uiparts::AddImage(canvas, "Background", root.Get("background"));
    uiparts::AddText(canvas, "Title", root.Get("title"));

    auto& controller = canvas.AddComponent<TestAds>();
    controller.RewardCounter = &uiparts::AddText(canvas, "RewardCounter", root.Get("rewardCounter"));
    AddOperationButtons(canvas, root, controller);
    AddAdapterButton(canvas, root);
    engine::WiringCheck("TestAds", "TestAdsSceneBuilder").Field("RewardCounter", controller.RewardCounter);
}
