/*
 * Flattens the engine's scene into lists of coloured primitives with finished world matrices.
 * Collect picks the screen camera and hands over to CollectFrom, which fills in the view and fog
 * and then runs a Collector over the frame. Its first pass records every enabled animator's
 * character and draws the bodies; its second pass draws the mesh renderers and looks up those
 * characters, so that clothes move with the limbs. The transparent list is sorted last, when it is
 * complete and the camera position is known.
 */
#include "frontend/scene/SceneCollector.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "frontend/image/FaceSheet.h"
#include "frontend/scene/ActiveComponents.h"
#include "frontend/scene/CameraView.h"
#include "frontend/scene/CharacterRig.h"
#include "frontend/style/PieceSlot.h"
#include "frontend/style/StyleTable.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <optional>
#include <utility>

namespace frontend {
namespace {

// What both passes need to know about one character, computed once so that body and clothes share
// the same pose. The face pointer is borrowed from the scene and is not owned here.
struct Character {
    CharacterIdentity identity;
    RigPose pose;
    glm::mat4 world{1.0f};
    glm::mat4 worldInverse{1.0f};
    const engine::MeshRenderer* face = nullptr; // a "Face" child whose material picks the face
};

using CharacterMap = std::map<const engine::GameObject*, Character>;

// Matching is exact and case-sensitive: "box" is a primitive, while "Box" goes on to the style
// table.
constexpr std::array<std::pair<std::string_view, MeshShape>, 7> primitiveNames{{
    {"box", MeshShape::Box},
    {"sphere", MeshShape::Sphere},
    {"cylinder", MeshShape::Cylinder},
    {"capsule", MeshShape::Capsule},
    {"cone", MeshShape::Cone},
    {"plane", MeshShape::Plane},
    {"quad", MeshShape::Quad},
}};

std::optional<MeshShape> PrimitiveNamed(std::string_view name) {
    for (const auto& [word, shape] : primitiveNames) {
        if (word == name) {
            return shape;
        }
    }
    return std::nullopt;
}

// Named has no primitive of its own and falls out to the box. It still needs a result, because
// AddRenderer evaluates this call even when it already has a shape.
MeshShape ShapeOf(engine::MeshKind kind) {
    switch (kind) {
    case engine::MeshKind::Cube:
        return MeshShape::Box;
    case engine::MeshKind::Sphere:
        return MeshShape::Sphere;
    case engine::MeshKind::Capsule:
        return MeshShape::Capsule;
    case engine::MeshKind::Cylinder:
        return MeshShape::Cylinder;
    case engine::MeshKind::Plane:
        return MeshShape::Plane;
    case engine::MeshKind::Quad:
        return MeshShape::Quad;
    case engine::MeshKind::Named:
        break;
    }
    return MeshShape::Box;
}

// Alpha is left out of the test, so a see-through white material still counts as plain.
bool IsPlainMaterial(const engine::Material& material) {
    return material.texture.empty() &&
           glm::all(glm::greaterThan(glm::vec3(material.color), glm::vec3(0.999f)));
}

// Gives null for a missing or inactive child, for one without a mesh renderer and for one whose
// renderer is disabled, so callers need a single check.
const engine::MeshRenderer* ChildRenderer(const engine::GameObject& object, std::string_view name) {
    const engine::Transform* child = object.transform.Find(name);
    if (!child || !child->gameObject().activeInHierarchy()) {
        return nullptr;
    }
    const auto* renderer = child->gameObject().GetComponent<engine::MeshRenderer>();
    return renderer && renderer->enabled() ? renderer : nullptr;
}

// The colour given to the head piece the character wears, if one was painted: it colours the
// character's own hair too, which shows around every hat.
std::optional<glm::vec3> PaintedHair(const engine::GameObject& character) {
    // The first match in the engine's order wins. The slot must be spelled exactly "Head", and an
    // unpainted hat leaves the hair alone.
    for (const engine::MeshRenderer* renderer : character.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->enabled() && renderer->material.overridesPalette && renderer->pieceSlot == "Head") {
            return glm::vec3(renderer->material.color);
        }
    }
    return std::nullopt;
}

// Tells whether an object only carries settings for a character, which AddBody has already used.
// The search starts at the parent, so a character that is itself named "Body" is not skipped on
// its own account.
bool IsCarrierOf(const engine::GameObject& object, const CharacterMap& characters) {
    if (object.name != "Face" && object.name != "Hair" && object.name != "Body") {
        return false;
    }
    for (const engine::Transform* t = object.transform.parent(); t; t = t->parent()) {
        if (characters.contains(&t->gameObject())) {
            return true;
        }
    }
    return false;
}

// Starts at the object itself, so a mesh on the character's own object counts as worn. With nested
// characters the nearest one wins.
const Character* CharacterOf(const engine::GameObject& object, const CharacterMap& characters) {
    for (const engine::Transform* t = &object.transform; t; t = t->parent()) {
        if (const auto found = characters.find(&t->gameObject()); found != characters.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// A painted piece shows its paint where the style puts its main colour or hair.
glm::vec3 PartColor(PaletteRole role, const Palette& palette, const CharacterIdentity& identity,
                    const engine::Material& material) {
    if (material.overridesPalette && (role == PaletteRole::Primary || role == PaletteRole::Hair)) {
        return glm::vec3(material.color);
    }
    return CharacterRig::Color(role, palette, identity);
}

// A mesh point is scaled first, then turned, then moved. A part's scale is therefore measured
// along its own axes before the turn, and the turn is about the part's own centre.
glm::mat4 PartMatrix(const StylePart& part) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), part.offset);
    m = m * glm::mat4_cast(engine::EulerToQuat(part.eulerDegrees));
    return glm::scale(m, part.scale);
}

class Collector {
public:
    Collector(engine::Engine& engine, SceneFrame& frame, double seconds)
        : engine(engine), frame(frame), seconds(seconds) {}

