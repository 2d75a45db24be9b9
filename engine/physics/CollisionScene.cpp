/*
 * Keeps shape records sorted by id with their world bounds, and answers overlap, ray and
 * capsule-move queries in two steps: a cheap bounds test picks candidates, then exact shape code
 * decides. Static entries are also indexed in a grid, and the others are listed in movingAt. Edits
 * only mark these two as stale, and the next query that needs them rebuilds both. Shape overlaps
 * and long rays scan the sorted entries instead. Ray and shape queries meet candidates in
 * ascending id on either path, so the choice of path does not affect the order of results.
 */
#include "engine/physics/CollisionScene.h"

#include "engine/physics/Overlap.h"
#include "engine/physics/RayCastShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {
namespace {

constexpr float infiniteDistance = std::numeric_limits<float>::infinity();
// Longer rays cross most of any arena; for them the grid saves nothing over the plain scan.
constexpr float longestGridRay = 50.0f;

bool Accepts(const ShapeRecord& record, LayerMask mask, bool includeTriggers) {
    return mask.Contains(record.layer) && (includeTriggers || !record.isTrigger);
}

Aabb RayBounds(const Ray& ray, float maxDistance) {
    // Zero times infinity is NaN, so an endless ray along X would get an end point with NaN in Y
    // and Z. Unbounded limits avoid that and let the exact test decide.
    if (std::isinf(maxDistance)) {
        return {glm::vec3(-infiniteDistance), glm::vec3(infiniteDistance)};
    }
    const glm::vec3 end = ray.origin + ray.direction * maxDistance;
    return {glm::min(ray.origin, end), glm::max(ray.origin, end)};
}

} // namespace

// Finds the first entry whose id is not below the given one, or end. With ids 2, 5 and 9, asking
// for 6 yields the entry of 9, so callers must compare the id before using the result.
std::vector<CollisionScene::Entry>::iterator CollisionScene::LowerBound(std::uint32_t id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const Entry& entry, std::uint32_t key) { return entry.record.id < key; });
}

std::vector<CollisionScene::Entry>::const_iterator CollisionScene::LowerBound(std::uint32_t id) const {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const Entry& entry, std::uint32_t key) { return entry.record.id < key; });
}

bool CollisionScene::Add(const ShapeRecord& record) {
    const auto at = LowerBound(record.id);
    if (at != entries.end() && at->record.id == record.id) {
        return false;
    }
    // Inserting at the lower bound keeps the entries sorted by id, which the binary search and the
    // order of results depend on.
    entries.insert(at, Entry{record, BoundsOf(record.shape)});
    staticGridStale = true; // indices after `at` moved
    return true;
}

bool CollisionScene::Update(const ShapeRecord& record) {
    const auto at = LowerBound(record.id);
    if (at == entries.end() || at->record.id != record.id) {
        return false;
    }
    // Must run before the entry is overwritten, since it needs the old static flag as well as the
    // new one: a shape turning from static to moving has to leave the grid, and one turning static
    // has to join it. An update from moving to moving keeps its index and needs no rebuild.
    staticGridStale = staticGridStale || at->record.isStatic || record.isStatic;
    *at = Entry{record, BoundsOf(record.shape)};
    return true;
}

bool CollisionScene::SetShape(std::uint32_t id, const Shape& shape) {
    const auto at = LowerBound(id);
    if (at == entries.end() || at->record.id != id) {
        return false;
    }
    at->record.shape = shape;
    // The bounds are cached, so they must change together with the shape or the coarse test would
    // drop real hits. Layer, trigger and static flags stay as they were.
    at->bounds = BoundsOf(shape);
    staticGridStale = staticGridStale || at->record.isStatic;
    return true;
}

bool CollisionScene::Remove(std::uint32_t id) {
    const auto at = LowerBound(id);
    if (at == entries.end() || at->record.id != id) {
        return false;
    }
    entries.erase(at);
    staticGridStale = true;
    return true;
}

