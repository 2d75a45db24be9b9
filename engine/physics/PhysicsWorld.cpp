/*
 * Mirrors registered colliders into a collision scene and answers ray casts, character moves and
 * trigger contacts from it. A list of bodies sorted by id remembers what each scene record was
 * built from, so a sync rewrites just the records that differ from their colliders. The scene
 * speaks in ids, which Lookup turns back into colliders. A physics step syncs, gathers touching
 * pairs, has the contact tracker work out the changes and then calls the components, whose
 * callbacks may themselves change the list of bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Bit for bit: equal settings give the same shape; a difference only costs a re-read.
template <class T> bool SameBits(const T& a, const T& b) {
    // A NaN with unchanged bits counts as equal here, where == would report a difference on every
    // sync.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

// The id is given out at the first registration and stays with the collider, so enabling it again
// finds the same id. Ids start at 1 because 0 marks a collider that has none yet.
void PhysicsWorld::Register(Collider& collider) {
    if (collider.colliderId == 0) {
        collider.colliderId = ++lastId;
    }
    const auto at = BodyAt(collider.colliderId);
    // Registering a collider twice reuses its entry. Resetting the entry clears `synced`, which
    // makes RecordOf determine the body kind afresh.
    Body& body = at != bodies.end() && at->id == collider.colliderId ? *at : *bodies.insert(at, Body{});
    body = Body{};
    body.id = collider.colliderId;
    body.handle = Handle<Collider>(&collider);
    body.collider = &collider;
    const physics::ShapeRecord record = RecordOf(body);
    if (!scene.Add(record)) {
        scene.Update(record);
    }
}

// Once the body is erased, Lookup gives null for this id; that is how a delivery already under way
// in SendToObjectOf notices that the collider has left.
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

// The flag on the collider answers first and spares the search up the hierarchy.
bool PhysicsWorld::IsMovingBody(const Collider& collider) {
    if (collider.alwaysMovingBody) {
        return true;
    }
    const GameObject& object = collider.gameObject();
    return object.GetComponentInParent<Rigidbody>() || object.GetComponentInParent<nav::NavAgent>();
}

bool PhysicsWorld::IsMoving(Body& body) const {
    // Whether a Rigidbody or an agent is above the collider changes only with the hierarchy.
    const std::uint64_t version = engine.StructureVersion();
    // `synced` is tested as well because a new body's kindVersion of 0 says nothing about whether
    // its kind was ever read.
    if (!body.synced || body.kindVersion != version) {
        body.isMoving = IsMovingBody(*body.collider);
        body.kindVersion = version;
    }
    return body.isMoving;
}

// Stores in the body the same values that Sync compares later; a value put in the record but not
// remembered here could change without being noticed. IsMoving has to run before `synced` is set,
// or a new body could keep its default kind.
physics::ShapeRecord PhysicsWorld::RecordOf(Body& body) {
    const Collider& collider = *body.collider;
    const bool moving = IsMoving(body);
    body.placement.Capture(collider.transform());
    body.settings = collider.LocalShapeSettings();
    body.layer = collider.gameObject().layer;
    body.isTrigger = collider.isTrigger;
    body.synced = true;
    return physics::ShapeRecord{collider.colliderId, collider.WorldShape(), body.layer, body.isTrigger,
                                !moving};
}

void PhysicsWorld::Sync(Body& body) {
    const Collider& collider = *body.collider;
    // Copied first because IsMoving overwrites body.isMoving when it refreshes the kind. If the
    // placement already differs, the remaining checks are skipped and RecordOf reads everything
    // again.
    const bool wasMoving = body.isMoving;
    if (body.placement.Matches(collider.transform()) && IsMoving(body) == wasMoving &&
        body.layer == collider.gameObject().layer && body.isTrigger == collider.isTrigger &&
        SameBits(body.settings, collider.LocalShapeSettings())) {
        return;
    }
    scene.Update(RecordOf(body));
}

// Gives the first body whose id is not below `id`, which may be another body or the end, so
// callers compare the id. It is also the place to insert: with ids 1, 3 and 5, a search for 4
// lands on 5, and inserting there keeps the order.
std::vector<PhysicsWorld::Body>::iterator PhysicsWorld::BodyAt(std::uint32_t id) {
    return std::lower_bound(bodies.begin(), bodies.end(), id,
                            [](const Body& body, std::uint32_t key) { return body.id < key; });
}

// Null for an id that is not registered, so an id kept from earlier can be tested before use.
Collider* PhysicsWorld::Lookup(std::uint32_t id) const {
    const auto at = std::lower_bound(bodies.begin(), bodies.end(), id,
                                     [](const Body& body, std::uint32_t key) { return body.id < key; });
    return at != bodies.end() && at->id == id ? at->handle.Get() : nullptr;
}

void PhysicsWorld::SyncTransforms() {
    for (Body& body : bodies) {
        Sync(body);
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
    for (const Body& body : bodies) {
        // The layer is read from the object itself and not from the body, so the answer is current
        // without a sync.
        if (const Collider* collider = body.handle.Get();
            collider && mask.Contains(collider->gameObject().layer)) {
            found.push_back(body.handle);
        }
    }
    return found;
}

physics::MoveResult PhysicsWorld::MoveCharacter(const CharacterController& controller, glm::vec3 motion) {
    SyncTransforms();
    // Throws std::bad_variant_access if the controller's shape is not a capsule.
    const auto capsule = std::get<physics::Capsule>(controller.WorldShape());
    return scene.MoveCapsule(capsule, motion, physics::LayerMask::All());
}

void PhysicsWorld::FixedStep() {
    SyncTransforms();
    // The check looks both ids up again and reads the colliders' present state, so a pair with an
    // unregistered side does not pass.
    const physics::ContactChanges changes = contacts.Step(TouchingPairs(), [this](physics::ContactPair pair) {
        const Collider* a = Lookup(pair.first);
        const Collider* b = Lookup(pair.second);
        return a && b && IsContactPair(*a, *b);
    });
    for (const physics::ContactPair pair : changes.exited) {
        Deliver(pair, {&Component::OnTriggerExit, ComponentCallback::TriggerExit});
    }
    // These pairs were determined before the exit callbacks ran, which may have removed colliders
    // since; SendToObjectOf therefore looks both ids up again.
    for (const physics::ContactPair pair : changes.entered) {
        Deliver(pair, {&Component::OnTriggerEnter, ComponentCallback::TriggerEnter});
    }
}

bool PhysicsWorld::IsContactPair(const Collider& a, const Collider& b) const {
    return (a.isTrigger || b.isTrigger) && (IsMovingBody(a) || IsMovingBody(b));
}

// Relies on the kinds cached by the sync just before it in FixedStep. Two moving bodies can find
// each other, so one touching pair may be listed from both sides.
std::vector<physics::ContactPair> PhysicsWorld::TouchingPairs() const {
    std::vector<physics::ContactPair> pairs;
    for (const Body& registered : bodies) {
        if (!registered.isMoving) {
            continue; // only moving bodies look for contacts; the world was synced just before
        }
        const std::uint32_t id = registered.id;
        const physics::ShapeRecord* body = scene.Find(id);
        if (!body) {
            continue;
        }
        // A pair is a contact only if one side is a trigger.
        for (const std::uint32_t otherId :
             scene.Overlapping(id, physics::LayerMask::All(), !body->isTrigger)) {
            pairs.push_back(physics::ContactPair::Of(id, otherId));
        }
    }
    return pairs;
}

// Each side is sent separately, and the second send checks both ids anew because callbacks of the
// first may have disabled either collider.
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
    // Components added by a callback are not in the snapshot and miss this call. Both colliders
    // are looked up before each receiver because the previous one may have unregistered them, and
    // a receiver destroyed or being destroyed in the meantime is passed over.
    for (const auto& receiver : receivers) {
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
