/*
 * Builds the main menu scene from a JSON content file: a camera, one canvas with the menu panel
 * and two hidden popup panels, and a second canvas for the instructions. Build loads the document
 * and adds the MainMenuHandler; the helpers then create the objects, store handles to them in the
 * handler's public fields and bind the buttons to its methods. The handler must exist before the
 * panels, since their helpers write into it, and the wiring checks come after the fields are
 * filled.
 */
#include "game/shell/MainMenuSceneBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/round/InstructionsManager.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"
#include "monetization/services/ConsentPreferences.h"

#include <functional>

namespace {

using MenuAction = std::function<void(MainMenuHandler&)>;
using Press = std::function<void()>;
using uiparts::AddPicture;

// A picture laid out by `layout` that looks as `look` says ("sprite", "color", and a label
// when it has "text"), pressing which runs `onPress`.
engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& layout, const engine::JsonField& look, Press onPress) {
    // Relies on the shared helper putting an Image on the button's object, as the pointer is used
    // unchecked. The look is applied on top of that picture: a missing "sprite" or "color" keeps
    // what the helper set.
    engine::ui::Button& button = uiparts::AddButton(parent, name, layout, std::move(onPress), std::nullopt);
    engine::ui::Image& picture = *button.gameObject().GetComponent<engine::ui::Image>();
    picture.sprite = look.String("sprite", picture.sprite);
    if (const auto color = look.Find("color")) {
        picture.color = color->Vec4();
    }
    // The label's size is read from the layout (14 when absent) and not from the look, so both
    // faces of a toggle pass the same one.
    if (look.Has("text")) {
        uiparts::AddButtonLabel(button.gameObject(), look.Get("text").String(), look,
                                layout.Int("fontSize", 14));
    }
    return button;
}

// WhileAlive turns an action on the menu into a press without arguments, the form the first
// overload takes. The lambdas get the menu as a parameter and so need not capture a reference that
// could dangle.
engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& layout, const engine::JsonField& look,
                              MainMenuHandler& menu, MenuAction action) {
    return AddButton(parent, name, layout, look, engine::WhileAlive(menu, std::move(action)));
}

engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name,
                              const engine::JsonField& data, MainMenuHandler& menu, MenuAction action) {
    return AddButton(parent, name, data, data, engine::WhileAlive(menu, std::move(action)));
}

// References to objects the scene owns, so a Badge may be dropped at once while its object and
// text live on.
struct Badge {
    engine::GameObject& object;
    engine::ui::Text& value;
};

// A badge with an icon and a number.
Badge AddBadge(engine::GameObject& parent, const std::string& name, const engine::JsonField& data) {
    engine::GameObject& badge = AddPicture(parent, name, data).gameObject();
    AddPicture(badge, "Icon", data.Get("icon")).raycastTarget = false;
    return {badge, uiparts::AddText(badge, "Value", data.Get("label"))};
}

void BuildProgress(engine::GameObject& panel, const engine::JsonField& data, MainMenuHandler& menu) {
    menu.stars_Text = &AddBadge(panel, "StarsBadge", data.Get("starsBadge")).value;
    const engine::JsonField followersData = data.Get("followersBadge");
    const Badge followers = AddBadge(panel, "FollowersBadge", followersData);
    menu.popularity_Text = &followers.value;
    // The button is a child of the badge, not of the panel, so it goes with the badge when that is
    // moved or hidden.
    AddButton(followers.object, MainMenuSceneBuilder::moreFollowersButtonName,
              followersData.Get("moreButton"), menu,
              [](MainMenuHandler& live) { live.OpenMoreFollowersPanel(); });
}

