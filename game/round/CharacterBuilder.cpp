/*
 * Assembles a round character as a tree of child objects under a given root and stores handles to
 * the parts in the components that use them. Build makes what template characters share and
 * gathers it in one DressUpManager. OpponentPrefab wraps Build in a callback, then adds collider,
 * agent, animator and head panels around the manager that Build returns. Outfit parts are placed
 * by the numeric value of their DressType, so the order of the slot anchors in the data must match
 * that enum. Handles are assigned first and go through the wiring checks afterwards.
 */
#include "game/round/CharacterBuilder.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/WiringCheck.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dressup/AIDisplayedUIManager.h"
#include "game/dressup/AIManager.h"
#include "game/dressup/DressUpManager.h"
#include "game/ranking/RotateTransformSmoothly.h"
#include "game/round/HairDetailsContainer.h"
#include "game/ui/UiParts.h"

namespace {

engine::Material Tinted(glm::vec4 color) {
    engine::Material material;
    material.color = color;
    return material;
}

engine::GameObject& AddPart(engine::GameObject& parent, const std::string& name, glm::vec3 position,
                            const std::string& mesh, glm::vec4 color) {
    engine::GameObject& part = parent.GetEngine().CreateGameObject(name, &parent.transform);
    part.transform.SetLocalPosition(position);
    auto& renderer = part.AddComponent<engine::MeshRenderer>(engine::MeshKind::Named, Tinted(color));
    renderer.meshName = mesh;
    return part;
}

// The mesh key depends on the slot alone, so pieces of different themes in one slot share a mesh
// and differ by colour.
std::string PieceMesh(DressType slot) {
    return std::string("dress/") + DressTypeName(slot);
}

// The body is raised by half its height: with height 1.8 and radius 0.3 it sits at y 0.9 with
// scale (0.6, 1.8, 0.6). The scale is set on this child and not on the root, where it would
// stretch the garments, props and head panels too.
void AddBody(engine::GameObject& root, const CharacterData& data) {
    engine::GameObject& body = root.GetEngine().CreateGameObject("Body", &root.transform);
    body.transform.SetLocalPosition({0.0f, data.bodyHeight * 0.5f, 0.0f});
    body.transform.SetLocalScale({data.bodyRadius * 2.0f, data.bodyHeight, data.bodyRadius * 2.0f});
    body.AddComponent<engine::MeshRenderer>(engine::MeshKind::Capsule, Tinted(data.bodyColor));
}

// Makes one object per theme and piece under "Outfit" and returns the matching records in the
// data's order. Piece k takes its name from pieceNames[k], so that list must be at least as long
// as pieces.
std::vector<DressTheme> AddCatalogue(engine::GameObject& root, const CharacterData& data) {
    engine::GameObject& outfit = root.GetEngine().CreateGameObject("Outfit", &root.transform);
    // Filled once per slot and reused for each theme. The size has to grow with DressType, because
    // a slot value of 5 would index past the end.
    std::array<std::string, 5> meshes; // by DressType value, as the slot anchors
    for (size_t slot = 0; slot < meshes.size(); ++slot) {
        meshes[slot] = PieceMesh(static_cast<DressType>(slot));
    }
    std::vector<DressTheme> catalogue;
    catalogue.reserve(data.catalogue.size());
    for (const CatalogueThemeData& themeData : data.catalogue) {
        DressTheme theme{themeData.theme, themeData.isVIP, {}};
        theme.dresses.reserve(themeData.pieces.size());
        const std::string themeName = ToString(themeData.theme);
        for (size_t k = 0; k < themeData.pieces.size(); ++k) {
            const DressType slot = themeData.pieces[k];
            engine::GameObject& piece =
                AddPart(outfit, themeData.pieceNames[k], data.slotAnchors[static_cast<size_t>(slot)],
                        meshes[static_cast<size_t>(slot)], themeData.color);
            // AddPart has just added this renderer, so the lookup finds it and the pointer is used
            // without a test.
            auto* renderer = piece.GetComponent<engine::MeshRenderer>();
            renderer->pieceTheme = themeName;
            renderer->pieceSlot = DressTypeName(slot);
            if (slot == DressType::Head) {
                piece.AddComponent<HairDetailsContainer>(); // the head piece carries the hair
            }
            // Catalogue pieces start inactive, including those that the worn-item records name;
            // the record below keeps a handle through which a piece can be reached later.
            piece.SetActive(false);
            theme.dresses.push_back(Dress{slot, &piece, false});
        }
        catalogue.push_back(std::move(theme));
    }
    return catalogue;
}

// A hidden world-space panel over the character's head.
engine::GameObject& AddHeadPanel(engine::GameObject& root, const std::string& name,
                                 const engine::JsonField& layout) {
    engine::GameObject& panel = root.GetEngine().CreateGameObject(name, &root.transform);
    panel.transform.SetLocalPosition({0.0f, layout.Get("height").Float(), 0.0f});
    // One factor scales all three axes, and sizeDelta is in the canvas's own units. Under an
    // unscaled root, a width of 200 at scale 0.01 is 2 world units.
    panel.transform.SetLocalScale(glm::vec3(layout.Get("scale").Float()));
    auto& canvas = panel.AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::RenderMode::WorldSpace;
    panel.AddComponent<engine::ui::RectTransform>().sizeDelta = layout.Get("sizeDelta").Vec2();
    // Callers add their pictures and texts to the panel after it has been hidden, so a finished
    // panel stays out of sight until something activates it.
    panel.SetActive(false);
    return panel;
}

// A panel with a background picture and a label: the comment bubble, the rank tag.
engine::ui::Text& AddLabelledPanel(engine::GameObject& root, const std::string& name,
                                   const engine::JsonField& layout,
                                   engine::Handle<engine::GameObject>& panelField) {
    // Hands back two results, the panel through panelField and the label as the return value, so
    // the caller can store both handles in one statement.
    engine::GameObject& panel = AddHeadPanel(root, name, layout);
    engine::ui::Image& background = uiparts::AddImage(panel, "Background", layout.Get("background"));
    background.sprite = layout.Get("background").String("sprite", "");
    background.raycastTarget = false;
    panelField = &panel;
    return uiparts::AddText(panel, "Text", layout.Get("text"));
}

void AddNameTag(engine::GameObject& root, const engine::JsonField& layout, AIDisplayedUIManager& display) {
    engine::GameObject& tag = AddHeadPanel(root, "NameAndFlag", layout);
    // A dark backing keeps the white name legible over the pale floor.
    if (layout.Has("background")) {
        engine::ui::Image& backing = uiparts::AddImage(tag, "Background", layout.Get("background"));
        backing.sprite = layout.Get("background").String("sprite", "");
        backing.raycastTarget = false;
    }

    // Unlike the backing, the flag and the name are required by the layout. No sprite is set here;
    // the image is reached later through flagImage.
    engine::ui::Image& flag = uiparts::AddImage(tag, "Flag", layout.Get("flag"));
    flag.raycastTarget = false;
    engine::ui::Text& name = uiparts::AddText(tag, "Name", layout.Get("name"));
    // Left alignment keeps the start of the name at the same place beside the flag, however long
    // the name is.
    name.alignment = engine::ui::TextAnchor::MiddleLeft;

    display.nameAndFlagContainer = &tag;
    display.flagImage = &flag;
    display.nameText = &name;
}

} // namespace

