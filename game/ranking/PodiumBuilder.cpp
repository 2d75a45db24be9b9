/*
 * Builds the podium stage from JSON: the set with its markers, triggers and picture camera, an
 * entrance in each arena, the rating, theme and polaroid screens, and the HUD's panels. It works
 * as one pass over the data: the helpers create objects and hand their handles to GameplayHandler
 * or UIManager, which use them during the round. Parts that are shown later are left inactive.
 * Buttons carry the player's presses back into the round. The order of the pass matters where one
 * step uses what another made, as the average display does with the HUD's rating panel.
 */
#include "game/ranking/PodiumBuilder.h"

#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ranking/EnterPodiumTrigger.h"
#include "game/ranking/OpponentRatingImage.h"
#include "game/ranking/RatingActivatorTrigger.h"
#include "game/ranking/SpotFacing.h"
#include "game/round/GameplayContent.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/ui/UiParts.h"

#include <memory>
#include <string>

namespace {

// Checked against the data by CheckComments. It must stay equal to starCount, since the data holds
// one comment per star button.
constexpr size_t commentCount = 5;
constexpr int starCount = 5;

glm::quat Yaw(float degrees) {
    return engine::EulerToQuat({0.0f, degrees, 0.0f});
}

// A box of the set: "center", "size" and "color".
engine::GameObject& AddBlock(engine::GameObject& parent, const engine::JsonField& data) {
    engine::GameObject& block =
        parent.GetEngine().CreateGameObject(data.Get("name").String(), &parent.transform);
    block.transform.SetLocalPosition(data.Get("center").Vec3());
    block.transform.SetLocalScale(data.Get("size").Vec3());
    engine::Material material;
    material.color = data.Get("color").Vec4();
    block.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, material);
    return block;
}

// An empty marker: "position" and "yaw".
engine::Transform& AddSpot(engine::GameObject& parent, const std::string& name,
                           const engine::JsonField& data) {
    // The pose is set in world space, unlike AddBlock's local one; the two agree as long as the
    // parent sits unturned and unscaled at the origin. A missing yaw counts as 0.
    engine::GameObject& spot = parent.GetEngine().CreateGameObject(name, &parent.transform);
    spot.transform.SetPositionAndRotation(data.Get("position").Vec3(), Yaw(data.Float("yaw", 0.0f)));
    return spot.transform;
}

void AddTrigger(engine::GameObject& object, const engine::JsonField& data) {
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    // A trigger reports what enters it without blocking the way, so characters can walk into the
    // rating spot and the entrance.
    trigger.isTrigger = true;
    trigger.center = data.Get("center").Vec3();
    trigger.size = data.Get("size").Vec3();
}

engine::ui::Text& AddLabel(engine::GameObject& parent, const std::string& name,
                           const engine::JsonField& data) {
    return uiparts::AddText(parent, name, data);
}

