/*
 * Mirrors registered colliders into a collision scene and answers ray casts, character moves and
 * trigger contacts from that copy. A Body remembers what its scene record was built from;
 * SyncTransforms compares this with the live collider and rebuilds the record only on a
 * difference. Register and Unregister change the bodies and the scene together under one id, so
 * Lookup can turn an id reported by the scene back into a collider. FixedStep syncs, collects
 * touching pairs, has them sorted into exited and entered ones, and then runs component callbacks,
 * which may themselves change what is registered.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {
namespace {

// Whether the collider's settings are still `settings`, read without a virtual call: every
// collider is compared before every query, nearly always to find nothing changed.
bool HasSettings(const Collider& collider, const Collider::ShapeSettings& settings) {
    if (collider.form() == Collider::Form::Box) { // most colliders: walls, floors, stations
        return static_cast<const BoxCollider&>(collider).HasSettings(settings);
    }
    // A new form needs its own case here: without one the result is false, so both match checks
    // fail and the collider's record is rebuilt at every sync.
    switch (collider.form()) {
    case Collider::Form::Box:
        return static_cast<const BoxCollider&>(collider).HasSettings(settings);
    case Collider::Form::Sphere:
        return static_cast<const SphereCollider&>(collider).HasSettings(settings);
    case Collider::Form::Capsule:
        return static_cast<const CapsuleCollider&>(collider).HasSettings(settings);
    case Collider::Form::Character:
        return static_cast<const CharacterController&>(collider).HasSettings(settings);
    }
    return false; // not a known form: always re-read
}

} // namespace

// An id is given once and stays on the collider, so one that is disabled and enabled again returns
// to its old place in the order. Ids start at 1 because 0 marks a collider never registered.
void PhysicsWorld::Register(Collider& collider) {
    if (collider.colliderId == 0) {
        collider.colliderId = ++lastId;
    }
    const auto at = BodyAt(collider.colliderId);
    // Inserting at the lower bound keeps bodies sorted, which the binary searches rely on: with
    // ids 1 and 3 present, id 2 lands before 3. Registering an id that is still present reuses its
    // entry.
    Body& body = at != bodies.end() && at->id == collider.colliderId ? *at : *bodies.insert(at, Body{});
    // Resetting the entry clears synced, so IsMoving works out the kind afresh. The collider
    // pointer must be set before RecordOf, which dereferences it.
    body = Body{};
    body.id = collider.colliderId;
    body.handle = Handle<Collider>(&collider);
    body.collider = &collider;
    const physics::ShapeRecord record = RecordOf(body);
    if (!scene.Add(record)) {
        scene.Update(record);
    }
}

// A collider that never registered has id 0, which no body carries, so no entry is erased for it.
void PhysicsWorld::Unregister(Collider& collider) {
    if (const auto at = BodyAt(collider.colliderId); at != bodies.end() && at->id == collider.colliderId) {
        bodies.erase(at);
    }
    scene.Remove(collider.colliderId);
    contacts.Forget(collider.colliderId);
}

bool PhysicsWorld::IsRegistered(const Collider& collider) const {
    return Lookup(collider.colliderId) == &collider;
}

bool PhysicsWorld::IsMovingBody(const Collider& collider) {
    if (collider.form() == Collider::Form::Character) {
        return true;
    }
    const GameObject& object = collider.gameObject();
    return object.GetComponentInParent<Rigidbody>() || object.GetComponentInParent<nav::NavAgent>();
}

bool PhysicsWorld::IsMoving(Body& body) const {
    // Whether a Rigidbody or an agent is above the collider changes only with the hierarchy.
    const std::uint64_t version = engine.StructureVersion();
    // A new body's kindVersion of 0 does not prove that its kind was ever read, hence the separate
    // test of synced.
    if (!body.synced || body.kindVersion != version) {
        body.isMoving = IsMovingBody(*body.collider);
        body.kindVersion = version;
    }
    return body.isMoving;
}

physics::ShapeRecord PhysicsWorld::RecordOf(Body& body) {
    const Collider& collider = *body.collider;
    // This has to come before synced is set below: once it is set, IsMoving trusts the cached kind
    // as long as the structure version matches.
    const bool moving = IsMoving(body);
    body.placement.Capture(collider.transform());
    body.placementVersions.Capture(collider.transform());
    body.settings = collider.LocalShapeSettings();
    body.layer = collider.gameObject().layer;
    body.isTrigger = collider.isTrigger;
    body.synced = true;
    return physics::ShapeRecord{collider.colliderId, collider.WorldShape(), body.layer, body.isTrigger,
                                !moving};
}

bool PhysicsWorld::StillMatches(const Body& body, const Collider& collider) {
    const GameObject& object = collider.gameObject();
    return body.placement.Matches(object.transform) && body.layer == object.layer &&
           body.isTrigger == collider.isTrigger && HasSettings(collider, body.settings);
}

// Only the placement is checked by version. Layer, trigger flag and settings are compared by
// value, so a changed field is noticed without the collider having to report it.
inline bool PhysicsWorld::QuicklyMatches(const Body& body) {
    const Collider& collider = *body.collider;
    return body.placementVersions.Unchanged() && body.layer == collider.gameObject().layer &&
           body.isTrigger == collider.isTrigger && HasSettings(collider, body.settings);
}

void PhysicsWorld::Sync(Body& body) {
    // Read first, because IsMoving overwrites the cached value. A collider that gained or lost a
    // Rigidbody above it may match in everything else, yet its record must switch between static
    // and moving.
    const bool wasMoving = body.isMoving;
    if (IsMoving(body) == wasMoving && StillMatches(body, *body.collider)) {
        return;
    }
    scene.Update(RecordOf(body));
}

std::vector<PhysicsWorld::Body>::iterator PhysicsWorld::BodyAt(std::uint32_t id) {
    return std::lower_bound(bodies.begin(), bodies.end(), id,
                            [](const Body& body, std::uint32_t key) { return body.id < key; });
}

Collider* PhysicsWorld::Lookup(std::uint32_t id) const {
    const auto at = std::lower_bound(bodies.begin(), bodies.end(), id,
                                     [](const Body& body, std::uint32_t key) { return body.id < key; });
    return at != bodies.end() && at->id == id ? at->handle.Get() : nullptr;
}

void PhysicsWorld::SyncTransforms() {
    // The common case, nothing changed since the body's kind was last checked, stays inline.
    const std::uint64_t structureVersion = engine.StructureVersion();
    for (Body& body : bodies) {
        // The version test must come first, since QuicklyMatches only holds while the hierarchy is
        // unchanged.
        if (body.kindVersion != structureVersion || !QuicklyMatches(body)) {
            Sync(body);
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                physics::LayerMask mask, bool includeTriggers) {
    SyncTransforms();
    return RaycastSyncedWorld(origin, direction, maxDistance, mask, includeTriggers);
}

std::optional<RaycastHit> PhysicsWorld::RaycastSyncedWorld(glm::vec3 origin, glm::vec3 direction,
                                                           float maxDistance, physics::LayerMask mask,
                                                           bool includeTriggers) const {
    const auto hit = scene.RayCast(origin, direction, maxDistance, mask, includeTriggers);
    if (!hit) {
        return std::nullopt;
    }
    return RaycastHit{Handle<Collider>(Lookup(hit->id)), hit->point, hit->normal, hit->distance};
}

std::vector<Handle<Collider>> PhysicsWorld::Colliders(physics::LayerMask mask) const {
    std::vector<Handle<Collider>> found;
    found.reserve(bodies.size());
    // The layer is read from the object and not from the body's copy, so a change since the last
    // sync already counts.
    for (const Body& body : bodies) {
        // A registered body's collider is alive: it leaves the world before it is destroyed.
        if (mask.Contains(body.collider->gameObject().layer)) {
            found.push_back(body.handle);
        }
    }
    return found;
}

physics::MoveResult PhysicsWorld::MoveCharacter(const CharacterController& controller, glm::vec3 motion) {
    SyncTransforms();
    // The controller's shape must hold a capsule; std::get throws for any other alternative. Its
    // own record cannot block it, because a character counts as moving and only static shapes are
    // obstacles.
    const auto capsule = std::get<physics::Capsule>(controller.WorldShape());
    return scene.MoveCapsule(capsule, motion, physics::LayerMask::All());
}

void PhysicsWorld::FixedStep() {
    SyncTransforms();
    // Only moving bodies look for contacts; the world was synced just before.
    touching.clear();
    scene.AppendTriggerContacts(touching);
    const physics::ContactChanges changes = contacts.Step(touching, [this](physics::ContactPair pair) {
        const Collider* a = Lookup(pair.first);
        const Collider* b = Lookup(pair.second);
        return a && b && IsContactPair(*a, *b);
    });
    for (const physics::ContactPair pair : changes.exited) {
        Deliver(pair, {&Component::OnTriggerExit, ComponentCallback::TriggerExit});
    }
    for (const physics::ContactPair pair : changes.entered) {
        Deliver(pair, {&Component::OnTriggerEnter, ComponentCallback::TriggerEnter});
    }
}

// A trigger resting against a wall, neither under a moving body, is no contact; the same trigger
// touched by a character is.
bool PhysicsWorld::IsContactPair(const Collider& a, const Collider& b) const {
    return (a.isTrigger || b.isTrigger) && (IsMovingBody(a) || IsMovingBody(b));
}

// For the pair 2 and 5, the object of 2 first receives collider 5, then the object of 5 receives
// collider 2. If the first half unregisters either one, the second half sends nothing.
void PhysicsWorld::Deliver(physics::ContactPair pair, TriggerCall call) {
    SendToObjectOf(pair.first, pair.second, call);
    SendToObjectOf(pair.second, pair.first, call);
}

void PhysicsWorld::SendToObjectOf(std::uint32_t self, std::uint32_t other, TriggerCall call) {
    const Collider* selfCollider = Lookup(self);
    if (!selfCollider || !Lookup(other)) {
        return;
    }
    // A callback may add, remove or destroy components; walk a snapshot of weak handles.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : selfCollider->gameObject().Components()) {
        if (component->UsesCallback(call.callback)) {
            receivers.emplace_back(component.get());
        }
    }
    for (const auto& receiver : receivers) {
        // Both sides are looked up again before each receiver, because the previous callback may
        // have unregistered one of them.
        Collider* otherCollider = Lookup(other);
        if (!Lookup(self) || !otherCollider) {
            return; // a callback took one side out of the world: the contact is over
        }
        if (Component* component = receiver.Get(); component && !component->IsBeingDestroyed()) {
            (component->*call.method)(*otherCollider);
        }
    }
}

} // namespace engine