void CollisionScene::Clear() {
    entries.clear();
    staticGridStale = true;
}

// Rebuilds lazily, so many edits between two queries cost one rebuild. The grid and movingAt store
// indices into entries, not ids, which is why inserting or erasing any entry, even a moving one,
// makes them stale.
void CollisionScene::RefreshStaticGrid() const {
    if (!staticGridStale) {
        return;
    }
    std::vector<StaticGrid::Item> statics;
    movingAt.clear();
    for (std::uint32_t at = 0; at < entries.size(); ++at) {
        if (entries[at].record.isStatic) {
            statics.emplace_back(at, entries[at].bounds);
        } else {
            movingAt.push_back(at);
        }
    }
    staticGrid.Build(statics);
    staticGridStale = false;
}

// The pointer leads into the entries vector, so do not keep it across a call that adds, removes or
// clears entries.
const ShapeRecord* CollisionScene::Find(std::uint32_t id) const {
    const auto at = LowerBound(id);
    return at != entries.end() && at->record.id == id ? &at->record : nullptr;
}

template <typename OnCandidate>
void CollisionScene::ForEachCandidate(const Aabb& region, OnCandidate&& onCandidate) const {
    for (const Entry& entry : entries) {
        if (entry.bounds.Overlaps(region)) {
            onCandidate(entry);
        }
    }
}

// Gathers indices first and calls back afterwards, because the grid and movingAt are walked one
// after the other and not in a common id order. The nearbyAt list is shared by all calls, so
// onCandidate must not start another query that comes through here.
template <typename OnCandidate>
void CollisionScene::ForEachNearbyCandidate(const Aabb& region, bool staticOnly,
                                            OnCandidate&& onCandidate) const {
    RefreshStaticGrid();
    nearbyAt.clear();
    const auto gather = [&](std::uint32_t at) {
        if (entries[at].bounds.Overlaps(region)) {
            nearbyAt.push_back(at);
        }
    };
    staticGrid.ForEachCandidate(region, gather);
    if (!staticOnly) {
        for (const std::uint32_t at : movingAt) {
            gather(at);
        }
    }
    // Entries are sorted by id, so ascending indices visit the candidates as the plain scan does.
    std::sort(nearbyAt.begin(), nearbyAt.end());
    for (const std::uint32_t at : nearbyAt) {
        onCandidate(entries[at]);
    }
}

// Reads the grid and movingAt without refreshing them, so callers must run RefreshStaticGrid
// first. Matches arrive in no fixed id order.
template <typename OnOverlap>
void CollisionScene::ForEachOverlapOf(std::uint32_t selfAt, LayerMask mask, bool onlyTriggers,
                                      OnOverlap&& onOverlap) const {
    const Entry& self = entries[selfAt];
    const auto visit = [&](std::uint32_t at) {
        const Entry& other = entries[at];
        // The cheap flag, bounds and layer checks stand before the exact shape test, which runs
        // only for pairs that pass them all.
        if ((other.record.isTrigger || !onlyTriggers) && other.bounds.Overlaps(self.bounds) && at != selfAt &&
            mask.Contains(other.record.layer) && Overlaps(self.record.shape, other.record.shape)) {
            onOverlap(other);
        }
    };
    staticGrid.ForEachCandidate(self.bounds, visit);
    for (const std::uint32_t at : movingAt) {
        visit(at);
    }
}

