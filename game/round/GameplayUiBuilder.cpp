/*
 * Creates the round's three canvases: the HUD, the theme wheel and the tutorial popups. Positions,
 * texts and tween settings come from the content's UI data, while the list of themes decides how
 * many pictures, icons and cards there are. Handles to the created widgets go into
 * GameplayHandler, UIManager and InstructionsManager, which work with them once the round runs.
 * Per-theme lists are filled in wheel order, so one index selects the same theme in each. Button
 * callbacks reach their target through a liveness check, since a button may outlast the object it
 * calls.
 */
#include "game/round/GameplayUiBuilder.h"

#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/round/GameplayHandler.h"
#include "game/round/InstructionsManager.h"
#include "game/round/UIManager.h"
#include "game/ui/UiParts.h"

namespace {

using uiparts::AddButton;
using uiparts::AddPanel;
using uiparts::AddPicture;

// The theme's name on a dark band across the foot of its wheel card.
void AddThemeName(engine::GameObject& slot, const engine::JsonField& data, const std::string& name) {
    engine::ui::Image& band = uiparts::AddImage(slot, "NameBand", data.Get("band"));
    // The band lies over the card, so it lets touches through to what is underneath.
    band.raycastTarget = false;
    engine::ui::Text& label = uiparts::AddText(band.gameObject(), "Name", data.Get("text"));
    label.text = name;
    label.bold = true;
}

// Creates one picture for each wheel theme, all with the same layout data. They lie on top of each
// other, so whoever opens the frame should have only the round's own theme active.
void BuildViewRequiredThemeFrame(engine::GameObject& canvas, const engine::JsonField& data,
                                 const GameplayContent& content, GameplayHandler& handler) {
    engine::ui::Image& background = uiparts::AddImage(canvas, "ViewRequiredThemeBG", data);
    handler.viewRequiredThemeBG = &background.gameObject();
    AddPicture(background.gameObject(), "Frame", data.Get("frame"));
    for (size_t index = 0; index < content.wheel.size(); ++index) {
        engine::ui::Image& picture =
            AddPicture(background.gameObject(), "RequiredTheme_" + std::to_string(index), data.Get("image"));
        picture.sprite = content.wheel[index].picture;
        picture.gameObject().SetActive(false);
        handler.viewRequiredThemeImagesGO.emplace_back(&picture.gameObject());
    }
    // Bound to the same method as the HUD's view button, so that method has to tell opening from
    // closing by the current state.
    AddButton(background.gameObject(), "CloseButton", data.Get("closeButton"),
              engine::WhileAlive(handler, &GameplayHandler::ViewAndHideRequiredThemeFrame))
        .isBack = true;
    background.gameObject().SetActive(false);
}

} // namespace

// Returns the UIManager that lives on the new canvas; the reference is valid as long as that
// object exists. Of the panels made here, only the early gameplay panel is left active, so it is
// what the HUD shows at first. The others are switched off once their children are in place.
UIManager& GameplayUiBuilder::BuildHud(engine::Engine& engine, const GameplayContent& content,
                                       GameplayHandler& handler) {
    const engine::JsonField data = content.ui.Root().Get("hud");
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "HUD", data);
    auto& hud = canvas.AddComponent<UIManager>();

    engine::GameObject& early = AddPanel(canvas, "EarlyGameplayPanel");
    uiparts::AddText(early, "Title", data.Get("earlyGameplayPanel").Get("title"));
    hud.earlyGameplayPanel = &early;

    engine::GameObject& playerUI = AddPanel(canvas, "PlayerUI");
    engine::ui::Button& view =
        AddButton(playerUI, "ViewRequiredThemeButton", data.Get("playerUI").Get("viewRequiredThemeButton"),
                  engine::WhileAlive(handler, &GameplayHandler::ViewAndHideRequiredThemeFrame));
    handler.viewRequiredThemeButton = &view.gameObject();
    playerUI.SetActive(false);
    hud.playerUI = &playerUI;

    const engine::JsonField consistantData = data.Get("consistantPanel");
    engine::GameObject& consistant = AddPanel(canvas, "ConsistantPanel");
    hud.requiredDressThemeText =
        &uiparts::AddText(consistant, "RequiredDressThemeText", consistantData.Get("requiredDressThemeText"));
    // The icons share one layout and start hidden, like the pictures in the view frame. Icon i
    // belongs to wheel theme i, and the caller activates the one that matches the required dress.
    for (size_t index = 0; index < content.wheel.size(); ++index) {
        engine::ui::Image& icon = AddPicture(consistant, "RequiredThemeIcon_" + std::to_string(index),
                                             consistantData.Get("requiredDressThemeIcon"));
        icon.sprite = content.wheel[index].picture;
        icon.gameObject().SetActive(false);
        hud.requiredDressThemeIcons.emplace_back(&icon.gameObject());
    }
    consistant.SetActive(false);
    hud.consistantPanel = &consistant;

    BuildViewRequiredThemeFrame(canvas, data.Get("viewRequiredThemeBG"), content, handler);

    engine::ui::Image& swipeHint = AddPicture(canvas, "SwipeHint", data.Get("swipeHint"));
    // The hint is purely visual: without this it could catch the very swipe it asks for.
    swipeHint.raycastTarget = false;
    swipeHint.gameObject().SetActive(false);
    handler.infinityTutorialImageGO = &swipeHint.gameObject();
    return hud;
}