// Binds a button to an operation of the round's orchestrator, safe after the scene is gone.
void BuildSet(engine::Engine& engine, const engine::JsonField& data, const GameplayContent& content,
              GameplayHandler& handler) {
    // The parts, markers and cameras hang below this one object, so switching
    // handler.podium_Original shows or hides the set as a whole. It starts hidden, and
    // SetUpRoadRank hides it again.
    engine::GameObject& set = engine.CreateGameObject(data.Get("name").String());
    for (const engine::JsonField& part : data.Get("parts").Array()) {
        AddBlock(set, part);
    }
    handler.podiumSpawnPosition = &AddSpot(set, "PodiumSpawnPosition", data.Get("spawnPosition"));
    engine::Transform& ratingSpot = AddSpot(set, "RatingSpot", data.Get("ratingSpot"));
    AddTrigger(ratingSpot.gameObject(), data.Get("ratingSpot").Get("trigger"));
    ratingSpot.gameObject().AddComponent<RatingActivatorTrigger>();
    ratingSpot.gameObject().AddComponent<SpotFacing>();
    // The order is part of the contract: the rating spot is element 0 and the exit spot element 1.
    // The assignment replaces what the list held, while the theme pictures below are appended to
    // theirs.
    handler.podiumPositionsForAI = {&ratingSpot, &AddSpot(set, "ExitSpot", data.Get("exitSpot"))};

    engine::GameObject& cameraTarget = engine.CreateGameObject("PodiumCameraTarget", &set.transform);
    cameraTarget.transform.SetPosition(data.Get("cameraTarget").Vec3());
    handler.podiumCameraTarget = &cameraTarget.transform;
    handler.podiumCameraPosition = &AddSpot(set, "PodiumCameraPosition", data.Get("cameraPosition"));

    const engine::JsonField pictureData = data.Get("pictureCamera");
    engine::Transform& pictureCamera = AddSpot(set, "PlayerPictureCamera", pictureData);
    auto& camera = pictureCamera.gameObject().AddComponent<engine::Camera>();
    camera.fieldOfView = pictureData.Get("fieldOfView").Float();
    // The camera draws into the named texture, not to the screen, and the texture's size is cut to
    // whole pixels: 512.7 would give 512.
    camera.targetTexture = pictureData.Get("targetTexture").String();
    camera.targetSize = glm::ivec2(pictureData.Get("targetSize").Vec2());
    pictureCamera.gameObject().SetActive(false);
    handler.playerPictureCamera = &pictureCamera.gameObject();

    const engine::JsonField picturesData = data.Get("themePictures");
    engine::GameObject& pictures =
        uiparts::AddWorldCanvas(set, "ThemePictures", picturesData, picturesData.Get("position").Vec3());
    pictures.transform.SetLocalRotation(Yaw(180.0f)); // facing the audience
    // One picture per wheel entry, in the wheel's order, so entry 2 of the wheel is Theme_2 and,
    // if the list was empty before, podiumThemeImagesGO[2]. The pictures share one layout and lie
    // on top of each other, which is why they start hidden and need to be shown one at a time.
    for (size_t index = 0; index < content.wheel.size(); ++index) {
        engine::ui::Image& picture =
            uiparts::AddPicture(pictures, "Theme_" + std::to_string(index), picturesData);
        picture.sprite = content.wheel[index].picture;
        picture.gameObject().SetActive(false);
        handler.podiumThemeImagesGO.emplace_back(&picture.gameObject());
    }
    set.SetActive(false);
    handler.podium_Original = &set;
}

// The entrance at the end of every arena's red carpet, so it comes and goes with its arena.
void BuildEntrance(engine::GameObject& arena, const engine::JsonField& data) {
    engine::Engine& engine = arena.GetEngine();
    engine::GameObject& entrance = engine.CreateGameObject(data.Get("name").String(), &arena.transform);
    // The parent gives the entrance its visibility, but its position is set in world space: arenas
    // built from the same data have their entrances at the same point.
    entrance.transform.SetPosition(data.Get("position").Vec3());
    AddTrigger(entrance, data.Get("trigger"));
    auto& trigger = entrance.AddComponent<EnterPodiumTrigger>();

    const engine::JsonField pad = data.Get("pad");
    // The pad is a child of its own because its scale would otherwise stretch the trigger and the
    // canvas too.
    engine::GameObject& padObject = engine.CreateGameObject("Pad", &entrance.transform);
    padObject.transform.SetLocalScale(pad.Get("size").Vec3());
    engine::Material material;
    material.color = pad.Get("color").Vec4();
    padObject.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, material).castShadows = false;

    const engine::JsonField canvasData = data.Get("canvas");
    engine::GameObject& canvas = uiparts::AddWorldCanvas(entrance, "Canvas", canvasData,
                                                         {0.0f, canvasData.Get("height").Float(), 0.0f});
    uiparts::AddPicture(canvas, "Background", canvasData.Get("background")).raycastTarget = false;
    engine::ui::Image& bar = uiparts::AddFillBar(canvas, "FillBar", canvasData.Get("fillBar"));
    bar.sprite = canvasData.Get("fillBar").String("sprite", "");
    trigger.fillBarImage = &bar;
    engine::WiringCheck("EnterPodiumTrigger", "PodiumBuilder").Field("fillBarImage", trigger.fillBarImage);
}

