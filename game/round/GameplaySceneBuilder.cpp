/*
 * Assembles the round's scene in one pass: the content is loaded once, the GameplayHandler is
 * created, and helpers then create objects and store references to them in that handler. The
 * handler and the HUD are the state the steps share, so a builder that reads a field has to run
 * after the one that fills it. The camera gets its settings along with the player, while the fog
 * distances and the navigation graph go to engine modules instead of scene objects. The wiring
 * check comes last, when the builders have filled in their references.
 */
#include "game/round/GameplaySceneBuilder.h"

#include "device/PerformanceAdapter.h"
#include "engine/Engine.h"
#include "engine/WiringCheck.h"
#include "engine/navigation/ColliderObstacles.h"
#include "engine/navigation/NavGraphModule.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/dressup/BonusStationsBuilder.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/HoldersBuilder.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/dressup/VipPopupBuilder.h"
#include "game/ranking/RankingSceneBuilder.h"
#include "game/round/ArenaBuilder.h"
#include "game/round/CharacterBuilder.h"
#include "game/round/FaceStationBuilder.h"
#include "game/round/GameplayContent.h"
#include "game/round/GameplayHandler.h"
#include "game/round/GameplayUiBuilder.h"
#include "game/round/HairStationBuilder.h"
#include "game/round/HudPanelsBuilder.h"
#include "game/round/PausePanel.h"
#include "game/round/PlayerMovementBuilder.h"
#include "game/round/ThirdPersonCamera.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"
#include "game/shell/ShellSceneParts.h"

#include <memory>