// Builds the wheel from the outside in: canvas, panel with its exit tween, scroll view, then one
// card per theme. The marker frame and the two buttons hang on the panel, so they stay put while
// the cards scroll, yet leave together with it when the tween moves the panel.
void GameplayUiBuilder::BuildWheel(engine::Engine& engine, const GameplayContent& content,
                                   GameplayHandler& handler) {
    const engine::JsonField data = content.ui.Root().Get("wheel");
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "ThemeWheel", data);
    handler.themeScrollCanvasGO = &canvas;

    const engine::JsonField panelData = data.Get("panel");
    engine::GameObject& panel = uiparts::AddImage(canvas, "WheelPanel", panelData).gameObject();
    // Alpha zero makes the image invisible but leaves the component on the object. The scroll view
    // below gets the same treatment.
    panel.GetComponent<engine::ui::Image>()->color = glm::vec4(0.0f);
    const engine::JsonField tweenData = panelData.Get("exitTween");
    auto& exit = panel.AddComponent<engine::TweenAnimation>();
    const auto type = engine::ParseTweenAnimationType(tweenData.Get("type").String());
    if (!type) {
        // Fail must not return, because the parsed value is dereferenced below without another
        // test. The same holds for the ease.
        tweenData.Get("type").Fail("unknown tween animation type");
    }
    const auto ease = engine::ParseEase(tweenData.Get("ease").String());
    if (!ease) {
        tweenData.Get("ease").Fail("unknown ease");
    }
    exit.animationType = *type;
    exit.endValueV3 = tweenData.Get("end").Vec3();
    // When the content leaves this out, the end value is an absolute target; when true, it is an
    // offset from where the panel starts.
    exit.isRelative = tweenData.Bool("relative", false);
    exit.duration = tweenData.Get("duration").Float();
    exit.easeType = *ease;
    // The tween waits until it is started through the handler's reference; otherwise the panel
    // would move out as soon as it appeared.
    exit.autoPlay = false;
    handler.enteranceTweenAnimation = &exit;

    handler.themesStartImageGO = &AddPicture(panel, "ThemesStartImage", data.Get("startImage")).gameObject();

    const engine::JsonField viewData = data.Get("view");
    engine::GameObject& view = uiparts::AddImage(panel, "ThemeScroll", viewData).gameObject();
    view.GetComponent<engine::ui::Image>()->color = glm::vec4(0.0f);
    auto& scroll = view.AddComponent<engine::ui::ScrollSnap>();
    // The page step has to be in the content, while a missing transition speed falls back to the
    // component's own default.
    scroll.pageStep = viewData.Get("pageStep").Float();
    scroll.transitionSpeed = viewData.Float("transitionSpeed", scroll.transitionSpeed);
    // Scrolling past the last card continues with the first: with eight themes, page 7 is followed
    // by page 0.
    scroll.wrapAround = true;
    engine::GameObject& pages = AddPanel(view, "Content");
    scroll.content = pages.GetComponent<engine::ui::RectTransform>();
    for (size_t index = 0; index < content.wheel.size(); ++index) {
        engine::ui::Image& slot = AddPicture(pages, "Theme_" + std::to_string(index), data.Get("slot"));
        // Equal anchors pin the card to the centre of its parent, so its position is measured from
        // there and its size does not stretch with the content area.
        slot.gameObject().GetComponent<engine::ui::RectTransform>()->anchorMin = {0.5f, 0.5f};
        slot.gameObject().GetComponent<engine::ui::RectTransform>()->anchorMax = {0.5f, 0.5f};
        // Three lists grow by one entry per turn of this loop: the card images, their sprites and,
        // further down, the highlights. Skipping an entry in one of them would shift every later
        // theme against the others.
        handler.themeScrollDisplayedImages.emplace_back(&slot);
        handler.scrollThemeSprites.push_back(content.wheel[index].picture);
        AddThemeName(slot.gameObject(), data.Get("slotName"), ToString(content.wheel[index].theme));
        // A child of the card, so it scrolls along with it, unlike the selection frame below,
        // which is fixed to the panel.
        engine::ui::Image& highlight = AddPicture(slot.gameObject(), "Highlight", data.Get("highlight"));
        highlight.gameObject().GetComponent<engine::ui::RectTransform>()->anchorMin = {0.5f, 0.5f};
        highlight.gameObject().GetComponent<engine::ui::RectTransform>()->anchorMax = {0.5f, 0.5f};
        highlight.gameObject().SetActive(false);
        handler.selectedThemeImagesOnScrollGO.emplace_back(&highlight.gameObject());
    }
    handler.scrollRect = &scroll;

    engine::ui::Image& frame = AddPicture(panel, "SelectedThemeFrame", data.Get("selectedFrame"));
    frame.raycastTarget = false;
    frame.gameObject().SetActive(false);
    handler.selectedThemeGO = &frame.gameObject();

    handler.startGameplayButton =
        &AddButton(panel, "StartGameplayButton", data.Get("startButton"),
                   engine::WhileAlive(handler, &GameplayHandler::OnClick_StartGameplay))
             .gameObject();
    engine::ui::Button& reroll =
        AddButton(panel, "SwitchThemeButton", data.Get("switchThemeButton"),
                  engine::WhileAlive(handler, &GameplayHandler::OnClick_SwitchTheme));
    // Hidden on its own, so showing the canvas brings up the start button but not this one.
    reroll.gameObject().SetActive(false);
    handler.switchthemeButton = &reroll.gameObject();

    // Switched off last, with the whole tree built; activating this one object brings up the wheel
    // with its children in the states set above.
    canvas.SetActive(false);
}

