/*
 * Holds CollisionScene to the answers of plain scans over all records. The fixture applies each
 * change both to the scene and to a map of records, then asks both for overlaps, capsule moves and
 * ray hits. The two copies must stay in step, or a mismatch says nothing about the scene. Results
 * are compared exactly, order included, so the scene may skip shapes that can't matter but may not
 * alter any result.
 */
#include "engine/physics/CollisionScene.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/RayCastShape.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>

namespace engine::physics {
namespace {

using Ids = std::vector<std::uint32_t>;

// The plain answer: every other record whose box and shape overlap, on the mask, by id.
Ids EveryOverlap(const std::map<std::uint32_t, ShapeRecord>& records, std::uint32_t id, LayerMask mask,
                 bool onlyTriggers = false) {
    Ids ids;
    const ShapeRecord& self = records.at(id);
    // A std::map is walked in ascending key order, which gives the sorted ids the scene has to
    // match.
    for (const auto& [otherId, other] : records) {
        // The mask and the trigger filter apply to the other record only; the queried record's own
        // layer and flag play no part.
        if (otherId != id && mask.Contains(other.layer) && (other.isTrigger || !onlyTriggers) &&
            BoundsOf(self.shape).Overlaps(BoundsOf(other.shape)) && Overlaps(self.shape, other.shape)) {
            ids.push_back(otherId);
        }
    }
    return ids;
}

using Records = std::map<std::uint32_t, ShapeRecord>;

// The plain obstacle list of a move: every static solid on the mask whose box meets the region
// the capsule could reach, by id.
MoveResult PlainMove(const Records& records, const Capsule& capsule, glm::vec3 motion, LayerMask mask) {
    const MoveSettings settings;
    // Generous on purpose: a motion of length 0.3 with radius 0.4 grows the box by 1.0 plus the
    // contact offset on every side. Shapes outside can't affect the move, so leaving them out
    // changes nothing.
    const float reach = 2.0f * glm::length(motion) + capsule.radius + settings.contactOffset;
    const Aabb region = BoundsOf(capsule).Expanded(reach);
    std::vector<Shape> obstacles;
    for (const auto& [id, record] : records) {
        // Triggers and moving bodies never block a capsule move.
        if (record.isStatic && !record.isTrigger && mask.Contains(record.layer) &&
            BoundsOf(record.shape).Overlaps(region)) {
            obstacles.push_back(record.shape);
        }
    }
    return MoveCapsule(capsule, motion, obstacles, settings);
}

// The plain ray answers: every accepted record the ray enters, by id; the nearest of them (ties:
// lowest id) and all of them, nearest first.
std::vector<RayHit> PlainRayHits(const Records& records, const Ray& ray, float maxDistance, LayerMask mask,
                                 bool includeTriggers) {
    std::vector<RayHit> hits;
    for (const auto& [id, record] : records) {
        if (!mask.Contains(record.layer) || (record.isTrigger && !includeTriggers)) {
            continue;
        }
        if (auto hit = RayCastShape(ray, record.shape, maxDistance)) {
            // The shape test knows nothing of records, so the id is filled in here.
            hit->id = id;
            hits.push_back(*hit);
        }
    }
    // The sort must be stable: hits at equal distance keep their id order, which makes the front
    // one the lowest id among ties.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

// Compares floats without a tolerance, so the scene must do the same arithmetic on the same shape
// as the plain scan.
void ExpectSameHit(const RayHit& actual, const RayHit& expected) {
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.distance, expected.distance);
    EXPECT_EQ(actual.point, expected.point);
    EXPECT_EQ(actual.normal, expected.normal);
}

// A scene of mixed static and moving shapes whose overlaps, moves and rays are checked against the plain scan
// after every kind of change: moving, resizing, turning static or moving, adding, removing.
class SceneGridTest : public testing::Test {
protected:
    Shape RandomShape() {
        std::uniform_real_distribution<float> place(-20.0f, 20.0f);
        std::uniform_real_distribution<float> extent(0.05f, 2.0f);
        // Height is squeezed to between -2 and 2 while x and z span -20 to 20, so the shapes crowd
        // into a flat layer and overlap often.
        const glm::vec3 at{place(random), place(random) * 0.1f, place(random)};
        switch (random() % 5) {
        case 0:
            return Sphere{at, extent(random)};
        case 1:
            return Capsule{at, at + glm::vec3(0, extent(random), 0), extent(random) * 0.5f};
        case 2:
            // The angle is in radians, so up to 20 either way covers several full turns about the
            // vertical axis.
            return Box{at,
                       {extent(random), extent(random), extent(random)},
                       glm::angleAxis(place(random), glm::vec3(0, 1, 0))};
        case 3:
            // Half extents run from 0.75 to 30 here, against at most 2 for the other boxes, so one
            // such shape can cover most of the scene.
            return Box{at, {extent(random) * 15.0f, 0.1f, extent(random) * 15.0f}}; // floor-sized
        default:
            return Box{at, {extent(random), extent(random), extent(random)}};
        }
    }

