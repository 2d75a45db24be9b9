#pragma once
// The scene's physics: every enabled collider mirrored into a collision scene, the layer table,
// ray casts, character movement, and trigger contacts found once per physics step.
//
// Reached with engine.Module<PhysicsWorld>(). Colliders register themselves while enabled.
// Shapes are brought up to date before every query and every step, so a moved object is seen
// where it is now; only colliders whose transform chain, shape settings, layer, trigger flag or
// body kind changed since the last sync are re-read.
//
// Contacts: at each physics step every moving body's collider (a character controller, or a
// collider under a Rigidbody or a path-finding agent) is tested against the other colliders; a
// touching pair in which one side is a trigger is a contact. New contacts raise OnTriggerEnter,
// ended ones OnTriggerExit, on every component of both objects (exits first, then enters, each
// in ascending pair order). Each side receives the other side's collider.
//
// Static colliders are those without a moving body; only they block character controllers, so
// characters pass through one another.

#include "engine/ComponentCallback.h"
#include "engine/EngineModule.h"
#include "engine/TransformChain.h"
#include "engine/physics/CollisionScene.h"
#include "engine/physics/LayerNames.h"
#include "engine/physics/PlacementVersions.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerContacts.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class CharacterController;
class Collider;
class Component;

class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine) : EngineModule(engine, ModuleOrder::Physics) {}

    [[nodiscard]] physics::LayerNames& Layers() { return layers; }
    [[nodiscard]] const physics::LayerNames& Layers() const { return layers; }

    // Called by colliders as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    [[nodiscard]] bool IsRegistered(const Collider& collider) const;

    // The nearest collider on `mask` the ray enters within maxDistance. `direction` need not be
    // unit length. Triggers count unless `includeTriggers` is false.
    [[nodiscard]] std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                    physics::LayerMask mask = physics::LayerMask::All(),
                                                    bool includeTriggers = true);
    // The same ray against the world as the latest sync left it (the last physics step, character
    // move or query), without looking for moved colliders first: for a per-frame ray against
    // scenery that does not move, such as a camera's ray to the walls. Colliders enabled or
    // disabled since then count as they are now.
    [[nodiscard]] std::optional<RaycastHit>
    RaycastSyncedWorld(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                       physics::LayerMask mask = physics::LayerMask::All(),
                       bool includeTriggers = true) const;

    // The enabled colliders on `mask`, in id order (e.g. static walls for a navigation scan).
    [[nodiscard]] std::vector<Handle<Collider>>
    Colliders(physics::LayerMask mask = physics::LayerMask::All()) const;
    [[nodiscard]] static bool IsMovingBody(const Collider& collider);

    // How far the controller's capsule may move by `motion` (CharacterController::Move).
    [[nodiscard]] physics::MoveResult MoveCharacter(const CharacterController& controller, glm::vec3 motion);

    // The pairs of collider ids in contact after the latest physics step.
    [[nodiscard]] const std::vector<physics::ContactPair>& Contacts() const { return contacts.Current(); }

    // Brings every collider's record up to date (see above).
    void SyncTransforms();

    void FixedStep() override;

private:
    struct TriggerCall {
        void (Component::*method)(Collider&);
        ComponentCallback callback; // components that leave it to the empty default are skipped
    };

    // A registered collider and what its record in the collision scene was built from.
    struct Body {
        std::uint32_t id = 0; // the collider's id
        Handle<Collider> handle;
        Collider* collider = nullptr;  // valid while registered: a collider leaves in OnDisable
        std::uint64_t kindVersion = 0; // the engine's structure version isMoving was read at
        physics::PlacementVersions placementVersions; // quick check while kindVersion is current
        int layer = 0;
        bool isTrigger = false;
        bool isMoving = false;
        bool synced = false;
        std::array<float, 8> settings{};
        TransformChain placement;
    };

    [[nodiscard]] bool IsMoving(Body& body) const;
    // Whether the body's record still matches the collider's placement, layer, trigger flag and
    // settings (its kind aside).
    [[nodiscard]] static bool StillMatches(const Body& body, const Collider& collider);
    // The same answer, while the hierarchy has not changed since the body's kind was checked.
    [[nodiscard]] static bool QuicklyMatches(const Body& body);
    void Sync(Body& body);
    [[nodiscard]] physics::ShapeRecord RecordOf(Body& body);
    [[nodiscard]] std::vector<Body>::iterator BodyAt(std::uint32_t id);
    [[nodiscard]] Collider* Lookup(std::uint32_t id) const;
    [[nodiscard]] bool IsContactPair(const Collider& a, const Collider& b) const;
    void Deliver(physics::ContactPair pair, TriggerCall call);
    void SendToObjectOf(std::uint32_t self, std::uint32_t other, TriggerCall call);

    physics::LayerNames layers;
    physics::CollisionScene scene;
    std::vector<Body> bodies; // the registered colliders, by ascending id
    physics::TriggerContacts contacts;
    std::vector<physics::ContactPair> touching; // kept between steps for its storage
    std::uint32_t lastId = 0;
};

} // namespace engine
