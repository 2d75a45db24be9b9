#pragma once
// The round's HUD and popup owner: the wheel-phase panel, the in-round panels, the
// required-theme display, the restart and home buttons, the loading-ad panel that precedes an
// in-game interstitial, the time-over panel with its 7-second offer of extra time, and the
// more-tickets panel and button, and the popups of the face and hair-colour stations.
//
// The loading-ad and time-over routines run in real time: the game is paused while they run.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dressup/DressThemeType.h"

#include <cstdint>
#include <optional>
#include <vector>

class ChangeHairColor;
class ChangeHairColorContainer;
class ChangePlayerFace;

class UIManager : public engine::Component {
public:
    static inline engine::Handle<UIManager> instance;

    engine::Handle<engine::GameObject> playerUI;        // the in-round HUD panel
    engine::Handle<engine::GameObject> consistantPanel; // shown from the start of play onwards
    engine::Handle<engine::GameObject> moreTickesPanel; // the offer shown when tickets run out
    engine::Handle<engine::ui::Text> requiredDressThemeText;
    std::vector<engine::Handle<engine::GameObject>> requiredDressThemeIcons; // one per wheel index
    engine::Handle<engine::GameObject> loadingAdsPanel;    // shown while an in-game interstitial loads
    engine::Handle<engine::GameObject> earlyGameplayPanel; // the panel of the theme-wheel phase
    engine::Handle<engine::ui::Image> adFill;              // the loading-ad bar
    engine::Handle<engine::GameObject> timeOverPanel;      // the extra-time offer
    engine::Handle<engine::ui::Image> timeOverFillImage;   // what is left of the offer's 7 s
    engine::RoutineHandle timeOverRoutine;                 // the offer's running countdown
    engine::Handle<engine::GameObject> moreTickectsButton; // buys tickets from the HUD

    // The podium's and road rank's panels, built with them (game/ranking/).
    engine::Handle<engine::GameObject> ratingPanel;     // the podium's HUD, where the average lands
    engine::Handle<engine::GameObject> fadePanel;       // the fade from the podium to the road
    engine::Handle<engine::GameObject> roadRankPanel;   // the road rank's HUD
    engine::Handle<engine::GameObject> moreStepsButton; // three more steps for a rewarded video

    // One face button: the face's cell of the face sheet, its rewarded-video mark and the frame
    // shown on the selected face.
    struct PlayerFace {
        glm::vec2 faceOffSet{0.0f};
        engine::Handle<engine::GameObject> videoImage;
        engine::Handle<engine::GameObject> highlightedImage;
    };
    static constexpr const char* changeFacePlacement = "GamePlay_ChangeFace";

    // Faces: the popup, the renderer of the player's face material and one button per saved
    // face, in the saved record's order; the station whose popup is open.
    engine::Handle<engine::GameObject> changePlayerFacePanel;
    engine::Handle<engine::MeshRenderer> playerFaceMaterial;
    std::vector<PlayerFace> playerFaces;
    engine::Handle<::ChangePlayerFace> currentChangePlayerFace;

    // Hair colour: the hair material last painted (none: no colour applies to the hair piece
    // worn now), the hair-colour stations (registered by their container) and whether they
    // have been switched on this round.
    std::optional<engine::Material> selectedHairColorMaterial;
    engine::Handle<ChangeHairColorContainer> changeHairColorContainer;
    bool isHairColorEnabled = false;

    // One colour button: its colour, its rewarded-video mark and the frame shown on the colour
    // the hair wears now.
    struct HairColor {
        glm::vec4 color{1.0f};
        engine::Handle<engine::GameObject> videoImage;
        engine::Handle<engine::GameObject> highlightedImage;
    };
    static constexpr const char* hairColorPlacement = "GamePlay_HairColor";

    // Hair colours: the popup, one button per saved colour in the saved record's order, the
    // station whose popup is open and the colour last applied this round (not saved).
    engine::Handle<engine::GameObject> changeHairColorPanel;
    std::vector<HairColor> hairColors;
    engine::Handle<::ChangeHairColor> currentChangeHairColor;
    std::int32_t selectedHairColorIndex = 0;

    static constexpr float adPanelSeconds = 1.5f;       // real time the loading-ad bar takes
    static constexpr float adRequestFill = 0.75f;       // the bar passing this requests the interstitial
    static constexpr float timeOverOfferSeconds = 7.0f; // real time the extra-time offer lasts
    static constexpr int restartBarSeconds = 2;
    static constexpr int homeBarSeconds = 4;

    // Shows the theme's enumerator name and the icon of wheel index `textIndex`.
    void UpdateDisplayerRequiredDress(DressThemeType dressThemeType, std::int32_t textIndex);

    // The HUD's buttons: a new round, or back to the main menu.
    void OnClickRestartButton();
    void OnClick_HomeButton();
    // Pauses the game and fills the loading-ad bar over 1.5 s of real time, requesting the
    // in-game interstitial once on the way; then resumes.
    void ShowAdPanel();

    // The time ran out with the second chance unused: pauses the game and offers extra time
    // for 7 s of real time; the offer expiring counts as declining it.
    void OnTimeOverPanel();
    // Declines: the round goes to the podium.
    void OnClickTime_NoThanks();
    // Accepts, when a rewarded video is ready and the internet is available; the reward gives
    // 30 s. Otherwise the press does nothing.
    void OnClickTime_Yes();

    // Five tickets for a rewarded video, from the HUD's button.
    void OnClick_MoreTickets();

    // Face button `index`: an unlocked face is put on and saved as the selected one; a locked
    // one asks for a rewarded video that unlocks and selects it.
    void ChangePlayerFace(std::int32_t index);
    // The face popup's back button: the open station lets the player stand up.
    void OnBackChangePlayerFace();
    // Hides every highlight and the video marks of unlocked faces, then highlights the saved
    // selection.
    void RefreshPlayerFaceUI();
    // The HUD's first frame puts the saved face on.
    void ApplySavedFace();

    // Colour button `index`: an unlocked colour paints the hair piece the player wears; a
    // locked one asks for a rewarded video that unlocks and applies it.
    void ChangeHairColor(std::int32_t index);
    // The colour popup's back button: the open station lets the player stand up.
    void OnBackChangeHairColor();
    // Hides the video marks of unlocked colours and highlights the colour the worn hair has.
    void RefreshHairColorUI();
    // Colour button `index` on every worn piece of the player that has hair; a worn piece
    // without is logged.
    void PaintHairColor(std::int32_t index);

protected:
    void Awake() override;
    // Runs after the orchestrator's first frame, which has chosen the round's theme.
    void Start() override;

private:
    engine::Routine LoadingAdRoutine();
    engine::Routine TimeOverCountdown();
    void OnMoreSecondsRewarded();
    void OnMoreTicketsButtonRewarded();
    void ShowBannerAfresh() const;
    void SelectFace(std::int32_t index);
    void OnFaceRewarded(std::int32_t index);
    void OnHairColorRewarded(std::int32_t index);
};