// Only the catalogue pieces and the trophy are hidden here. The default garments and hand props
// stay as AddPart created them, so a caller that wants them hidden must do that itself.
DressUpManager& CharacterBuilder::Build(engine::GameObject& root, const CharacterData& data) {
    AddBody(root, data);
    auto& dressUp = root.AddComponent<DressUpManager>();
    dressUp.dressThemes = AddCatalogue(root, data);
    // Copies the template's record of worn items without activating any piece. The list is reached
    // through a pointer, which the manager must have set by the time AddComponent returns.
    for (const EquippedItemData& item : data.equippedItems) {
        dressUp.equippedItemsArray->push_back(EquippedItems{item.slot, item.theme, false});
    }
    // The default garments use the same anchor and mesh key as catalogue pieces of their slot, so
    // a default and a piece shown together would overlap. They hang on the root, not under
    // "Outfit".
    dressUp.initialClothes =
        &AddPart(root, data.initialClothes.name, data.slotAnchors[static_cast<size_t>(DressType::Clothes)],
                 PieceMesh(DressType::Clothes), data.initialClothes.color);
    dressUp.initialBottoms =
        &AddPart(root, data.initialBottoms.name, data.slotAnchors[static_cast<size_t>(DressType::Bottoms)],
                 PieceMesh(DressType::Bottoms), data.initialBottoms.color);
    // A prop's name is also its mesh key: "fan" loads "prop/fan", so renaming a prop in the data
    // changes its mesh. The props share one hand anchor, which the trophy uses as well.
    for (const ColoredPartData& prop : data.handProps) {
        dressUp.allItemsInHand.emplace_back(
            &AddPart(root, prop.name, data.handAnchor, "prop/" + prop.name, prop.color));
    }
    engine::GameObject& trophy =
        AddPart(root, data.trophy.name, data.handAnchor, "prop/trophy", data.trophy.color);
    trophy.SetActive(false);
    dressUp.trophyInHand = &trophy;
    engine::WiringCheck("DressUpManager", "CharacterBuilder")
        .Field("initialClothes", dressUp.initialClothes)
        .Field("initialBottoms", dressUp.initialBottoms)
        .Fields("allItemsInHand", dressUp.allItemsInHand)
        .Field("trophyInHand", dressUp.trophyInHand);
    return dressUp;
}