void BuildRatingToOpponent(engine::GameObject& canvas, const engine::JsonField& data,
                           GameplayHandler& handler) {
    // Star buttons first, then the hand hint, then the restrictor: children added later lie over
    // earlier ones, so the sequence decides what takes a press.
    engine::ui::Image& panel = uiparts::AddPicture(canvas, "RatingToOpponent", data.Get("panel"));
    AddLabel(panel.gameObject(), "Title", data.Get("title"));
    const float firstX = data.Get("firstStarX").Float();
    const float spacing = data.Get("starSpacing").Float();
    const float bottom = data.Get("starBottom").Float();
    for (int index = 0; index < starCount; ++index) {
        // The index is captured by value, because the loop variable is gone when the press comes.
        // Buttons pass 0 to 4, so the handler gets a position counted from zero, not a number of
        // stars. WhileAlive drops a press that arrives after the handler has gone.
        engine::ui::Button& button = uiparts::AddButton(
            panel.gameObject(), "StarButton_" + std::to_string(index), data.Get("starButton"),
            engine::WhileAlive(handler,
                               [index](GameplayHandler& round) { round.RatingButtonOnClick(index); }));
        auto* rect = button.gameObject().GetComponent<engine::ui::RectTransform>();
        // Spreads the buttons evenly: with a first x of -200 and a spacing of 100, indexes 0 to 4
        // stand at -200, -100, 0, 100 and 200.
        rect->anchoredPosition = {firstX + spacing * static_cast<float>(index), bottom};
        // The star lies over its button, so it must not take raycasts or it would swallow the
        // press. It starts hidden, and stars are appended in button order so that the two can be
        // matched by index.
        engine::ui::Image& star = uiparts::AddPicture(button.gameObject(), "Star", data.Get("star"));
        star.gameObject().GetComponent<engine::ui::RectTransform>()->Stretch();
        star.raycastTarget = false;
        star.gameObject().SetActive(false);
        handler.stars.emplace_back(&star.gameObject());
    }
    engine::ui::Image& hand =
        uiparts::AddPicture(panel.gameObject(), "HandTouchAnimation", data.Get("handHint"));
    hand.raycastTarget = false;
    hand.gameObject().SetActive(false);
    handler.handTouchAnimationGO = &hand.gameObject();
    // Last child, so it lies over the buttons and takes their presses.
    engine::ui::Image& restrictor =
        uiparts::AddImage(panel.gameObject(), "RatingButtonsRestrictor", data.Get("restrictor"));
    restrictor.gameObject().SetActive(false);
    handler.ratingButtonsRestrictor = &restrictor.gameObject();
    panel.gameObject().SetActive(false);
    handler.ratingToOpponentFG = &panel.gameObject();
}

// The template of one opponent's rating: entries stack down the panel by their order.
engine::Prefab RatingEntryPrefab(const engine::JsonField& data) {
    // The lambda runs later, when an entry is spawned, so it captures the data by value; the
    // reference passed in may be gone by then.
    return engine::Prefab{
        "OpponentRatingImage", [data](engine::GameObject& root) {
            auto& rating = root.AddComponent<OpponentRatingImage>();
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            const engine::JsonField layout = data.Get("root");
            rect.anchorMin = layout.Get("anchorMin").Vec2();
            rect.anchorMax = layout.Get("anchorMax").Vec2();
            rect.pivot = layout.Get("pivot").Vec2();
            rect.sizeDelta = layout.Get("sizeDelta").Vec2();
            // Child 0 of the panel is its title, so entries begin at sibling 1. With firstTop -80
            // and spacing 60, sibling 1 stands at -80, sibling 2 at -140 and sibling 3 at -200;
            // the max keeps a sibling 0 at -80. The root must already have its parent here, and
            // removing an entry later does not move the others up.
            const auto order = static_cast<float>(std::max(0, root.transform.GetSiblingIndex() - 1));
            rect.anchoredPosition = {0.0f,
                                     data.Get("firstTop").Float() - data.Get("spacing").Float() * order};
            auto& background = root.AddComponent<engine::ui::Image>();
            background.sprite = layout.String("sprite", "");
            background.color = layout.Get("color").Vec4();
            rating.opponentNameText = &AddLabel(root, "OpponentName", data.Get("name"));

            engine::ui::Image& numberBG = uiparts::AddPicture(root, "RatingNumberBG", data.Get("numberBG"));
            numberBG.gameObject().SetActive(false);
            rating.ratingNumberBG = &numberBG.gameObject();
            engine::ui::Text& number = AddLabel(numberBG.gameObject(), "RatingText", data.Get("number"));
            number.gameObject().GetComponent<engine::ui::RectTransform>()->Stretch();
            rating.ratingText = &number;

            engine::ui::Image& circle = uiparts::AddPicture(root, "RatingNumberCircleBG", data.Get("circle"));
            auto& flight = circle.gameObject().AddComponent<engine::TweenAnimation>();
            flight.animationType = engine::TweenAnimationType::Move;
            // Switching the circle on must not start the flight, since its end point is not known
            // while the entry is built.
            flight.autoPlay = false;
            flight.duration = data.Get("flight").Get("duration").Float();
            // A name that ParseEase does not know leaves the tween's default ease.
            if (const auto ease = engine::ParseEase(data.Get("flight").Get("ease").String())) {
                flight.easeType = *ease;
            }
            circle.gameObject().SetActive(false);
            rating.ratingNumberCircleBG = &circle.gameObject();
            // Checked for each spawned entry, since the fields are filled when the entry is built,
            // not once for the scene.
            engine::WiringCheck("OpponentRatingImage", "PodiumBuilder")
                .Field("ratingNumberBG", rating.ratingNumberBG)
                .Field("ratingNumberCircleBG", rating.ratingNumberCircleBG)
                .Field("ratingText", rating.ratingText)
                .Field("opponentNameText", rating.opponentNameText);
        }};
}

