#pragma once
// Builds the VIP items popup of the "Gameplay" scene from content/gameplay/vip_popup.json on
// the HUD: the picture buttons, the decline button and the picture of each VIP theme, wired
// to the scene's VIP_ItemsPopup.
//
// Call it once the HUD exists.

namespace engine {
class Engine;
}
class UIManager;
class VIP_ItemsPopup;

class VipPopupBuilder {
public:
    static constexpr const char* fileName = "vip_popup.json";
    static constexpr const char* declineButtonName = "NoButton";

    static void Build(engine::Engine& engine, UIManager& hud, VIP_ItemsPopup& popup);
};
