/*
 * Creates the road-rank set from JSON: the ground, one road per competitor, the trophy with its
 * sparks and the camera pose, all under one root object. While building, it stores handles to
 * these parts in GameplayHandler, through which the round reaches them. The root is hidden once
 * its children exist, and the wiring is checked last, when the handles have been filled.
 */
#include "game/ranking/RoadRankBuilder.h"

#include "engine/Engine.h"
#include "engine/WiringCheck.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ranking/RoadRankBrick.h"
#include "game/round/GameplayHandler.h"
#include "game/shell/GameData.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

engine::Material Colored(glm::vec4 color) {
    engine::Material material;
    material.color = color;
    return material;
}

// Reads a count that drives a loop; zero and negative values are reported through the field they
// came from.
int PositiveInt(const engine::JsonField& field) {
    const int value = field.Int();
    if (value < 1) {
        field.Fail("must be at least 1");
    }
    return value;
}

// The brick's look and reaction; the trigger is given in world units and converted into the
// brick's scaled local space.
struct BrickShape {
    // Becomes the brick's local scale, which is why the trigger values are divided by it.
    glm::vec3 size;
    glm::vec3 triggerCenter;
    glm::vec3 triggerSize;
    glm::vec4 color;
    glm::vec4 coveredColor;
    glm::vec3 bounce; // the top of the bounce, as a multiple of the brick's size
    float bounceSeconds;

    explicit BrickShape(const engine::JsonField& data)
        : size(data.Get("size").Vec3()), triggerCenter(data.Get("trigger").Get("center").Vec3()),
          triggerSize(data.Get("trigger").Get("size").Vec3()), color(data.Get("color").Vec4()),
          coveredColor(data.Get("coveredColor").Vec4()), bounce(data.Get("bounce").Vec3()),
          bounceSeconds(data.Get("bounceSeconds").Float()) {
        // Written as a negated test so that NaN is refused along with zero and negative sizes,
        // since NaN > 0 is false. AddBrick divides by these values, so a zero would give the
        // trigger an infinite or undefined size.
        if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
            data.Get("size").Fail("every size must be greater than 0");
        }
    }
};

engine::GameObject& AddBrick(engine::GameObject& road, const BrickShape& shape, int step,
                             glm::vec3 position) {
    engine::GameObject& brick =
        road.GetEngine().CreateGameObject("Step_" + std::to_string(step), &road.transform);
    // This is a world position, so the start points in the JSON are world coordinates too, even
    // though the brick is a child of its road.
    brick.transform.SetPosition(position);
    // Set before RoadRankBrick is added, because its Awake records this scale as the one to return
    // to after the bounce.
    brick.transform.SetLocalScale(shape.size);
    brick.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, Colored(shape.color));
    auto& trigger = brick.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    // The object's scale multiplies the collider, so dividing by it cancels out. With a brick size
    // of (2, 0.5, 2), a trigger height of 1 is stored as 1 / 0.5 = 2 and measures 2 * 0.5 = 1 in
    // the world.
    trigger.center = shape.triggerCenter / shape.size;
    trigger.size = shape.triggerSize / shape.size;
    auto& reaction = brick.AddComponent<RoadRankBrick>();
    reaction.targetColor = shape.coveredColor;
    // The tween needs an absolute scale while the data gives a multiple: size (2, 0.5, 2) with
    // bounce (1, 3, 1) peaks at (2, 1.5, 2).
    reaction.targetScale = shape.size * shape.bounce;
    reaction.scaleDuration = shape.bounceSeconds;
    return brick;
}

void BuildRoads(engine::GameObject& set, const engine::JsonField& root, GameplayHandler& handler) {
    const engine::JsonField roads = root.Get("roads");
    // Road k of the JSON becomes element k of `roadRanks`, so the list has to be exactly as long
    // as the number of competitors.
    if (roads.Size() != GameData::competitorCount) {
        roads.Fail("expected " + std::to_string(GameData::competitorCount) +
                   " roads, one per competitor, found " + std::to_string(roads.Size()));
    }
    const int stepCount = PositiveInt(root.Get("steps"));
    const float spacing = root.Get("spacing").Float();
    const BrickShape shape(root.Get("brick"));
    // A repeated build replaces the earlier roads' handles instead of appending to them.
    handler.roadRanks.clear();
    for (size_t k = 0; k < roads.Size(); ++k) {
        engine::GameObject& road =
            set.GetEngine().CreateGameObject("Road_" + std::to_string(k), &set.transform);
        const glm::vec3 start = roads.At(k).Get("start").Vec3();
        engine::GameObject& startPosition =
            set.GetEngine().CreateGameObject("StartPosition", &road.transform);
        startPosition.transform.SetPosition(start);
        RoadRank rank;
        rank.startPosition = &startPosition.transform;
        for (int step = 1; step <= stepCount; ++step) {
            // Steps run along +Z and begin one spacing past the start point, which leaves the
            // start itself free. With a start z of 2 and a spacing of 1.5, step 1 lies at z = 3.5
            // and step 4 at z = 8; they are stored as elements 0 and 3.
            const glm::vec3 position = start + glm::vec3(0.0f, 0.0f, spacing * static_cast<float>(step));
            rank.steps.emplace_back(&AddBrick(road, shape, step, position).transform);
        }
        handler.roadRanks.push_back(std::move(rank));
    }
}