void BuildRatingFromOpponents(engine::GameObject& canvas, const engine::JsonField& data,
                              GameplayHandler& handler) {
    const engine::JsonField panelData = data.Get("ratingFromOpponents");
    engine::ui::Image& panel = uiparts::AddPicture(canvas, "RatingFromOpponents", panelData.Get("panel"));
    AddLabel(panel.gameObject(), "Title", panelData.Get("title"));
    panel.gameObject().SetActive(false);
    handler.ratingFromOpponentsFG = &panel.gameObject();
    // Stored, not spawned: the panel holds just its title for now, and the entry's layout counts
    // on that title being child 0.
    handler.opponentRatingImagePrefab = RatingEntryPrefab(data.Get("ratingEntry"));
}

void BuildAverage(engine::GameObject& parent, const engine::JsonField& data, GameplayHandler& handler) {
    engine::ui::Image& average = uiparts::AddPicture(parent, "AverageRating", data);
    AddLabel(average.gameObject(), "Title", data.Get("title"));
    engine::ui::Text& text = AddLabel(average.gameObject(), "AverageRatingText", data.Get("text"));
    text.gameObject().GetComponent<engine::ui::RectTransform>()->Stretch();
    // Hidden on its own, apart from the panel it lies on, so showing the panel does not yet show
    // the average.
    average.gameObject().SetActive(false);
    handler.averageRatingGameObject = &average.gameObject();
    handler.averageRatingText = &text;
}

void BuildPolaroid(engine::GameObject& canvas, const engine::JsonField& data, GameplayHandler& handler) {
    engine::ui::Image& dark = uiparts::AddImage(canvas, "PolaroidDarkBG", data.Get("darkBG"));
    // The frame is a child of the dark backdrop, and only the backdrop is switched off here.
    // Showing the backdrop brings the frame along; showing the frame while the backdrop is off has
    // no visible effect.
    engine::ui::Image& frame = uiparts::AddPicture(dark.gameObject(), "PolaroidFrame", data.Get("frame"));
    uiparts::AddPicture(frame.gameObject(), "PlayerPicture", data.Get("picture"));
    handler.polaroidFramePositionText = &AddLabel(frame.gameObject(), "PositionText", data.Get("position"));
    handler.polaroidFrameFollowersText =
        &AddLabel(frame.gameObject(), "FollowersText", data.Get("followers"));
    AddLabel(frame.gameObject(), "FollowersLabel", data.Get("followersLabel"));
    dark.gameObject().SetActive(false);
    handler.polaroidFrame = &frame.gameObject();
    handler.polaroidDarkBG = &dark.gameObject();
}

void BuildScreens(engine::Engine& engine, const engine::JsonField& data, GameplayHandler& handler) {
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "PodiumCanvas", data);
    BuildRatingToOpponent(canvas, data.Get("ratingToOpponent"), handler);
    const engine::JsonField themeData = data.Get("requiredThemeBG");
    engine::ui::Image& theme = uiparts::AddPicture(canvas, "RequiredThemeBG", themeData);
    AddLabel(theme.gameObject(), "Label", themeData.Get("label"))
        .gameObject()
        .GetComponent<engine::ui::RectTransform>()
        ->Stretch();
    theme.gameObject().SetActive(false);
    handler.requiredThemeBG = &theme.gameObject();
    BuildRatingFromOpponents(canvas, data, handler);
    // The polaroid is built last, so it and its backdrop cover the rating panels.
    BuildPolaroid(canvas, data.Get("polaroid"), handler);
}

