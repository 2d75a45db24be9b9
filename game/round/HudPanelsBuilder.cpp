/*
 * Builds the round's timer, ticket count, HUD buttons, popups and in-game ad object, and stores
 * handles to them on the components that drive them. Build loads the content once and passes each
 * helper its section, together with the UIManager and GameplayHandler that receive the results.
 * Controls of ordinary play go on the player panel, the timer's text on the always-visible panel,
 * and the popups directly on the HUD canvas. Panels and the more-tickets button start hidden, so
 * what is stored on the UIManager is the way to bring them up later.
 */
#include "game/round/HudPanelsBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/round/GameplayHandler.h"
#include "game/round/PlayerManager.h"
#include "game/round/TimeManager.h"
#include "game/round/UIManager.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"
#include "monetization/ads/InGameAd.h"

#include <functional>
#include <optional>
#include <string>

namespace {

using uiparts::AddPicture;

// A button labelled `text`, or the layout's own "text" when `text` is empty; no label when
// both are empty.
engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, std::function<void()> onClick,
                              const std::string& text = {}) {
    // A caller's text wins over the layout's: "Yes" passed in is used even when the layout has a
    // "text" of its own.
    const std::string label = text.empty() ? data.String("text", "") : text;
    return uiparts::AddButton(parent, name, data, std::move(onClick),
                              label.empty() ? std::nullopt : std::optional<std::string>(label));
}

// Binds a button to an operation, safe once the scene is gone.
struct Popup {
    engine::GameObject& backdrop; // the popup as a whole: shown and hidden
    engine::GameObject& window;   // where its controls go
};

// A full-screen backdrop with a window, a title and a message, hidden.
Popup AddPopup(engine::GameObject& canvas, const std::string& name, const engine::JsonField& layout,
               const engine::JsonField& words) {
    // The window is a child of the backdrop and the texts are children of the window, so switching
    // the backdrop alone shows or hides the whole popup.
    engine::GameObject& backdrop = uiparts::AddImage(canvas, name, layout.Get("backdrop")).gameObject();
    engine::GameObject& window = AddPicture(backdrop, "Window", layout.Get("window")).gameObject();
    uiparts::AddText(window, "Title", layout.Get("title")).text = words.Get("title").String();
    uiparts::AddText(window, "Message", layout.Get("message")).text = words.Get("message").String();
    // Hidden last, but callers can still add buttons and bars to the window afterwards; they stay
    // out of sight with it.
    backdrop.SetActive(false);
    return {backdrop, window};
}

// Needs the handler's timer object and the HUD's always-visible panel to exist already. The
// component goes on the first and its text on the second, so the time stays readable when other
// panels are hidden.
void AddTimer(const engine::JsonField& data, UIManager& hud, GameplayHandler& handler) {
    engine::GameObject* timerObject = handler.timeManagerObject.Get();
    engine::GameObject* panel = hud.consistantPanel.Get();
    if (!timerObject || !panel) {
        data.Fail("the round has no timer object or no always-visible HUD panel to put the timer on");
    }
    const engine::JsonField seconds = data.Get("startingSeconds");
    // Zero is refused as well as negative numbers, since a round starting at 0 would have no time
    // to play: 0.5 passes, 0 and -5 fail.
    if (seconds.Float() <= 0.0f) {
        seconds.Fail("the round's starting time must be more than 0 seconds");
    }
    auto& timer = timerObject->AddComponent<TimeManager>();
    // The time and the text are set in the same call that adds the component, before the handler
    // is given the timer.
    timer.timeRemaining = seconds.Float();
    timer.timeText = &uiparts::AddText(*panel, "TimeText", data.Get("text"));
    handler.timeManager = &timer;
    engine::WiringCheck("TimeManager", "HudPanelsBuilder").Field("timeText", timer.timeText);
}

// Builds the icon and the count on the player panel even when there is no player; only the link to
// a PlayerManager depends on one being found.
void AddTickets(const engine::JsonField& data, engine::GameObject& playerUI, GameplayHandler& handler) {
    AddPicture(playerUI, "TicketIcon", data.Get("icon")).raycastTarget = false;
    engine::ui::Text& text = uiparts::AddText(playerUI, "TicketsText", data.Get("text"));
    engine::GameObject* player = handler.playerObject.Get();
    PlayerManager* manager = player ? player->GetComponent<PlayerManager>() : nullptr;
    if (manager) {
        manager->ticketsText = &text;
        // Refreshed right after the text is linked, so the count on screen is the manager's own
        // from the start rather than the layout's placeholder.
        manager->RefreshTicketsUI();
    }
    // With no manager an empty handle is passed, so a missing player reaches the check as an unset
    // field instead of being skipped.
    engine::WiringCheck("PlayerManager", "HudPanelsBuilder")
        .Field("ticketsText", manager ? manager->ticketsText : engine::Handle<engine::ui::Text>());
}