    ShapeRecord RandomRecord(std::uint32_t id) {
        // Layers are 0 to 2, about a third of the records are triggers and about three quarters
        // are static.
        return {id, RandomShape(), static_cast<int>(random() % 3), random() % 3 == 0, random() % 4 != 0};
    }

    void Put(const ShapeRecord& record) {
        // Add returns false when the id is already present, and Update then replaces the record.
        // Either way the map ends up with the same record.
        if (!scene.Add(record)) {
            scene.Update(record);
        }
        records[record.id] = record;
    }

    std::uint32_t AnyId() {
        auto at = records.begin();
        // Needs at least one record, as the modulo would otherwise divide by zero.
        std::advance(at, random() % records.size());
        return at->first;
    }

    void ExpectPlainAnswers(int change) {
        for (const auto& entry : records) {
            const std::uint32_t id = entry.first;
            // Asks three times per record: on all layers, on layer 1 alone, and for triggers
            // alone.
            ASSERT_EQ(scene.Overlapping(id), EveryOverlap(records, id, LayerMask::All()))
                << "id " << id << " after change " << change;
            ASSERT_EQ(scene.Overlapping(id, LayerMask::Of(1)), EveryOverlap(records, id, LayerMask::Of(1)))
                << "id " << id << " after change " << change;
            ASSERT_EQ(scene.Overlapping(id, LayerMask::All(), true),
                      EveryOverlap(records, id, LayerMask::All(), true))
                << "id " << id << " after change " << change;
        }
        ExpectPlainMovesAndRays(change);
    }

    // Moves and rays starting near every shape, short and long, on all layers and on one.
    void ExpectPlainMovesAndRays(int change) {
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (const auto& entry : records) {
            // Starting near a corner of the shape's bounds puts some starts inside shapes and some
            // outside.
            const glm::vec3 near =
                BoundsOf(entry.second.shape).min + glm::vec3(unit(random), 0.5f, unit(random));
            const glm::vec3 direction{unit(random), unit(random) * 0.2f, unit(random)};
            // Parity of the id picks the mask and divisibility by 3 the trigger flag, so all four
            // pairings occur: id 6 has all layers with triggers, 3 layer 1 with triggers, 2 all
            // layers without and 1 layer 1 without.
            const LayerMask mask = entry.first % 2 == 0 ? LayerMask::All() : LayerMask::Of(1);
            const bool includeTriggers = entry.first % 3 == 0;
            SCOPED_TRACE(testing::Message() << "id " << entry.first << " after change " << change);

            const Capsule capsule{near, near + glm::vec3(0, 1.0f, 0), 0.4f};
            for (const float speed : {0.3f, 4.0f}) {
                const MoveResult actual = scene.MoveCapsule(capsule, direction * speed, mask);
                const MoveResult expected = PlainMove(records, capsule, direction * speed, mask);
                EXPECT_EQ(actual.motion, expected.motion);
                EXPECT_EQ(actual.flags, expected.flags);
            }

            // A zero direction can't be normalised, so only the rays are skipped; the moves above
            // have already been checked.
            if (!(glm::length(direction) > 0.0f)) {
                continue;
            }
            const Ray ray{near, direction / glm::length(direction)}; // as the scene makes it unit length
            // The infinite length checks that a ray without a limit still ends and finds the same
            // hits.
            for (const float maxDistance : {3.0f, 30.0f, 1000.0f, std::numeric_limits<float>::infinity()}) {
                const auto expected = PlainRayHits(records, ray, maxDistance, mask, includeTriggers);
                const auto nearest = scene.RayCast(near, direction, maxDistance, mask, includeTriggers);
                // Has to be fatal, because front() below needs a non-empty list whenever the scene
                // reports a hit.
                ASSERT_EQ(nearest.has_value(), !expected.empty()) << "max distance " << maxDistance;
                if (nearest) {
                    ExpectSameHit(*nearest, expected.front());
                }
                const auto all = scene.RayCastAll(near, direction, maxDistance, mask, includeTriggers);
                ASSERT_EQ(all.size(), expected.size()) << "max distance " << maxDistance;
                for (std::size_t i = 0; i < all.size(); ++i) {
                    ExpectSameHit(all[i], expected[i]);
                }
            }
        }
    }