std::vector<std::uint32_t> CollisionScene::Overlapping(std::uint32_t id, LayerMask mask,
                                                       bool onlyTriggers) const {
    const auto self = LowerBound(id);
    if (self == entries.end() || self->record.id != id) {
        return {};
    }
    RefreshStaticGrid();
    std::vector<std::uint32_t> ids;
    ForEachOverlapOf(static_cast<std::uint32_t>(self - entries.begin()), mask, onlyTriggers,
                     [&](const Entry& other) { ids.push_back(other.record.id); });
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Starts from moving entries only, so two static shapes never form a pair. Two moving ones can be
// appended twice, once from each side. A non-trigger self looks for triggers only, while a trigger
// self accepts everything.
void CollisionScene::AppendTriggerContacts(std::vector<ContactPair>& pairs) const {
    RefreshStaticGrid();
    for (const std::uint32_t selfAt : movingAt) {
        const ShapeRecord& self = entries[selfAt].record;
        // A pair is a contact only if one side is a trigger.
        ForEachOverlapOf(selfAt, LayerMask::All(), !self.isTrigger, [&](const Entry& other) {
            pairs.push_back(ContactPair::Of(self.id, other.record.id));
        });
    }
}

std::vector<std::uint32_t> CollisionScene::OverlapShape(const Shape& shape, LayerMask mask,
                                                        bool includeTriggers) const {
    std::vector<std::uint32_t> ids;
    // The plain scan runs in id order, so the ids need no sorting here, and no grid refresh is
    // needed.
    ForEachCandidate(BoundsOf(shape), [&](const Entry& entry) {
        if (Accepts(entry.record, mask, includeTriggers) && Overlaps(shape, entry.record.shape)) {
            ids.push_back(entry.record.id);
        }
    });
    return ids;
}

template <typename OnHit>
void CollisionScene::ForEachRayHit(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                   bool includeTriggers, OnHit&& onHit) const {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected too; a zero direction or negative
    // distance reports no hits.
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) {
        return;
    }
    // With a unit direction, distances are in world units: direction (0, 0, 4) with a maximum of
    // 10 ends 10 units away, not 40.
    const Ray ray{origin, direction / length};
    const auto visit = [&](const Entry& entry) {
        if (!Accepts(entry.record, mask, includeTriggers)) {
            return;
        }
        if (auto hit = RayCastShape(ray, entry.record.shape, maxDistance)) {
            hit->id = entry.record.id;
            onHit(*hit);
        }
    };
    const Aabb region = RayBounds(ray, maxDistance);
    if (maxDistance <= longestGridRay) {
        ForEachNearbyCandidate(region, false, visit);
    } else {
        ForEachCandidate(region, visit);
    }
}

std::optional<RayHit> CollisionScene::RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                              LayerMask mask, bool includeTriggers) const {
    std::optional<RayHit> nearest;
    ForEachRayHit(origin, direction, maxDistance, mask, includeTriggers, [&](const RayHit& hit) {
        // The strict comparison keeps the first of equally distant hits, which is the one with the
        // lowest id.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    });
    return nearest;
}

std::vector<RayHit> CollisionScene::RayCastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                               LayerMask mask, bool includeTriggers) const {
    std::vector<RayHit> hits;
    ForEachRayHit(origin, direction, maxDistance, mask, includeTriggers,
                  [&](const RayHit& hit) { hits.push_back(hit); });
    // Hits come in id order, so a stable sort breaks distance ties by id.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

// Only static, non-trigger shapes in solidMask can block the capsule. The search margin grows with
// the motion: length 3, radius 0.5 and contact offset 0.01 give a reach of 6.51 on every side of
// the capsule's starting bounds.
MoveResult CollisionScene::MoveCapsule(const Capsule& capsule, glm::vec3 motion, LayerMask solidMask,
                                       const MoveSettings& settings) const {
    // Everything the capsule could touch on its way, with room for push-outs that deflect it.
    const float reach = 2.0f * glm::length(motion) + capsule.radius + settings.contactOffset;
    std::vector<Shape> obstacles;
    ForEachNearbyCandidate(BoundsOf(capsule).Expanded(reach), true, [&](const Entry& entry) {
        if (Accepts(entry.record, solidMask, false)) {
            obstacles.push_back(entry.record.shape);
        }
    });
    return physics::MoveCapsule(capsule, motion, obstacles, settings);
}

} // namespace engine::physics