void BuildCelebration(engine::GameObject& set, const engine::JsonField& root, GameplayHandler& handler) {
    engine::Engine& engine = set.GetEngine();
    const engine::JsonField trophyData = root.Get("trophy");
    engine::GameObject& trophy = engine.CreateGameObject("RoadRankTrophy", &set.transform);
    trophy.transform.SetPosition(trophyData.Get("position").Vec3());
    trophy.transform.SetLocalScale(glm::vec3(trophyData.Get("scale").Float()));
    auto& trophyMesh = trophy.AddComponent<engine::MeshRenderer>(engine::MeshKind::Named,
                                                                 Colored(trophyData.Get("color").Vec4()));
    trophyMesh.meshName = "prop/trophy";
    handler.roadRankTrophy = &trophy;

    // A ring of sparks around the trophy.
    const engine::JsonField particleData = root.Get("winningParticle");
    engine::GameObject& particles = engine.CreateGameObject("WinningParticle", &set.transform);
    particles.transform.SetPosition(particleData.Get("position").Vec3());
    // At least one spark is required, because the count is the divisor of the angle below.
    const int sparks = PositiveInt(particleData.Get("sparks"));
    const float radius = particleData.Get("radius").Float();
    for (int index = 0; index < sparks; ++index) {
        // Divides the full circle evenly; `index` stops before `sparks`, so the first place is not
        // used twice. With 8 sparks, index 2 gives pi / 2 and lands at (0, 0, radius), and index 4
        // gives pi and lands at (-radius, 0, 0).
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(sparks);
        engine::GameObject& spark =
            engine.CreateGameObject("Spark_" + std::to_string(index), &particles.transform);
        // Local to the particle object, so the ring lies flat around that object's position and
        // moves with it.
        spark.transform.SetLocalPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
        spark.transform.SetLocalScale(glm::vec3(particleData.Get("sparkScale").Float()));
        spark
            .AddComponent<engine::MeshRenderer>(engine::MeshKind::Sphere,
                                                Colored(particleData.Get("color").Vec4()))
            .castShadows = false;
    }
    // Hidden separately from the set, so showing the set does not yet show the sparks; they need
    // their own SetActive(true).
    particles.SetActive(false);
    handler.winningParticle = &particles;
}

// Hands the trophy, the sparks and each road's start and steps to WiringCheck under their field
// names. An entry left empty while building can then be traced to its field.
void CheckWiring(const GameplayHandler& handler) {
    engine::WiringCheck check("GameplayHandler", "RoadRankBuilder");
    check.Field("roadRankTrophy", handler.roadRankTrophy).Field("winningParticle", handler.winningParticle);
    for (const RoadRank& road : handler.roadRanks) {
        check.Field("roadRanks.startPosition", road.startPosition).Fields("roadRanks.steps", road.steps);
    }
}

} // namespace

void RoadRankBuilder::Build(engine::Engine& engine, const engine::JsonField& root, GameplayHandler& handler) {
    const engine::JsonField setData = root.Get("set");
    engine::GameObject& set = engine.CreateGameObject(setData.Get("name").String());
    const engine::JsonField ground = setData.Get("ground");
    engine::GameObject& floor = engine.CreateGameObject("Ground", &set.transform);
    floor.transform.SetPosition(ground.Get("center").Vec3());
    floor.transform.SetLocalScale(ground.Get("size").Vec3());
    floor.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, Colored(ground.Get("color").Vec4()));

    BuildRoads(set, root, handler);
    BuildCelebration(set, root, handler);

    const engine::JsonField cameraData = root.Get("camera");
    engine::GameObject& cameraPose = engine.CreateGameObject("RoadRankCameraPosition", &set.transform);
    // Only the pitch comes from the data. With yaw 0 the camera looks along the Z axis, and the
    // yaw of 180 in RotateTransformSmoothly::FacingBack turns the characters the opposite way,
    // towards it.
    cameraPose.transform.SetPositionAndRotation(
        cameraData.Get("position").Vec3(),
        engine::EulerToQuat({cameraData.Get("pitch").Float(), 0.0f, 0.0f}));
    handler.roadRankCameraPosition = &cameraPose.transform;

    // Gives each competitor a default template; assign drops earlier entries, so a repeated build
    // does not lengthen the list.
    handler.aiRoadRankRatingTemplates.assign(GameData::competitorCount, AIRoadRankRatingTemplate{});
    // Hiding the root hides the roads, trophy and camera pose with it, so one switch on
    // `roadRankEnvironment` brings them back.
    set.SetActive(false);
    handler.roadRankEnvironment = &set;
    CheckWiring(handler);
}