    // The checks draw from this generator as well as the changes, so one more draw anywhere alters
    // every scene after it.
    std::mt19937 random{1234};
    CollisionScene scene;
    std::map<std::uint32_t, ShapeRecord> records;
    // Ids are never reused, not even after a removal or Clear.
    std::uint32_t nextId = 1;
};

TEST_F(SceneGridTest, OverlappingMatchesThePlainScanThroughEveryChange) {
    for (int i = 0; i < 80; ++i) {
        Put(RandomRecord(nextId++));
    }
    ExpectPlainAnswers(0);
    // The six kinds of change take turns, so each runs 25 times, and all answers are checked again
    // after each one.
    for (int change = 1; change <= 150; ++change) {
        const std::uint32_t id = AnyId();
        ShapeRecord record = records.at(id);
        switch (change % 6) {
        case 0:                                                        // moved, as a synced body is
            record.shape = Translated(record.shape, {6.0f, 0, -5.0f}); // across grid cells
            // Uses SetShape, which passes only the shape, where the other cases send a whole
            // record. The map therefore has to be updated by hand on the next line.
            scene.SetShape(id, record.shape);
            records[id] = record;
            break;
        case 1: // re-read whole, possibly a new size
            record.shape = RandomShape();
            Put(record);
            break;
        case 2: // gained or lost a moving body
            // The shape stays where it is and only its static flag flips, which also decides
            // whether it blocks capsule moves.
            record.isStatic = !record.isStatic;
            Put(record);
            break;
        case 3:
            Put(RandomRecord(nextId++));
            break;
        case 4:
            // Each removal follows an addition, so the count stays near 80 and AnyId has something
            // to choose from.
            if (records.size() > 10) {
                scene.Remove(id);
                records.erase(id);
            }
            break;
        default: // layer or trigger flag only
            // Nothing moves in this case, yet masked and trigger-only answers must change.
            record.layer = (record.layer + 1) % 3;
            record.isTrigger = !record.isTrigger;
            Put(record);
            break;
        }
        ExpectPlainAnswers(change);
    }
    // An emptied scene must take new records as a fresh one does. The change number -1 marks this
    // last check in failure messages.
    scene.Clear();
    records.clear();
    Put(RandomRecord(nextId++));
    Put(RandomRecord(nextId++));
    ExpectPlainAnswers(-1);
}

TEST(SceneGridEdgeTest, ShapesInALineOrAtOnePointStillFindEachOther) {
    CollisionScene scene;
    // All static, all on one line along x, two of them at the same point.
    scene.Add({1, Sphere{{0, 0, 0}, 0.5f}, 0, true, true});
    scene.Add({2, Sphere{{0, 0, 0}, 0.5f}, 0, false, true});
    // Its centre is 0.8 from the first two, less than the radii's sum of 1.0, so it overlaps both.
    // The next sphere is 4.2 further on and touches none.
    scene.Add({3, Sphere{{0.8f, 0, 0}, 0.5f}, 0, false, true});
    scene.Add({4, Sphere{{5, 0, 0}, 0.5f}, 0, false, true});
    EXPECT_EQ(scene.Overlapping(1), (Ids{2, 3}));
    EXPECT_EQ(scene.Overlapping(3), (Ids{1, 2}));
    EXPECT_EQ(scene.Overlapping(4), Ids{});
    // A moving shape far outside every static one.
    scene.Add({5, Sphere{{100, 0, -100}, 0.5f}, 0, false, false});
    // Static, but far from the other static shapes, so the scene must also find statics added well
    // outside the area it covered before. Its centre is 0.5 from the moving sphere's, so the two
    // overlap.
    scene.Add({6, Sphere{{100, 0, -100.5f}, 0.5f}, 0, true, true});
    EXPECT_EQ(scene.Overlapping(5), (Ids{6}));
}

} // namespace
} // namespace engine::physics