void BuildHudPanels(const engine::JsonField& data, UIManager& hud, GameplayHandler& handler) {
    engine::GameObject& canvas = hud.gameObject();
    engine::GameObject& ratingPanel = uiparts::AddPanel(canvas, "RatingPanel");
    ratingPanel.SetActive(false);
    hud.ratingPanel = &ratingPanel;

    engine::GameObject& roadPanel = uiparts::AddPanel(canvas, "RoadRankPanel");
    AddLabel(roadPanel, "Title", data.Get("roadRankPanel").Get("title"));
    roadPanel.SetActive(false);
    hud.roadRankPanel = &roadPanel;

    // Placed on the HUD's canvas and not on the road panel, so it can be shown and hidden without
    // touching that panel.
    engine::ui::Button& moreSteps = uiparts::AddButton(
        canvas, "MoreStepsButton", data.Get("moreStepsButton"),
        engine::WhileAlive(handler, [](GameplayHandler& round) { round.OnClick_MoreStepsButton(); }));
    moreSteps.gameObject().SetActive(false);
    hud.moreStepsButton = &moreSteps.gameObject();

    // A black cover that fades out on its own each time it is shown.
    const engine::JsonField fadeData = data.Get("fadePanel");
    engine::ui::Image& fade = uiparts::AddImage(canvas, "FadePanel", fadeData);
    fade.raycastTarget = false;
    auto& fadeOut = fade.gameObject().AddComponent<engine::TweenAnimation>();
    fadeOut.animationType = engine::TweenAnimationType::Fade;
    fadeOut.endValueFloat = 0.0f;
    fadeOut.duration = fadeData.Get("fadeSeconds").Float();
    fade.gameObject().SetActive(false);
    hud.fadePanel = &fade.gameObject();
}

// The podium's references the round's own check does not cover.
void CheckWiring(const GameplayHandler& handler) {
    engine::WiringCheck("GameplayHandler", "PodiumBuilder")
        .Field("podiumCameraTarget", handler.podiumCameraTarget)
        .Field("playerPictureCamera", handler.playerPictureCamera)
        .Fields("podiumThemeImagesGO", handler.podiumThemeImagesGO)
        .Field("handTouchAnimationGO", handler.handTouchAnimationGO)
        .Field("ratingButtonsRestrictor", handler.ratingButtonsRestrictor)
        .Field("polaroidFramePositionText", handler.polaroidFramePositionText)
        .Field("polaroidFrameFollowersText", handler.polaroidFrameFollowersText);
}

void CheckComments(const engine::JsonField& comments) {
    // Four comments, for instance, would leave the fifth star button without one. The failure
    // message names both counts.
    if (comments.Size() != commentCount) {
        comments.Fail("expected " + std::to_string(commentCount) + " comments, one per star button, found " +
                      std::to_string(comments.Size()));
    }
}

} // namespace

// Needs a handler whose environments and tutorialEnvironment are already set, since the entrances
// are built into them. The comments are checked first, before an object is created.
void PodiumBuilder::Build(engine::Engine& engine, const engine::JsonField& root,
                          const GameplayContent& content, UIManager& hud, GameplayHandler& handler) {
    const engine::JsonField comments = root.Get("comments");
    CheckComments(comments);
    handler.commentsContent = comments.Strings();

    BuildSet(engine, root.Get("set"), content, handler);
    for (const auto& arena : handler.environments) {
        BuildEntrance(*arena, root.Get("entrance"));
    }
    // The tutorial arena is held apart from the list, so it needs a call of its own.
    BuildEntrance(*handler.tutorialEnvironment, root.Get("entrance"));
    BuildScreens(engine, root.Get("ui"), handler);
    // Must come before BuildAverage, which dereferences the hud.ratingPanel created here.
    BuildHudPanels(root.Get("hud"), hud, handler);
    // The average display lies on the HUD's podium panel, where the rating circles land.
    BuildAverage(*hud.ratingPanel, root.Get("ui").Get("average"), handler);
    CheckWiring(handler);
}