    // Has to run before Renderers, which finds carriers and wearers in the map filled here.
    void Characters() {
        int index = 0;
        for (engine::Animator* animator : ActiveComponents<engine::Animator>(engine)) {
            if (!animator->enabled()) {
                continue;
            }
            const engine::GameObject& object = animator->gameObject();
            Character character;
            // The index advances for enabled animators only, so switching one off changes the
            // number, and with it the look, of those after it.
            character.identity = CharacterRig::IdentityFor(object.name, index++);
            character.pose = CharacterRig::PoseOf(*animator, seconds);
            character.world = object.transform.LocalToWorldMatrix();
            character.worldInverse = glm::inverse(character.world);
            // Hair colour has three sources, each overriding the one before: the name's hash, the
            // "Hair" child's material, then the paint on a worn head piece.
            if (const auto* hair = ChildRenderer(object, "Hair")) {
                character.identity.hair = glm::vec3(hair->material.color);
            }
            if (const std::optional<glm::vec3> painted = PaintedHair(object)) {
                character.identity.hair = *painted;
            }
            character.face = ChildRenderer(object, "Face");
            // A "Body" child is the body's switch: the procedural body shows while its renderer does.
            const bool bodyShown = !object.transform.Find("Body") || ChildRenderer(object, "Body") != nullptr;
            // The character is recorded even when its body is hidden, so its clothes still follow
            // the pose and its feet position is still listed.
            characters.emplace(&object, character);
            frame.characterFeet.push_back(object.transform.position());
            if (bodyShown) {
                AddBody(characters.at(&object));
            }
        }
    }

    void Renderers() {
        for (engine::MeshRenderer* renderer : ActiveComponents<engine::MeshRenderer>(engine)) {
            if (!renderer->enabled() || renderer->IsBeingDestroyed()) {
                continue;
            }
            const engine::GameObject& object = renderer->gameObject();
            // Drawing a carrier here would put its raw mesh on top of the procedural body.
            if (IsCarrierOf(object, characters)) {
                continue;
            }
            AddRenderer(*renderer, object);
        }
    }

    // Distance is measured to each item's origin, not its nearest surface. The stable sort keeps
    // items at equal distance in the order they were added, so they do not swap between frames
    // that collect the same order.
    void SortTransparent() {
        const glm::vec3 eye = frame.view.cameraPosition;
        std::ranges::stable_sort(frame.transparent, std::ranges::greater{}, [eye](const DrawItem& item) {
            return glm::distance(glm::vec3(item.model[3]), eye);
        });
    }

private:
    void AddBody(const Character& character) {
        // An empty palette is enough, because Body uses only the Skin and Hair roles and both come
        // from the identity.
        const Palette none;
        for (const StylePart& part : CharacterRig::Body(character.identity)) {
            DrawItem item;
            item.shape = part.shape;
            item.model =
                character.world * CharacterRig::LimbMatrix(part.limb, character.pose) * PartMatrix(part);
            item.color = glm::vec4(CharacterRig::Color(part.role, none, character.identity), 1.0f);
            Add(std::move(item));
        }
        DrawItem face;
        face.shape = MeshShape::Quad;
        // The face takes the same bob as the head, so the two stay together.
        face.model = character.world * CharacterRig::LimbMatrix(Limb::None, character.pose) *
                     CharacterRig::FaceMatrix();
        face.texture = FaceSheet::textureId;
        face.textureScale = FaceSheet::Scale();
        face.textureOffset = FaceSheet::Offset(character.identity.face);
        face.castShadows = false;
        // A "Face" child replaces offset, scale and tint together. Without a texture it keeps the
        // face sheet, so its offset and scale then choose the cell in place of the hashed face.
        if (character.face) {
            const engine::Material& material = character.face->material;
            face.texture = material.texture.empty() ? std::string(FaceSheet::textureId) : material.texture;
            face.textureOffset = material.textureOffset;
            face.textureScale = material.textureScale;
            face.color = material.color;
        }
        Add(std::move(face));
    }