// A popup's place in the content's list is its number everywhere: in gameplayInstructions and in
// the call its close button makes. Reordering the content therefore changes which tutorial an
// index stands for.
InstructionsManager& GameplayUiBuilder::BuildInstructions(engine::Engine& engine,
                                                          const GameplayContent& content) {
    const engine::JsonField data = content.ui.Root().Get("instructions");
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "Instructions", data);
    auto& instructions = canvas.AddComponent<InstructionsManager>();
    instructions.bgImage = &uiparts::AddImage(canvas, "Backdrop", data.Get("backdrop")).gameObject();

    const engine::JsonField layout = data.Get("popup");
    // The close buttons hold this handle instead of a plain pointer, so a press after the manager
    // is gone does nothing.
    engine::Handle<InstructionsManager> owner(&instructions);
    const auto popups = data.Get("popups").Array();
    for (size_t index = 0; index < popups.size(); ++index) {
        engine::GameObject& popup =
            AddPicture(canvas, popups[index].Get("name").String(), layout).gameObject();
        uiparts::AddText(popup, "Message", layout.Get("message")).text = popups[index].Get("text").String();
        // Captured by value, so each button keeps its own number: the third popup's button closes
        // index 2, whatever the loop counter does afterwards.
        const int popupIndex = static_cast<int>(index);
        AddButton(popup, "CloseButton", layout.Get("closeButton"), [owner, popupIndex] {
            if (InstructionsManager* live = owner.Get()) {
                live->GameplayInstructionsClose(popupIndex);
            }
        }).isBack = true;
        popup.SetActive(false);
        // Each entry starts as not yet shown, and its popup object is inactive until the manager
        // opens it.
        instructions.gameplayInstructions.push_back({false, &popup});
    }
    engine::WiringCheck check("InstructionsManager", "GameplayUiBuilder");
    check.Field("bgImage", instructions.bgImage);
    // The entries are structs rather than plain handles, so each one's object is checked by
    // itself; they all report under the same field name.
    for (const GameplayInstruction& instruction : instructions.gameplayInstructions) {
        check.Field("gameplayInstructions.instructionGO", instruction.instructionGO);
    }
    return instructions;
}