// One card per mode: its title, a row of level markers, its play button and, for a locked
// mode, a cover that takes the presses meant for the card.
ModeTransform BuildModeCard(engine::GameObject& panel, const engine::JsonField& card,
                            const engine::JsonField& mode, int modeIndex, MainMenuHandler& menu) {
    engine::ui::Image& background = AddPicture(panel, "Mode_" + std::to_string(modeIndex), card);
    // The modes share one card layout, so each must bring its own position; otherwise the cards
    // would lie on top of each other.
    background.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition =
        mode.Get("anchoredPosition").Vec2();
    engine::GameObject& object = background.gameObject();
    uiparts::AddText(object, "Title", card.Get("title")).text = mode.Get("title").String();

    ModeTransform markers;
    const int levels = mode.Get("levels").Int();
    const float spacing = card.Get("levelMarkerSpacing").Float();
    for (int level = 0; level < levels; ++level) {
        engine::ui::Image& marker =
            AddPicture(object, "Level_" + std::to_string(level), card.Get("levelMarker"));
        marker.raycastTarget = false;
        // Centres the row on x = 0: the marker's distance from the middle of the row times the
        // spacing. With 4 levels and a spacing of 40 the x values are -60, -20, 20 and 60; with 1
        // level it is 0. The cast comes before the halving, so an even count keeps its half step.
        marker.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {
            (static_cast<float>(level) - static_cast<float>(levels - 1) / 2.0f) * spacing,
            card.Get("levelMarkerHeight").Float()};
        markers.unlockedLevelsTransforms.emplace_back(&marker.gameObject().transform);
    }
    AddButton(object, MainMenuSceneBuilder::PlayButtonName(modeIndex), card.Get("playButton"), menu,
              [modeIndex](MainMenuHandler& live) { live.OnClick_StartButton(modeIndex); });

    // Added after the play button so that it lies over it. It is built for every mode and left
    // active only for locked ones, so modeLockedImageGO is set on each card.
    const engine::JsonField lockedData = card.Get("lockedImage");
    engine::GameObject& locked = AddPicture(object, "LockedImage", lockedData).gameObject();
    uiparts::AddText(locked, "Label", lockedData.Get("label"));
    locked.SetActive(mode.Get("locked").Bool());
    markers.modeLockedImageGO = &locked;
    return markers;
}

void BuildModes(engine::GameObject& panel, const engine::JsonField& data, MainMenuHandler& menu) {
    const engine::JsonField card = data.Get("modeCard");
    const auto modes = data.Get("modes").Array();
    // A mode's place in the content list is its index: it names the card and the play button and
    // is what the press passes on. Reordering the list therefore renames them.
    for (size_t index = 0; index < modes.size(); ++index) {
        menu.modeTransforms.push_back(
            BuildModeCard(panel, card, modes[index], static_cast<int>(index), menu));
    }
}

void BuildMenuPanel(engine::GameObject& canvas, const engine::JsonField& data, MainMenuHandler& menu) {
    engine::GameObject& panel = AddPicture(canvas, "MainMenuPanel", data.Get("background")).gameObject();
    menu.mainMenuPanel = &panel;
    uiparts::AddText(panel, "Title", data.Get("title"));
    BuildProgress(panel, data, menu);
    AddButton(panel, MainMenuSceneBuilder::settingsButtonName, data.Get("settingsButton"), menu,
              [](MainMenuHandler& live) { live.OnClick_SettingsButton(); });
    BuildModes(panel, data, menu);
}

// A hidden panel: a backdrop over the whole menu (so presses do not reach the menu below)
// holding a popup; returns the popup.
engine::GameObject& AddPopupPanel(engine::GameObject& canvas, const std::string& name,
                                  const engine::JsonField& data,
                                  engine::Handle<engine::GameObject>& panelField) {
    engine::GameObject& backdrop = uiparts::AddImage(canvas, name, data.Get("backdrop")).gameObject();
    backdrop.SetActive(false);
    // The handle points at the backdrop, not the popup: showing or hiding it takes the popup, its
    // child, along.
    panelField = &backdrop;
    return AddPicture(backdrop, "Popup", data.Get("popup")).gameObject();
}

// The two buttons of a toggle share one place; the "on" one shows while the channel plays.
void AddToggle(engine::GameObject& popup, const engine::JsonField& data, const char* onName,
               const char* offName, engine::Handle<engine::GameObject>& onField,
               engine::Handle<engine::GameObject>& offField, MenuAction turnOff, MenuAction turnOn,
               MainMenuHandler& menu) {
    // The actions are crossed: the "on" button shows the current state, so pressing it turns the
    // channel off, and the other way round. Both buttons get the same layout and differ by look.
    onField = &AddButton(popup, onName, data, data.Get("on"), menu, std::move(turnOff)).gameObject();
    engine::GameObject& off =
        AddButton(popup, offName, data, data.Get("off"), menu, std::move(turnOn)).gameObject();
    // Starting state for a channel that plays; the handler's Start corrects the pair when the
    // channel is muted.
    off.SetActive(false);
    offField = &off;
}