namespace {

// Turns the content's spawn points into transforms under one group object and lists them in the
// handler. The list follows content order, so reordering the data changes which place an index
// means. Yaw is the sole rotation taken from the data, so a spawn point can turn about the
// vertical axis but cannot tilt.
void AddSpawnPoints(engine::Engine& engine, const GameplayContent& content, GameplayHandler& handler) {
    engine::GameObject& group = engine.CreateGameObject("SpawnPoints");
    for (const SpawnPointData& spawn : content.spawnPoints) {
        engine::GameObject& point = engine.CreateGameObject(spawn.name, &group.transform);
        point.transform.SetPositionAndRotation(spawn.position, engine::EulerToQuat({0.0f, spawn.yaw, 0.0f}));
        handler.spawnPositions.emplace_back(&point.transform);
    }
}

// The arenas of normal rounds go into a list whose order is that of the content, while the
// tutorial's arena is kept in a field of its own. An index into environments therefore cannot land
// on the tutorial arena.
void AddArenas(engine::Engine& engine, const GameplayContent& content, GameplayHandler& handler) {
    for (const ArenaData& arena : content.arenas) {
        handler.environments.emplace_back(&ArenaBuilder::Build(engine, arena));
    }
    handler.tutorialEnvironment = &ArenaBuilder::Build(engine, content.tutorialArena);
}

// Creates the player's character first and the camera second, because the camera's follow script
// takes the player's transform as its target. Both are recorded in the handler for the builders
// and components that look them up there.
void AddPlayer(engine::Engine& engine, const GameplayContent& content, GameplayHandler& handler) {
    engine::GameObject& player = engine.CreateGameObject(content.characters.playerName);
    player.tag = "Player";
    handler.playerObject = &player;
    handler.playerDressUpManagerScript = &CharacterBuilder::Build(player, content.characters);

    engine::GameObject& cameraObject = engine.CreateGameObject(content.cameraName);
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<engine::Camera>().fieldOfView = content.cameraFieldOfView;
    auto& fog = cameraObject.AddComponent<PerformanceAdapter>();
    fog.m_PerfromanceType = PerformanceAdapter::PerfromanceType::FogSettingsWithCameraClamping;
    fog.fogColors = content.fog.colors;
    // A function rather than a number: the index is read from GameData when the adapter asks, so a
    // change of environment after the scene is built is still picked up.
    fog.environmentIndex = [] { return GameData::Instance().currentEnvironmentIndex; };
    // A child of the camera, so it travels with it; the follow script gets its transform a few
    // lines below.
    engine::GameObject& raycaster = engine.CreateGameObject("WallRaycaster", &cameraObject.transform);
    auto& follow = cameraObject.AddComponent<ThirdPersonCamera>();
    follow.target = &player.transform;
    follow.raycasterTransfrom = &raycaster.transform;
    // Restricted to the arena wall layer, the same layer that blocks the navigation graph. Moving
    // walls to another layer affects both, so they share the ArenaBuilder constant.
    follow.layerMask = engine::Physics::GetMask({ArenaBuilder::wallLayer});
    handler.playerCamera = &cameraObject;
    handler.thirdPersonCameraScript = &follow;
    engine::WiringCheck("ThirdPersonCamera", "GameplaySceneBuilder")
        .Field("target", follow.target)
        .Field("raycasterTransfrom", follow.raycasterTransfrom);
}

// Sets the switch and the distance range for the whole scene. The colours are not set here: they
// are handed to the camera's PerformanceAdapter in AddPlayer.
void ApplySceneFog(engine::Engine& engine, const FogData& data) {
    auto& render = engine.Module<engine::RenderSettings>();
    render.fog = data.enabled;
    render.fogMode = engine::FogMode::Linear;
    render.fogStartDistance = data.start;
    render.fogEndDistance = data.end;
}

// Creates the effects hidden at their placements and gives the handler the first two. The order in
// the content decides which is one and which is two.
void AddEntranceEffects(engine::Engine& engine, const GameplayContent& content, GameplayHandler& handler) {
    std::vector<engine::GameObject*> particles;
    for (const SpawnPointData& placement : content.entranceParticles) {
        engine::GameObject& effect = engine.CreateGameObject(placement.name);
        effect.transform.SetPositionAndRotation(placement.position,
                                                engine::EulerToQuat({0.0f, placement.yaw, 0.0f}));
        effect.SetActive(false);
        particles.push_back(&effect);
    }
    // The content must hold at least two placements: at() throws std::out_of_range on a shorter
    // list. With three, the third object is still created, but it stays inactive and no handler
    // field refers to it.
    handler.enteranceParticleOne = particles.at(0);
    handler.enteranceParticleTwo = particles.at(1);
}

// The navigation graph covers the arena floor; the walls of whichever arena is shown block it.
void SetUpNavigation(engine::Engine& engine, const NavigationData& data) {
    const auto walls = engine::physics::LayerMask::Of(engine::Physics::NameToLayer(ArenaBuilder::wallLayer));
    // Gathers the obstacles when called, not now, so the result reflects the colliders present in
    // the physics world at that moment. The mask is captured by value because the local is gone
    // once this function returns; the engine is captured by reference and must outlive the
    // callback.
    auto obstacles = [&engine, walls] {
        return engine::nav::StaticColliderObstacles(engine.Module<engine::PhysicsWorld>(), walls);
    };
    engine.Module<engine::nav::NavGraphModule>().SetGraph(
        engine::nav::GridGraph(data.origin, data.width, data.depth, data.nodeSize), data.agentRadius,
        obstacles);
}

// The references the Gameplay scene's parts wire into the round and its HUD, checked once the
// scene is built. (The red carpet's arrows and the required dress register themselves at their
// first frame, so they are not wired yet here.)
void CheckWiring(const GameplayHandler& handler, const UIManager& hud) {
    // Single references go through Field and lists through Fields. A reference newly wired by one
    // of the builders needs its own entry here, otherwise this check does not cover it.
    engine::WiringCheck("GameplayHandler", "GameplaySceneBuilder")
        .Field("playerObject", handler.playerObject)
        .Field("playerCamera", handler.playerCamera)
        .Field("playerDressUpManagerScript", handler.playerDressUpManagerScript)
        .Field("thirdPersonCameraScript", handler.thirdPersonCameraScript)
        .Fields("spawnPositions", handler.spawnPositions)
        .Fields("environments", handler.environments)
        .Field("tutorialEnvironment", handler.tutorialEnvironment)
        .Field("enteranceParticleOne", handler.enteranceParticleOne)
        .Field("enteranceParticleTwo", handler.enteranceParticleTwo)
        .Field("timeManagerObject", handler.timeManagerObject)
        .Field("enteranceTweenAnimation", handler.enteranceTweenAnimation)
        .Field("themeScrollCanvasGO", handler.themeScrollCanvasGO)
        .Field("themesStartImageGO", handler.themesStartImageGO)
        .Field("scrollRect", handler.scrollRect)
        .Fields("themeScrollDisplayedImages", handler.themeScrollDisplayedImages)
        .Field("selectedThemeGO", handler.selectedThemeGO)
        .Fields("selectedThemeImagesOnScrollGO", handler.selectedThemeImagesOnScrollGO)
        .Field("startGameplayButton", handler.startGameplayButton)
        .Field("switchthemeButton", handler.switchthemeButton)
        .Field("viewRequiredThemeButton", handler.viewRequiredThemeButton)
        .Field("viewRequiredThemeBG", handler.viewRequiredThemeBG)
        .Fields("viewRequiredThemeImagesGO", handler.viewRequiredThemeImagesGO)
        .Field("infinityTutorialImageGO", handler.infinityTutorialImageGO)
        .Field("podium_Original", handler.podium_Original)
        .Field("podiumCameraPosition", handler.podiumCameraPosition)
        .Field("podiumSpawnPosition", handler.podiumSpawnPosition)
        .Fields("podiumPositionsForAI", handler.podiumPositionsForAI)
        .Fields("stars", handler.stars)
        .Field("requiredThemeBG", handler.requiredThemeBG)
        .Field("roadRankEnvironment", handler.roadRankEnvironment)
        .Field("roadRankCameraPosition", handler.roadRankCameraPosition)
        .Field("roadRankTrophy", handler.roadRankTrophy)
        .Field("ratingToOpponentFG", handler.ratingToOpponentFG)
        .Field("ratingFromOpponentsFG", handler.ratingFromOpponentsFG)
        .Field("averageRatingGameObject", handler.averageRatingGameObject)
        .Field("averageRatingText", handler.averageRatingText)
        .Field("polaroidFrame", handler.polaroidFrame)
        .Field("polaroidDarkBG", handler.polaroidDarkBG);
    // The HUD's panels come from several builders, so this list is meaningful after all of them
    // have run, not straight after BuildHud.
    engine::WiringCheck("UIManager", "GameplaySceneBuilder")
        .Field("playerUI", hud.playerUI)
        .Field("consistantPanel", hud.consistantPanel)
        .Field("moreTickesPanel", hud.moreTickesPanel)
        .Field("requiredDressThemeText", hud.requiredDressThemeText)
        .Fields("requiredDressThemeIcons", hud.requiredDressThemeIcons)
        .Field("loadingAdsPanel", hud.loadingAdsPanel)
        .Field("earlyGameplayPanel", hud.earlyGameplayPanel)
        .Field("adFill", hud.adFill)
        .Field("timeOverPanel", hud.timeOverPanel)
        .Field("timeOverFillImage", hud.timeOverFillImage)
        .Field("moreTickectsButton", hud.moreTickectsButton)
        .Field("ratingPanel", hud.ratingPanel)
        .Field("fadePanel", hud.fadePanel)
        .Field("roadRankPanel", hud.roadRankPanel)
        .Field("moreStepsButton", hud.moreStepsButton);
}

} // namespace