    void AddRenderer(const engine::MeshRenderer& renderer, const engine::GameObject& object) {
        const engine::Material& material = renderer.material;
        const glm::mat4 world = object.transform.LocalToWorldMatrix();
        std::optional<PieceStyle> style;
        std::optional<MeshShape> shape;
        // An explicit slot and theme beat everything else. A slot without a theme is ignored and
        // the mesh decides.
        if (const auto slot = PieceSlotFromToken(renderer.pieceSlot); slot && !renderer.pieceTheme.empty()) {
            style = StyleTable::ForPiece(renderer.pieceTheme, *slot);
        } else if (renderer.mesh == engine::MeshKind::Named) {
            // Order of trial: primitive, mesh name in the style table, object name in the style
            // table, box. Each step runs only if those before it found nothing, so this branch
            // ends with either a shape or a style.
            shape = PrimitiveNamed(renderer.meshName);
            if (!shape) {
                style = StyleTable::Resolve(renderer.meshName, material.color);
            }
            if (!shape && !style) {
                style = StyleTable::Resolve(object.name, material.color);
            }
            if (!shape && !style) {
                shape = MeshShape::Box;
            }
        } else if (IsPlainMaterial(material)) {
            style = StyleTable::Resolve(object.name, material.color);
        }
        if (style) {
            AddStyled(*style, object, world, renderer);
            return;
        }
        DrawItem item;
        // The shape is empty here only for built-in mesh kinds, which ShapeOf translates.
        item.shape = shape.value_or(ShapeOf(renderer.mesh));
        item.model = world;
        item.color = material.color;
        item.texture = material.texture;
        item.textureOffset = material.textureOffset;
        item.textureScale = material.textureScale;
        item.castShadows = renderer.castShadows;
        Add(std::move(item));
    }

    void AddStyled(const PieceStyle& style, const engine::GameObject& object, const glm::mat4& world,
                   const engine::MeshRenderer& renderer) {
        const Character* character = CharacterOf(object, characters);
        const CharacterIdentity identity = character ? character->identity : CharacterIdentity{};
        // The piece's place relative to its wearer. Putting the limb matrix between the
        // character's world and this turns the piece about the wearer's shoulder or hip. For a
        // wearer at x = 5 and a hat at (5, 1.75, 0) this is a move of (0, 1.75, 0); a bob of 0.03
        // then puts the hat at height 1.78.
        const glm::mat4 inCharacter = character ? character->worldInverse * world : glm::mat4(1.0f);
        for (const StylePart& part : style.parts) {
            DrawItem item;
            item.shape = part.shape;
            // Without a wearer there is no pose, so limb tags have no effect and the piece stands
            // still.
            item.model = character ? character->world * CharacterRig::LimbMatrix(part.limb, character->pose) *
                                         inCharacter * PartMatrix(part)
                                   : world * PartMatrix(part);
            // Colour comes from the palette or paint, but alpha comes from the material: an alpha
            // of 0.5 sends every part of the piece to the transparent list.
            item.color = glm::vec4(PartColor(part.role, style.palette, identity, renderer.material),
                                   renderer.material.color.a);
            item.castShadows = renderer.castShadows;
            Add(std::move(item));
        }
    }

    void Add(DrawItem item) {
        (item.color.a < 0.999f ? frame.transparent : frame.opaque).push_back(std::move(item));
    }

    engine::Engine& engine;
    // Written in place. Its view must be filled in before SortTransparent reads the camera
    // position.
    SceneFrame& frame;
    double seconds;
    CharacterMap characters;
};

FogState FogOf(const engine::RenderSettings& settings) {
    FogState fog;
    fog.enabled = settings.fog;
    // The cast relies on the engine's enumerators having the numbers listed for FogState::mode.
    fog.mode = static_cast<int>(settings.fogMode);
    fog.color = glm::vec3(settings.fogColor);
    fog.start = settings.fogStartDistance;
    fog.end = settings.fogEndDistance;
    fog.density = settings.fogDensity;
    return fog;
}

} // namespace

SceneFrame SceneCollector::Collect(engine::Engine& engine, float aspect, double seconds) {
    for (const engine::Camera* camera : ActiveComponents<engine::Camera>(engine)) {
        // A camera with a target texture draws a picture instead of the screen, so it is passed
        // over.
        if (camera->enabled() && camera->targetTexture.empty()) {
            return CollectFrom(engine, *camera, aspect, seconds);
        }
    }
    // With no screen camera the frame holds just the fog: hasCamera stays false and no meshes are
    // collected.
    SceneFrame frame;
    frame.fog = FogOf(engine.Module<engine::RenderSettings>());
    return frame;
}

// Uses the given camera as it is, without testing whether it is enabled or has a target texture;
// that choice belongs to the caller.
SceneFrame SceneCollector::CollectFrom(engine::Engine& engine, const engine::Camera& camera, float aspect,
                                       double seconds) {
    SceneFrame frame;
    frame.view = CameraView::Of(camera, aspect);
    frame.fog = FogOf(engine.Module<engine::RenderSettings>());
    Collector collector(engine, frame, seconds);
    collector.Characters();
    collector.Renderers();
    collector.SortTransparent();
    return frame;
}

} // namespace frontend
