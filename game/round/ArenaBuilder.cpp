/*
 * Turns ArenaData into a tree of objects under one root: the floor, the walls, then the carpet
 * with its arrows and bulbs. Parts are placed in local space, so the whole arena moves with its
 * root. The RedCarpet component receives handles to the arrows, through which they can be reached
 * after the build, and Build returns the root to its caller.
 */
#include "game/round/ArenaBuilder.h"

#include "device/PerformanceAdapter.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/round/RedCarpet.h"

#include <string>

namespace {

engine::Material Tinted(glm::vec4 color) {
    engine::Material material;
    material.color = color;
    return material;
}

// `size` is width and length on the ground, so its y becomes the Z scale: (4, 12) gives a scale of
// (4, 1, 12).
engine::GameObject& AddFlat(engine::GameObject& parent, const std::string& name, glm::vec3 center,
                            glm::vec2 size, engine::Material material) {
    engine::GameObject& object = parent.GetEngine().CreateGameObject(name, &parent.transform);
    object.transform.SetLocalPosition(center);
    object.transform.SetLocalScale({size.x, 1.0f, size.y});
    object.AddComponent<engine::MeshRenderer>(engine::MeshKind::Plane, std::move(material));
    return object;
}

// Sets only the texture and how often it repeats; the material is not moved here.
engine::Material ScrollingTexture(const std::string& texture, glm::vec2 repeats) {
    engine::Material material;
    material.texture = texture;
    material.textureScale = repeats;
    return material;
}

void AddWall(engine::GameObject& arena, const BoxData& wall, int layer, glm::vec4 color) {
    engine::GameObject& object = arena.GetEngine().CreateGameObject(wall.name, &arena.transform);
    object.layer = layer;
    object.transform.SetLocalPosition(wall.center);
    // The data holds half extents while the scale needs full ones: (5, 1, 0.25) becomes (10, 2,
    // 0.5). The collider keeps its default size and grows with this scale, so it follows the
    // visible cube.
    object.transform.SetLocalScale(wall.halfExtents * 2.0f);
    object.AddComponent<engine::BoxCollider>();
    object.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, Tinted(color));
}

// Bulbs in a row on each side of the arrows, along the carpet. Each one carries its own bulb
// adapter, so weak devices hide them whatever the arrows do.
void AddBulbs(engine::GameObject& arena, const RedCarpetData& data) {
    engine::Engine& engine = arena.GetEngine();
    engine::GameObject& group = engine.CreateGameObject("ArrowBulbs", &arena.transform);
    // The + 1 counts the bulb at the start of the row, and the cast drops a partial spacing:
    // arrows 10 long with a spacing of 3 give 3 + 1 = 4 bulbs. The spacing must be greater than 0.
    const int perSide = static_cast<int>(data.arrowsSize.y / data.bulbSpacing) + 1;
    // Centres the row on the arrows: 4 bulbs at a spacing of 3 span 9, so the first stands 4.5
    // before the centre and the last 4.5 after it.
    const float first = data.arrowsCenter.z - data.bulbSpacing * static_cast<float>(perSide - 1) * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < perSide; ++i) {
            // The child count is read before the new bulb joins the group, so names start at
            // Bulb_0 and run on across both sides; with 4 per side, the second row starts at
            // Bulb_4.
            engine::GameObject& bulb = engine.CreateGameObject(
                "Bulb_" + std::to_string(group.transform.childCount()), &group.transform);
            // Raised by half its size so that the bulb rests on the floor level instead of sinking
            // into it.
            bulb.transform.SetLocalPosition({data.arrowsCenter.x + side * data.bulbSideOffset,
                                             data.bulbSize * 0.5f,
                                             first + data.bulbSpacing * static_cast<float>(i)});
            bulb.transform.SetLocalScale(glm::vec3(data.bulbSize));
            auto& renderer =
                bulb.AddComponent<engine::MeshRenderer>(engine::MeshKind::Sphere, Tinted(data.bulbColor));
            renderer.castShadows = false;
            bulb.AddComponent<PerformanceAdapter>().m_PerfromanceType =
                PerformanceAdapter::PerfromanceType::BulbSettings;
        }
    }
}

void AddRedCarpet(engine::GameObject& arena, const RedCarpetData& data) {
    engine::GameObject& carpet = AddFlat(arena, "RedCarpet", data.center, data.size, Tinted(data.color));
    // The arrow texture repeats once per carpet width along the carpet.
    const glm::vec2 repeats{1.0f, data.arrowsSize.y / std::max(data.arrowsSize.x, 0.01f)};
    // Arrows 2 wide and 10 long repeat the texture 10 / 2 = 5 times lengthwise; the lower limit of
    // 0.01 avoids a division by a zero width.
    engine::GameObject& arrows = AddFlat(arena, data.arrowsName, data.arrowsCenter, data.arrowsSize,
                                         ScrollingTexture(data.arrowsTexture, repeats));
    // The bulbs are children of the arena, not of the arrows, so this does not hide them.
    arrows.SetActive(false);
    AddBulbs(arena, data);

    auto& redCarpet = carpet.AddComponent<RedCarpet>();
    redCarpet.redCarpetArrowsGO = &arrows;
    // The component sits on the carpet, but this handle leads to the arrows' renderer, so the
    // carpet's own material is not the one reached through it.
    redCarpet.redCarpetArrowMaterial = arrows.GetComponent<engine::MeshRenderer>();
}

} // namespace

engine::GameObject& ArenaBuilder::Build(engine::Engine& engine, const ArenaData& arena) {
    engine::GameObject& root = engine.CreateGameObject(arena.name);
    AddFlat(root, "Floor", glm::vec3(0.0f), arena.floorSize, Tinted(arena.floorColor));
    const int layer = engine::Physics::NameToLayer(wallLayer);
    // Moves the floor colour 35 percent of the way to white: a channel of 0.2 becomes 0.2 * 0.65 +
    // 0.35 = 0.48.
    const glm::vec4 wallColor = glm::mix(arena.floorColor, glm::vec4(1.0f), 0.35f);
    for (const BoxData& wall : arena.walls) {
        AddWall(root, wall, layer, wallColor);
    }
    AddRedCarpet(root, arena.redCarpet);
    root.SetActive(false);
    return root;
}
