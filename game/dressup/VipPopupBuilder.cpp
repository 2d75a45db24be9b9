/*
 * Builds the VIP popup under the HUD from its JSON layout. The backdrop holds a window, and the
 * window holds the two texts, the row of item buttons and the decline button. The widgets are
 * recorded in the popup's own lists, so the component can later fill and show them without
 * searching the scene. The backdrop is switched off once its children exist, and only then handed
 * over as the popup's container.
 */
#include "game/dressup/VipPopupBuilder.h"

#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/ui/RectTransform.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/round/UIManager.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"

#include <string>

namespace {

void AddItemButtons(engine::GameObject& window, const engine::JsonField& layout, VIP_ItemsPopup& popup) {
    const auto count = layout.Get("count").Int();
    const glm::vec2 origin = layout.Get("origin").Vec2();
    const float spacing = layout.Get("spacing").Float();
    for (int k = 0; k < count; ++k) {
        // Bound to a station each time the popup shows.
        engine::ui::Button& button =
            uiparts::AddButton(window, "ItemButton_" + std::to_string(k), layout.Get("button"), [] {});
        // Drops the empty handler that AddButton was given, so a button starts with no listener at
        // all.
        button.onClick.Clear();
        // Button k stands k spacings to the right of the origin: with origin x 100 and spacing
        // 200, button 2 lands at x 500.
        button.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition =
            origin + glm::vec2(static_cast<float>(k) * spacing, 0.0f);
        engine::ui::Image& picture =
            uiparts::AddPicture(button.gameObject(), "Picture", layout.Get("picture"));
        // The picture and the video mark lie on top of the button, so they must not take the tap
        // meant for it.
        picture.raycastTarget = false;
        uiparts::AddPicture(button.gameObject(), "VideoMark", layout.Get("videoMark")).raycastTarget = false;
        // Both lists grow in the same pass, which keeps itemImages[k] the picture of
        // itemButtons[k].
        popup.itemButtons.emplace_back(&button);
        popup.itemImages.emplace_back(&picture);
    }
}

void AddThemePictures(const engine::JsonField& list, VIP_ItemsPopup& popup) {
    for (const engine::JsonField& entry : list.Array()) {
        const std::optional<DressThemeType> theme = ParseDressThemeType(entry.Get("theme").String());
        // The dereference below relies on Fail not returning for an unknown theme name.
        if (!theme) {
            entry.Get("theme").Fail("not a theme");
        }
        popup.itemsDetails_VIPs.push_back({*theme, entry.Get("picture").String()});
    }
}

} // namespace

void VipPopupBuilder::Build(engine::Engine& engine, UIManager& hud, VIP_ItemsPopup& vipPopup) {
    VIP_ItemsPopup* popup = &vipPopup;
    const engine::JsonDocument document = engine::JsonDocument::Load(
        shell::ContentFile(engine, GameplaySceneBuilder::contentFolder) / fileName);
    const engine::JsonField root = document.Root();
    popup->popupDelay = root.Get("popupDelay").Float();
    engine::GameObject& backdrop =
        uiparts::AddImage(hud.gameObject(), "VIP_ItemsPanel", root.Get("backdrop")).gameObject();
    engine::GameObject& window = uiparts::AddPicture(backdrop, "Window", root.Get("window")).gameObject();
    (void)uiparts::AddText(window, "Title", root.Get("title"));
    (void)uiparts::AddText(window, "Message", root.Get("message"));
    AddItemButtons(window, root.Get("itemButtons"), *popup);
    uiparts::AddButton(window, declineButtonName, root.Get("noButton"),
                       engine::WhileAlive(*popup, &VIP_ItemsPopup::OnClick_NoThanks))
        .isBack = true;
    AddThemePictures(root.Get("themePictures"), *popup);
    backdrop.SetActive(false);
    popup->itemsContainerBG = &backdrop;
    engine::WiringCheck("VIP_ItemsPopup", "VipPopupBuilder")
        .Field("itemsContainerBG", popup->itemsContainerBG);
}