// Both answers go to the GameplayHandler, unlike the time-over popup, whose answers go to the
// UIManager. The "yes" label comes from this panel's own words, while "no" uses whatever text the
// shared layout gives it.
void AddMoreTicketsPanel(const engine::JsonField& root, engine::GameObject& canvas, UIManager& hud,
                         GameplayHandler& handler) {
    const engine::JsonField layout = root.Get("popup");
    const engine::JsonField words = root.Get("moreTicketsPanel");
    const Popup popup = AddPopup(canvas, "MoreTicketsPanel", layout, words);
    AddButton(popup.window, "YesButton", layout.Get("yesButton"),
              engine::WhileAlive(handler, &GameplayHandler::OnYes_MoreTickets), words.Get("yes").String());
    AddButton(popup.window, "NoButton", layout.Get("noButton"),
              engine::WhileAlive(handler, &GameplayHandler::OnNO_MoreTickets));
    // The backdrop is stored, not the window, so the HUD switches the popup as a whole.
    hud.moreTickesPanel = &popup.backdrop;
}

// Uses the same "popup" layout as the more-tickets panel, so moving a button there moves it in
// both. The bar is this panel's own and is described next to its words.
void AddTimeOverPanel(const engine::JsonField& root, engine::GameObject& canvas, UIManager& hud) {
    const engine::JsonField layout = root.Get("popup");
    const engine::JsonField words = root.Get("timeOverPanel");
    const Popup popup = AddPopup(canvas, "TimeOverPanel", layout, words);
    engine::ui::Image& frame = uiparts::AddImage(popup.window, "BarFrame", words.Get("barFrame"));
    // The fill is a child of its frame, so it is placed relative to the frame and moves with it;
    // the HUD keeps the fill itself, the part that changes.
    hud.timeOverFillImage = &uiparts::AddFillBar(frame.gameObject(), "BarFill", words.Get("barFill"));
    AddButton(popup.window, "YesButton", layout.Get("yesButton"),
              engine::WhileAlive(hud, &UIManager::OnClickTime_Yes), words.Get("yes").String());
    AddButton(popup.window, "NoButton", layout.Get("noButton"),
              engine::WhileAlive(hud, &UIManager::OnClickTime_NoThanks));
    hud.timeOverPanel = &popup.backdrop;
}

// Made without AddPopup because it has no window and no buttons: the backdrop is the panel, and
// the player has nothing to answer while it is up.
void AddLoadingAdsPanel(const engine::JsonField& data, engine::GameObject& canvas, UIManager& hud) {
    engine::GameObject& panel =
        uiparts::AddImage(canvas, "LoadingAdsPanel", data.Get("backdrop")).gameObject();
    uiparts::AddText(panel, "Message", data.Get("text"));
    engine::ui::Image& frame = uiparts::AddImage(panel, "BarFrame", data.Get("barFrame"));
    hud.adFill = &uiparts::AddFillBar(frame.gameObject(), "BarFill", data.Get("barFill"));
    panel.SetActive(false);
    hud.loadingAdsPanel = &panel;
}

// Its own object, active from the scene's first frame, wheel included: the period of play
// between in-game interstitials counts from there.
void AddInGameAd(engine::Engine& engine, const engine::JsonField& data, UIManager& hud) {
    auto& inGameAd = engine.CreateGameObject("InGameAd").AddComponent<InGameAd>();
    // The delay is optional in the content; when the field is absent the component's own default
    // applies.
    inGameAd.InterstitialDelay = data.Float("InterstitialDelay", InGameAd::defaultInterstitialDelay);
    // The ad object knows nothing of the HUD: it opens the loading panel through this callback,
    // which is tied to the HUD's lifetime.
    inGameAd.openAdPanel = engine::WhileAlive(hud, &UIManager::ShowAdPanel);
}

} // namespace

// Checks for the player panel before building anything, because the tickets and three of the
// buttons are placed on it.
void HudPanelsBuilder::Build(engine::Engine& engine, UIManager& hud, GameplayHandler& handler) {
    const engine::JsonDocument document = engine::JsonDocument::Load(shell::ContentFile(engine, contentFile));
    const engine::JsonField root = document.Root();
    engine::GameObject& canvas = hud.gameObject();
    engine::GameObject* playerUI = hud.playerUI.Get();
    if (!playerUI) {
        root.Fail("the HUD has no player panel to put the buttons on");
    }

    AddTimer(root.Get("timer"), hud, handler);
    AddTickets(root.Get("tickets"), *playerUI, handler);
    AddButton(*playerUI, "RestartButton", root.Get("restartButton"),
              engine::WhileAlive(hud, &UIManager::OnClickRestartButton));
    AddButton(*playerUI, "HomeButton", root.Get("homeButton"),
              engine::WhileAlive(hud, &UIManager::OnClick_HomeButton));
    engine::ui::Button& moreTickets = AddButton(*playerUI, "MoreTicketsButton", root.Get("moreTicketsButton"),
                                                engine::WhileAlive(hud, &UIManager::OnClick_MoreTickets));
    // Starts hidden although its neighbours are visible; the handle stored on the HUD is what can
    // switch it on.
    moreTickets.gameObject().SetActive(false);
    hud.moreTickectsButton = &moreTickets.gameObject();

    // These panels hang from the canvas rather than the player panel, so hiding the player panel
    // does not hide them.
    AddMoreTicketsPanel(root, canvas, hud, handler);
    AddTimeOverPanel(root, canvas, hud);
    AddLoadingAdsPanel(root.Get("loadingAdsPanel"), canvas, hud);
    AddInGameAd(engine, root.Get("inGameAd"), hud);
}
