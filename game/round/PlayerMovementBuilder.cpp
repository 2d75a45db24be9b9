/*
 * Turns one JSON document into the player's controls: its "joystick", "player" and
 * "directionArrow" entries each feed one helper. Build runs them in the order of their needs. The
 * arena physics yields the arrow's targets, the joystick has to exist before EquipPlayer stores it
 * in the movement component, and the arrow is hung under the player last. Components find each
 * other through handles set here, not by searching the scene.
 */
#include "game/round/PlayerMovementBuilder.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/WiringCheck.h"
#include "engine/input/VariableJoystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/round/ArenaPhysicsBuilder.h"
#include "game/round/DirectionArrow.h"
#include "game/round/GameplayHandler.h"
#include "game/round/PlayerManager.h"
#include "game/round/ThirdPersonController.h"
#include "game/shell/ShellSceneParts.h"
#include "game/ui/UiParts.h"

namespace {

using engine::input::JoystickType;
using engine::input::VariableJoystick;

// The match is exact and case-sensitive: "Fixed" gives JoystickType::Fixed, while "fixed" falls
// through to field.Fail. No return follows that call, so it must not come back.
JoystickType ParseJoystickType(const engine::JsonField& field) {
    const std::string name = field.String();
    if (name == "Fixed") {
        return JoystickType::Fixed;
    }
    if (name == "Floating") {
        return JoystickType::Floating;
    }
    if (name == "Dynamic") {
        return JoystickType::Dynamic;
    }
    field.Fail("unknown joystick type \"" + name + "\" (expected Fixed, Floating or Dynamic)");
}

// The three pictures are nested, area over background over handle, and the joystick component sits
// on the area.
VariableJoystick& BuildJoystick(engine::Engine& engine, const engine::JsonField& data,
                                GameplayHandler& handler) {
    engine::GameObject& canvas = uiparts::AddCanvas(engine, PlayerMovementBuilder::joystickCanvasName, data);
    engine::GameObject& area = uiparts::AddPicture(canvas, "VariableJoystick", data.Get("area")).gameObject();
    engine::ui::Image& background = uiparts::AddPicture(area, "Background", data.Get("background"));
    // Neither the background nor the handle takes raycasts, so a touch that lands on them reaches
    // the area with the joystick component instead of stopping at the picture.
    background.raycastTarget = false;
    engine::ui::Image& handle = uiparts::AddPicture(background.gameObject(), "Handle", data.Get("handle"));
    handle.raycastTarget = false;

    auto& joystick = area.AddComponent<VariableJoystick>();
    joystick.joystickType = ParseJoystickType(data.Get("type"));
    joystick.deadZone = data.Get("deadZone").Float();
    joystick.handleRange = data.Get("handleRange").Float();
    joystick.moveThreshold = data.Get("moveThreshold").Float();
    joystick.canHideHandSwipe = data.Get("canHideHandSwipe").Bool();
    joystick.background = background.rectTransform();
    joystick.handle = handle.rectTransform();
    // The callback keeps a handle rather than the reference and tests it on each call, so an event
    // that comes after the handler is gone does nothing. The hint image is likewise looked up when
    // the event fires, not when the joystick is built.
    engine::Handle<GameplayHandler> round(&handler);
    joystick.onHideHandSwipe.Subscribe([round] {
        if (round && round->infinityTutorialImageGO) {
            round->infinityTutorialImageGO->SetActive(false);
        }
    });
    return joystick;
}

ThirdPersonController& EquipPlayer(engine::GameObject& player, const engine::JsonField& data,
                                   VariableJoystick& joystick) {
    const engine::JsonField controllerData = data.Get("characterController");
    auto& controller = player.AddComponent<engine::CharacterController>();
    controller.height = controllerData.Get("height").Float();
    controller.radius = controllerData.Get("radius").Float();
    controller.center = controllerData.Get("center").Vec3();

    const engine::JsonField bodyData = data.Get("rigidbody");
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.useGravity = bodyData.Get("useGravity").Bool();
    body.isKinematic = bodyData.Get("isKinematic").Bool();

    // A character that brings its own animator keeps it; a second one would leave the movement
    // driving a different animator from the one already set up on the model.
    engine::Animator* animator = player.GetComponent<engine::Animator>();
    if (!animator) {
        animator = &player.AddComponent<engine::Animator>();
    }

    auto& movement = player.AddComponent<ThirdPersonController>();
    movement.characterController = &controller;
    movement.variableJoystick = &joystick;
    movement.speed = data.Get("speed").Float();
    movement.turnSmoothTime = data.Get("turnSmoothTime").Float();
    movement.animator = animator;
    movement.rigidbody = &body;
    // It has to sit on the player object itself, because its trigger callbacks look for the
    // DressUpManager on their own object.
    player.AddComponent<PlayerManager>();
    // The check is handed the fields as they stand, so it comes after the assignments; a field set
    // below it would be seen as still empty.
    engine::WiringCheck("ThirdPersonController", "PlayerMovementBuilder")
        .Field("characterController", movement.characterController)
        .Field("variableJoystick", movement.variableJoystick)
        .Field("animator", movement.animator)
        .Field("rigidbody", movement.rigidbody);
    return movement;
}

// Builds two nested objects: the outer one carries the DirectionArrow component and its place
// relative to the player, the inner one only the mesh with its own offset and scale. The component
// gets the inner object as arrowGO, so the visible part can be handled apart from the object that
// runs the logic.
void BuildDirectionArrow(engine::GameObject& player, const engine::JsonField& data,
                         std::vector<engine::Handle<engine::Transform>> targets) {
    engine::Engine& engine = player.GetEngine();
    engine::GameObject& object = engine.CreateGameObject("DirectionArrow", &player.transform);
    object.transform.SetLocalPosition(data.Get("position").Vec3());

    const engine::JsonField arrowData = data.Get("arrow");
    engine::GameObject& visible = engine.CreateGameObject("Arrow", &object.transform);
    visible.transform.SetLocalPosition(arrowData.Get("position").Vec3());
    visible.transform.SetLocalScale(arrowData.Get("scale").Vec3());
    engine::Material material;
    material.color = arrowData.Get("color").Vec4();
    visible.AddComponent<engine::MeshRenderer>(engine::MeshKind::Named, material).meshName =
        arrowData.Get("mesh").String();

    auto& arrow = object.AddComponent<DirectionArrow>();
    arrow.arrowGO = &visible;
    // The list is moved into the component, so from here on only arrow.targets may be read; the
    // check below does so.
    arrow.targets = std::move(targets);
    engine::WiringCheck("DirectionArrow", "PlayerMovementBuilder")
        .Field("arrowGO", arrow.arrowGO)
        .Fields("targets", arrow.targets);
}

} // namespace

void PlayerMovementBuilder::Build(engine::Engine& engine, GameplayHandler& handler) {
    // Tested before any content is loaded or object created, so a scene without a player fails
    // with nothing half built.
    engine::GameObject* player = handler.playerObject.Get();
    if (!player) {
        throw engine::ContentError(std::string(contentFile) + ": the scene has no player to equip");
    }
    const engine::JsonDocument document = engine::JsonDocument::Load(shell::ContentFile(engine, contentFile));
    const engine::JsonField root = document.Root();
    auto targets = ArenaPhysicsBuilder::Build(
        ArenaPhysicsBuilder::Load(shell::ContentFile(engine, ArenaPhysicsBuilder::contentFile)), handler);

    VariableJoystick& joystick = BuildJoystick(engine, root.Get("joystick"), handler);
    EquipPlayer(*player, root.Get("player"), joystick);
    BuildDirectionArrow(*player, root.Get("directionArrow"), std::move(targets));
}