// Runs the builders in dependency order. The scene parameter is unnamed because objects are
// created through the engine.
void GameplaySceneBuilder::Build(engine::Engine& engine, engine::Scene&) {
    // Shared ownership, because the opponent prefab is given the pointer itself while the other
    // builders get a plain reference. This function's own share ends when it returns.
    auto content = std::make_shared<const GameplayContent>(
        GameplayContent::Load(shell::ContentFile(engine, contentFolder)));

    // The orchestrator and the VIP popup come first: stations created later read both.
    auto& handler = engine.CreateGameObject("GameplayHandler").AddComponent<GameplayHandler>();
    auto& vipPopup = engine.CreateGameObject("VIP_ItemsPopup").AddComponent<VIP_ItemsPopup>();

    // Cleared first so that entry i is the theme of wheel entry i; leftover defaults would shift
    // the positions. A theme that appears twice on the wheel is listed twice.
    handler.dressThemeTypes.clear();
    for (const WheelTheme& theme : content->wheel) {
        handler.dressThemeTypes.push_back(theme.theme);
    }
    handler.nameAndFlagArray = content->opponentSlots;
    handler.opponentPrefab = CharacterBuilder::OpponentPrefab(content);

    AddArenas(engine, *content, handler);
    AddSpawnPoints(engine, *content, handler);
    ApplySceneFog(engine, content->fog);
    AddPlayer(engine, *content, handler);
    AddEntranceEffects(engine, *content, handler);
    engine::GameObject& timer = engine.CreateGameObject("TimeManager");
    // Deactivated while still empty, before HudPanelsBuilder puts the TimeManager on it. The
    // handler must hold it before that builder runs.
    timer.SetActive(false);
    handler.timeManagerObject = &timer;

    UIManager& hud = GameplayUiBuilder::BuildHud(engine, *content, handler);
    GameplayUiBuilder::BuildWheel(engine, *content, handler);
    GameplayUiBuilder::BuildInstructions(engine, *content);
    // Has to precede HudPanelsBuilder, since the PlayerManager made with the movement kit shows
    // its tickets on those panels.
    PlayerMovementBuilder::Build(engine, handler);
    HudPanelsBuilder::Build(engine, hud, handler);
    PausePanel::Build(engine, content->ui.Root().Get("pausePanel"));
    RankingSceneBuilder::Build(engine, *content, hud, handler);
    // Goes before the face and hair stations: the hair stations are parented to the handler's
    // itemHolderContainerInstantiated, and if that is empty they end up in a separate group.
    HoldersBuilder::Build(engine, *content, handler);
    BonusStationsBuilder::Build(engine, handler);
    // Loaded once for both seat-station builders and kept in a named local, so the document
    // outlives the two calls that read from its root.
    const engine::JsonDocument seatStations =
        engine::JsonDocument::Load(shell::ContentFile(engine, contentFolder) / FaceStationBuilder::fileName);
    FaceStationBuilder::Build(engine, seatStations.Root(), hud, handler);
    HairStationBuilder::Build(engine, seatStations.Root(), hud, handler);
    VipPopupBuilder::Build(engine, hud, vipPopup);
    // The walls are looked up through a callback, so the arenas built earlier need not be passed
    // in.
    SetUpNavigation(engine, content->navigation);
    CheckWiring(handler, hud);
}