// The privacy-options button, shown by its ConsentPreferences only where the options are
// required, and the panel over the whole menu while they open.
void AddPrivacyOptions(engine::GameObject& canvas, engine::GameObject& popup, const engine::JsonField& data) {
    // The component sits on the settings popup, whose backdrop starts inactive, and the press is
    // bound to it rather than to the menu.
    auto& preferences = popup.AddComponent<ConsentPreferences>();
    const engine::JsonField button = data.Get("privacyOptionsButton");
    preferences.SettingsBtn =
        &AddButton(popup, MainMenuSceneBuilder::privacyOptionsButtonName, button, button,
                   engine::WhileAlive(preferences, [](ConsentPreferences& live) { live.OpenSettings(); }))
             .gameObject();
    const engine::JsonField loadingData = data.Get("privacyOptionsLoading");
    // The loading cover is a child of the canvas, not of the popup, so it can cover the whole menu
    // and does not depend on the settings panel being shown.
    engine::GameObject& loading =
        uiparts::AddImage(canvas, "PrivacyOptionsLoading", loadingData.Get("backdrop")).gameObject();
    uiparts::AddText(loading, "Label", loadingData.Get("label"));
    loading.SetActive(false);
    preferences.LoadingPanel = &loading;
    // Runs after both handles are set; checked earlier they would be empty.
    engine::WiringCheck("ConsentPreferences", "MainMenuSceneBuilder")
        .Field("LoadingPanel", preferences.LoadingPanel)
        .Field("SettingsBtn", preferences.SettingsBtn);
}

void BuildSettingsPanel(engine::GameObject& canvas, const engine::JsonField& data, MainMenuHandler& menu) {
    engine::GameObject& popup = AddPopupPanel(canvas, "SettingsPanel", data, menu.settingsPanel);
    uiparts::AddText(popup, "Title", data.Get("title"));
    uiparts::AddText(popup, "MusicLabel", data.Get("musicLabel"));
    AddToggle(
        popup, data.Get("musicToggle"), MainMenuSceneBuilder::musicOnButtonName,
        MainMenuSceneBuilder::musicOffButtonName, menu.musicOnButton, menu.musicOffButton,
        [](MainMenuHandler& live) { live.MuteUnmute_Music(false); },
        [](MainMenuHandler& live) { live.MuteUnmute_Music(true); }, menu);
    uiparts::AddText(popup, "SfxLabel", data.Get("sfxLabel"));
    AddToggle(
        popup, data.Get("sfxToggle"), MainMenuSceneBuilder::sfxOnButtonName,
        MainMenuSceneBuilder::sfxOffButtonName, menu.sfxOnButton, menu.sfxOffButton,
        [](MainMenuHandler& live) { live.MuteUnmute_SFX(false); },
        [](MainMenuHandler& live) { live.MuteUnmute_SFX(true); }, menu);
    AddButton(popup, MainMenuSceneBuilder::policyButtonName, data.Get("policyButton"), menu,
              [](MainMenuHandler& live) { live.Settings_PolicyBtn(); });
    AddButton(popup, MainMenuSceneBuilder::settingsBackButtonName, data.Get("backButton"), menu,
              [](MainMenuHandler& live) { live.OnBack_SettingsButton(); })
        .isBack = true;
    AddPrivacyOptions(canvas, popup, data);
}

void BuildMoreFollowersPanel(engine::GameObject& canvas, const engine::JsonField& data,
                             MainMenuHandler& menu) {
    engine::GameObject& popup = AddPopupPanel(canvas, "MoreFollowersPanel", data, menu.moreFollowersPanel);
    uiparts::AddText(popup, "Message", data.Get("message"));
    // Pressing this leaves the panel open until the reward arrives or the close button is pressed,
    // so the player can ask again after a video without one.
    AddButton(popup, MainMenuSceneBuilder::getFollowersButtonName, data.Get("getButton"), menu,
              [](MainMenuHandler& live) { live.GetMoreFollowers(); });
    AddButton(popup, MainMenuSceneBuilder::closeFollowersButtonName, data.Get("closeButton"), menu,
              [](MainMenuHandler& live) { live.CloseMoreFollowersPanel(); })
        .isBack = true;
}

