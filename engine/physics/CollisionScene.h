#pragma once
// The shapes of one scene, held by id, and the queries the engine's physics components ask of
// them: overlaps (trigger contacts), ray casts and character movement.
//
// Records are kept sorted by id and every query visits them in that order, so results do not
// depend on the order shapes were added. The contact query, ray casts of a bounded length and
// character movement find the static shapes near their region in a grid (rebuilt on the first
// query after a static shape was added, changed or removed) and scan only the others; the rest
// scan every bounding box (ForEachCandidate()).

#include "engine/physics/ContactPair.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MoveCapsule.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/ShapeRecord.h"
#include "engine/physics/StaticGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::physics {

class CollisionScene {
public:
    // False (and no change) when the id is already taken.
    bool Add(const ShapeRecord& record);
    // Replaces the record with the same id; false when there is none.
    bool Update(const ShapeRecord& record);
    // Replaces only the shape, e.g. after its object moved; false for an unknown id.
    bool SetShape(std::uint32_t id, const Shape& shape);
    bool Remove(std::uint32_t id);
    void Clear();

    [[nodiscard]] const ShapeRecord* Find(std::uint32_t id) const;
    [[nodiscard]] std::size_t Size() const { return entries.size(); }

    // Ids (ascending) of the other shapes on `mask` that overlap shape `id`, triggers included;
    // with `onlyTriggers`, only the triggers among them. Empty for an unknown id.
    [[nodiscard]] std::vector<std::uint32_t> Overlapping(std::uint32_t id, LayerMask mask = LayerMask::All(),
                                                         bool onlyTriggers = false) const;
    // The contacts of a physics step: every moving (not static) shape paired with each other
    // shape it overlaps, one of the two a trigger, as Overlapping() finds them from the moving
    // side. Appended in no particular order; a pair of two moving shapes may come twice.
    void AppendTriggerContacts(std::vector<ContactPair>& pairs) const;
    // Ids (ascending) of the shapes on `mask` that overlap `shape`.
    [[nodiscard]] std::vector<std::uint32_t> OverlapShape(const Shape& shape, LayerMask mask,
                                                          bool includeTriggers) const;

    // The nearest shape on `mask` that the ray enters within maxDistance (ties: lowest id).
    // `direction` need not be unit length; a zero direction hits nothing.
    [[nodiscard]] std::optional<RayHit> RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                LayerMask mask, bool includeTriggers) const;
    // Every such hit, nearest first.
    [[nodiscard]] std::vector<RayHit> RayCastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 LayerMask mask, bool includeTriggers) const;

    // Moves the capsule against the static, non-trigger shapes on `solidMask` (see MoveCapsule).
    [[nodiscard]] MoveResult MoveCapsule(const Capsule& capsule, glm::vec3 motion, LayerMask solidMask,
                                         const MoveSettings& settings = {}) const;

private:
    struct Entry {
        ShapeRecord record;
        Aabb bounds;
    };

    template <typename OnCandidate>
    void ForEachCandidate(const Aabb& region, OnCandidate&& onCandidate) const;
    // The other entries on `mask` that overlap entry `selfAt`, in no particular order (see
    // Overlapping()); the static grid must be fresh.
    template <typename OnOverlap>
    void ForEachOverlapOf(std::uint32_t selfAt, LayerMask mask, bool onlyTriggers,
                          OnOverlap&& onOverlap) const;
    // Like ForEachCandidate(), in the same (id) order, but taking the candidates from the grid;
    // with `staticOnly`, the moving shapes are left out.
    template <typename OnCandidate>
    void ForEachNearbyCandidate(const Aabb& region, bool staticOnly, OnCandidate&& onCandidate) const;
    template <typename OnHit>
    void ForEachRayHit(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                       bool includeTriggers, OnHit&& onHit) const;
    void RefreshStaticGrid() const;
    [[nodiscard]] std::vector<Entry>::iterator LowerBound(std::uint32_t id);
    [[nodiscard]] std::vector<Entry>::const_iterator LowerBound(std::uint32_t id) const;

    std::vector<Entry> entries; // sorted by record id
    // Built lazily from `entries`; the scene is used from one thread.
    mutable StaticGrid staticGrid;               // the static entries, by index
    mutable std::vector<std::uint32_t> movingAt; // indices of the other entries, ascending
    mutable std::vector<std::uint32_t> nearbyAt; // scratch of ForEachNearbyCandidate()
    mutable bool staticGridStale = true;
};

} // namespace engine::physics