// The callback holds its own shared pointer, so the content lives as long as the prefab, even
// after the caller has let go. Only the name is read at once, which means content must not be
// null; the rest is read whenever the callback runs.
engine::Prefab CharacterBuilder::OpponentPrefab(std::shared_ptr<const GameplayContent> content) {
    return engine::Prefab{
        content->characters.opponentName, [content](engine::GameObject& root) {
            const CharacterData& data = content->characters;
            // The podium's rating and facing triggers react to colliders of the "AI" layer, so the
            // data has to name that layer for opponents to set them off.
            root.layer = engine::Physics::NameToLayer(data.opponentLayer);
            DressUpManager& outfit = Build(root, data);
            // Uses the same height and radius as the visible body: at height 1.8 the centre is at
            // 0.9 and the capsule spans y 0 to 1.8.
            auto& body = root.AddComponent<engine::CapsuleCollider>();
            body.radius = data.bodyRadius;
            body.height = data.bodyHeight;
            body.center = {0.0f, data.bodyHeight * 0.5f, 0.0f};
            auto& agent = root.AddComponent<engine::nav::NavAgent>();
            agent.maxSpeed = data.opponentMaxSpeed;
            agent.animator = &root.AddComponent<engine::Animator>();
            root.AddComponent<RotateTransformSmoothly>(); // turns round on the road rank
            auto& ai = root.AddComponent<AIManager>();
            ai.aiDestinationSetter = &agent;
            ai.dressUpManager = &outfit;
            auto& display = root.AddComponent<AIDisplayedUIManager>();
            // Panel layouts come straight from the JSON document and not from CharacterData, so
            // the document must stay loaded in the content for as long as opponents are made.
            const engine::JsonField layout = content->charactersDocument.Root().Get("opponent");
            AddNameTag(root, layout.Get("nameTag"), display);
            // The call fills commentBoxContainer through its last argument, while the returned
            // label becomes commentBoxText.
            display.commentBoxText =
                &AddLabelledPanel(root, "CommentBox", layout.Get("commentBox"), display.commentBoxContainer);
            display.positionTagText =
                &AddLabelledPanel(root, "PositionTag", layout.Get("positionTag"), display.positionTagBG);
            engine::WiringCheck("AIManager", "CharacterBuilder")
                .Field("aiDestinationSetter", ai.aiDestinationSetter)
                .Field("dressUpManager", ai.dressUpManager);
            engine::WiringCheck("AIDisplayedUIManager", "CharacterBuilder")
                .Field("nameAndFlagContainer", display.nameAndFlagContainer)
                .Field("nameText", display.nameText)
                .Field("flagImage", display.flagImage)
                .Field("commentBoxContainer", display.commentBoxContainer)
                .Field("commentBoxText", display.commentBoxText)
                .Field("positionTagBG", display.positionTagBG)
                .Field("positionTagText", display.positionTagText);
        }};
}
