#pragma once
// The round's HUD: the wheel-phase panel, the in-round panels and the required-theme display.
// The ticket, timer, face and hair panels join it with their features.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/dressup/DressThemeType.h"

#include <cstdint>
#include <optional>
#include <vector>

class ChangeHairColorContainer;

class UIManager : public engine::Component {
public:
    static inline engine::Handle<UIManager> instance;

    engine::Handle<engine::GameObject> playerUI;        // the in-round HUD panel
    engine::Handle<engine::GameObject> consistantPanel; // shown from the start of play onwards
    engine::Handle<engine::GameObject> moreTickesPanel; // the offer shown when tickets run out
    engine::Handle<engine::ui::Text> requiredDressThemeText;
    std::vector<engine::Handle<engine::GameObject>> requiredDressThemeIcons; // one per wheel index
    engine::Handle<engine::GameObject> earlyGameplayPanel; // the panel of the theme-wheel phase

    // Hair colour: the hair material last painted (none: no colour applies to the hair piece
    // worn now), the hair-colour stations (registered by their container) and whether they
    // have been switched on this round.
    std::optional<engine::Material> selectedHairColorMaterial;
    engine::Handle<ChangeHairColorContainer> changeHairColorContainer;
    bool isHairColorEnabled = false;

    // Shows the theme's name and the icon of wheel index `textIndex`.
    void UpdateDisplayerRequiredDress(DressThemeType dressThemeType, std::int32_t textIndex);

protected:
    void Awake() override;
    // Runs after the orchestrator's first frame, which has chosen the round's theme.
    void Start() override;
};