// Both instruction popups come from the one "popup" layout and differ in name and message. Their
// close buttons share a name too, so finding one by name means starting from its popup.
engine::GameObject& AddInstruction(engine::GameObject& canvas, const std::string& name,
                                   const engine::JsonField& data, const std::string& message,
                                   InstructionsManager& instructions) {
    const engine::JsonField layout = data.Get("popup");
    engine::GameObject& popup = AddPicture(canvas, name, layout).gameObject();
    uiparts::AddText(popup, "Message", layout.Get("message")).text = message;
    AddButton(popup, MainMenuSceneBuilder::instructionsCloseButtonName, layout.Get("closeButton"),
              layout.Get("closeButton"),
              engine::WhileAlive(instructions, [](InstructionsManager& live) { live.OnClick_CloseButton(); }))
        .isBack = true;
    popup.SetActive(false);
    return popup;
}

// The one-time instructions over the menu; the manager shows the one due at its first frame.
void BuildInstructions(engine::Engine& engine, const engine::JsonField& data) {
    // The instructions have a canvas and a component of their own, independent of MainMenuHandler.
    // The two popups start hidden; the backdrop's active state is not touched here.
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "Instructions", data);
    auto& instructions = canvas.AddComponent<InstructionsManager>();
    instructions.bgImage = &uiparts::AddImage(canvas, "Backdrop", data.Get("backdrop")).gameObject();
    instructions.playGameInstructions = &AddInstruction(
        canvas, "PlayGameInstructions", data, data.Get("playGameInstructions").String(), instructions);
    instructions.starsInstructions = &AddInstruction(canvas, "StarsInstructions", data,
                                                     data.Get("starsInstructions").String(), instructions);
    engine::WiringCheck("InstructionsManager", "MainMenuSceneBuilder")
        .Field("bgImage", instructions.bgImage)
        .Field("playGameInstructions", instructions.playGameInstructions)
        .Field("starsInstructions", instructions.starsInstructions);
}

} // namespace

// The builder and whoever looks the button up must form the name alike, so it is made in one
// place: mode 0 gives "PlayButton_0".
std::string MainMenuSceneBuilder::PlayButtonName(int modeIndex) {
    return "PlayButton_" + std::to_string(modeIndex);
}

// The scene argument is not used; the objects are created through the engine.
void MainMenuSceneBuilder::Build(engine::Engine& engine, engine::Scene&) {
    const engine::JsonDocument document = engine::JsonDocument::Load(shell::ContentFile(engine, contentFile));
    const engine::JsonField root = document.Root();
    shell::AddCamera(engine, root.Get("camera"));

    const engine::JsonField menuData = root.Get("menu");
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "MainMenuCanvas", menuData);
    auto& menu = canvas.AddComponent<MainMenuHandler>();
    // The menu panel goes under the canvas first and the popup panels after it, so that their
    // backdrops lie over the menu.
    BuildMenuPanel(canvas, menuData, menu);
    BuildSettingsPanel(canvas, root.Get("settingsPanel"), menu);
    BuildMoreFollowersPanel(canvas, root.Get("moreFollowersPanel"), menu);
    BuildInstructions(engine, root.Get("instructions"));
    // modeTransforms is not in the check: an empty "modes" list gives a menu with no cards and is
    // not reported by it.
    engine::WiringCheck("MainMenuHandler", "MainMenuSceneBuilder")
        .Field("mainMenuPanel", menu.mainMenuPanel)
        .Field("settingsPanel", menu.settingsPanel)
        .Field("moreFollowersPanel", menu.moreFollowersPanel)
        .Field("stars_Text", menu.stars_Text)
        .Field("popularity_Text", menu.popularity_Text)
        .Field("musicOnButton", menu.musicOnButton)
        .Field("musicOffButton", menu.musicOffButton)
        .Field("sfxOnButton", menu.sfxOnButton)
        .Field("sfxOffButton", menu.sfxOffButton);
}
