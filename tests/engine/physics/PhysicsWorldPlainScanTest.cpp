// The physics world re-reads only the colliders that changed; through every kind of change its
// answers (contacts, rays, character moves) must stay those of a plain scan over every collider
// as it stands now.

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayCastShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::Collider;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Transform;
using engine::physics::ContactPair;
using engine::physics::LayerMask;
using engine::physics::Shape;

// A collider as a plain scan sees it now.
struct Plain {
    // A snapshot by value, holding what the three plain answers below need, so they never look at
    // the world's own copies.
    std::uint32_t id = 0;
    Shape shape;
    int layer = 0;
    bool isTrigger = false;
    bool isMoving = false;
};

std::vector<Plain> PlainColliders(const PhysicsWorld& world) {
    std::vector<Plain> plain;
    // Which colliders take part comes from the world's list, and each handle in it must be live.
    // Shape, layer, trigger flag and body kind are computed anew on each call.
    for (const auto& handle : world.Colliders()) {
        const Collider& c = *handle.Get();
        plain.push_back({c.ColliderId(), c.WorldShape(), c.gameObject().layer, c.isTrigger,
                         PhysicsWorld::IsMovingBody(c)});
    }
    return plain;
}

// Every moving body against every other collider, one of the two a trigger.
std::vector<ContactPair> PlainContacts(const std::vector<Plain>& colliders) {
    std::vector<ContactPair> pairs;
    for (const Plain& self : colliders) {
        for (const Plain& other : colliders) {
            // Self must move, while the other may move or be still. The bounds are tested before
            // the exact shapes, so a pair has to pass both.
            if (self.isMoving && other.id != self.id && (self.isTrigger || other.isTrigger) &&
                BoundsOf(self.shape).Overlaps(BoundsOf(other.shape)) && Overlaps(self.shape, other.shape)) {
                pairs.push_back(ContactPair::Of(self.id, other.id));
            }
        }
    }
    // Two moving bodies turn up twice, say as 3 with 7 and as 7 with 3. Of is relied on to make
    // these equal; sorting then puts them side by side, which unique needs to drop one.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// The nearest accepted collider the ray enters (ties: lowest id).
std::optional<engine::physics::RayHit> PlainRay(const std::vector<Plain>& colliders, glm::vec3 origin,
                                                glm::vec3 direction, float maxDistance, LayerMask mask,
                                                bool includeTriggers) {
    // Callers pass a direction of any length but not zero; dividing by its length makes hit
    // distances count in world units.
    const engine::physics::Ray ray{origin, direction / glm::length(direction)};
    std::optional<engine::physics::RayHit> nearest;
    for (const Plain& c : colliders) {
        if (!mask.Contains(c.layer) || (c.isTrigger && !includeTriggers)) {
            continue;
        }
        auto hit = RayCastShape(ray, c.shape, maxDistance);
        // The strict comparison keeps the first of two equally near hits, so the lowest id wins as
        // long as the colliders are listed by ascending id.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            // The shape cast knows nothing of colliders, so the id is filled in here.
            hit->id = c.id;
            nearest = hit;
        }
    }
    return nearest;
}

// The move against every still, solid collider whose box meets the reach of the capsule.
engine::physics::MoveResult PlainMove(const std::vector<Plain>& colliders,
                                      const engine::physics::Capsule& capsule, glm::vec3 motion) {
    const engine::physics::MoveSettings settings;
    // A motion of length 3 with radius 0.5 gives 6.5 plus the contact offset. Results are compared
    // exactly, so this choice of obstacles must lead to the same move as the world's own.
    const float reach = 2.0f * glm::length(motion) + capsule.radius + settings.contactOffset;
    const auto region = BoundsOf(capsule).Expanded(reach);
    std::vector<Shape> obstacles;
    for (const Plain& c : colliders) {
        // Moving bodies and triggers do not block a character, so both are left out before the
        // bounds are looked at.
        if (!c.isMoving && !c.isTrigger && BoundsOf(c.shape).Overlaps(region)) {
            obstacles.push_back(c.shape);
        }
    }
    return MoveCapsule(capsule, motion, obstacles, settings);
}

class PhysicsWorldPlainScanTest : public testing::Test {
protected:
    static constexpr int holderCount = 6;
    static constexpr int colliderCount = 30;

    PhysicsWorldPlainScanTest() {
        for (int i = 0; i < holderCount; ++i) {
            // The last holder hangs below a chain of others, deeper than most colliders sit.
            Transform* parent = i == holderCount - 1 ? &holders[2]->transform : nullptr;
            holders.push_back(&engine.CreateGameObject("holder", parent));
            holders.back()->transform.SetLocalPosition(Place());
        }
        // With the last holder already below holder 2, this makes the chain 5 under 2 under 3
        // under 4. A change to holder 4 must therefore reach colliders several levels further
        // down.
        holders[2]->transform.SetParent(&holders[3]->transform, false);
        holders[3]->transform.SetParent(&holders[4]->transform, false);
        // Colliders drawn to this holder count as moving from the first step, before any change
        // adds a body.
        holders[0]->AddComponent<engine::Rigidbody>();
        for (int i = 0; i < colliderCount; ++i) {
            GameObject& object = engine.CreateGameObject("collider", AnyHolder());
            object.transform.SetLocalPosition(Place() * 0.3f);
            object.layer = static_cast<int>(random() % 3);
            colliders.push_back(&AddCollider(object));
            colliders.back()->isTrigger = random() % 3 == 0;
        }
        walker.transform.SetPosition({0, 0, 0});
        controller.center = {0, 1, 0};
    }

    // Positions fill a flat slab, 12 units wide and 2.4 high, so the shapes crowd together and
    // touch often. Braces evaluate from left to right, which fixes the order of the three draws.
    glm::vec3 Place() {
        std::uniform_real_distribution<float> place(-6.0f, 6.0f);
        return {place(random), place(random) * 0.2f, place(random)};
    }
    // Stays well above zero, so no size or scale drawn from it makes a shape collapse.
    float Extent() { return std::uniform_real_distribution<float>(0.2f, 2.0f)(random); }
    Transform* AnyHolder() {
        // Draws one index more than there are holders; that extra one, 6 of 0 to 6, stands for no
        // parent.
        const std::size_t at = random() % (holders.size() + 1);
        return at == holders.size() ? nullptr : &holders[at]->transform;
    }
    // The list must not be empty, or the remainder would divide by zero.
    template <class T> T& Any(std::vector<T*>& from) { return *from[random() % from.size()]; }

    Collider& AddCollider(GameObject& object) {
        switch (random() % 3) {
        case 0:
            return object.AddComponent<engine::BoxCollider>();
        case 1:
            return object.AddComponent<engine::SphereCollider>();
        default:
            return object.AddComponent<engine::CapsuleCollider>();
        }
    }

    // One setting at a time, so that a change missed is not covered by another one noticed.
    void ChangeASetting(Collider& collider) {
        // Three times in four a setting of the concrete type changes, otherwise the centre that
        // all forms share.
        const bool ownSetting = random() % 4 != 0;
        if (!ownSetting) {
            collider.center = Place() * 0.1f;
        } else if (auto* box = dynamic_cast<engine::BoxCollider*>(&collider)) {
            box->size[static_cast<int>(random() % 3)] = Extent();
        } else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(&collider)) {
            sphere->radius = Extent();
        } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(&collider)) {
            switch (random() % 3) {
            case 0:
                // Radius runs from 0.1 to 1 and height from 0.4 to 4, drawn apart, so some
                // capsules have a height below twice their radius.
                capsule->radius = Extent() * 0.5f;
                break;
            case 1:
                capsule->height = Extent() * 2.0f;
                break;
            default:
                capsule->direction = static_cast<engine::CapsuleCollider::Axis>(random() % 3);
            }
        } else if (auto* character = dynamic_cast<engine::CharacterController*>(&collider)) {
            (random() % 2 == 0 ? character->radius : character->height) = Extent();
        }
    }

    // Turns the colliders below this holder from still to moving or back without touching any of
    // them, unless another body above them already decides it.
    void ToggleRigidbody(GameObject& holder) {
        if (auto* body = holder.GetComponent<engine::Rigidbody>()) {
            engine.Destroy(*body);
        } else {
            holder.AddComponent<engine::Rigidbody>();
        }
    }

    void Change(int kind) {
        switch (kind) {
        case 0:
            Any(holders).transform.SetLocalPosition(Place());
            break;
        case 1:
            Any(colliders).transform().SetLocalPosition(Place() * 0.3f);
            break;
        case 2:
            Any(holders).transform.SetLocalEulerAngles({0, static_cast<float>(random() % 360), 0});
            break;
        case 3:
            Any(holders).transform.SetLocalScale(glm::vec3(Extent()));
            break;
        case 4:
            // The controller is not in the list of colliders, so its settings would otherwise
            // never change; it gets a quarter of these draws.
            ChangeASetting(random() % 4 == 0 ? controller : Any(colliders));
            break;
        case 5:
            Any(colliders).isTrigger ^= true;
            break;
        case 6:
            Any(colliders).gameObject().layer = static_cast<int>(random() % 3);
            break;
        case 7:
            // Colliders hang only below holders, and holders keep their parents after
            // construction, so a random parent cannot close a loop. The flag tries both ways of
            // treating the old position.
            Any(colliders).transform().SetParent(AnyHolder(), random() % 2 == 0);
            break;
        case 8:
            ToggleRigidbody(Any(holders));
            break;
        case 9: {
            Collider& collider = Any(colliders);
            collider.SetEnabled(!collider.enabled());
            break;
        }
        case 10:
            walker.transform.SetPosition(Place());
            break;
        default: // nothing: the world is asked again as it was
            break;
        }
    }

    void ExpectPlainContacts() {
        // The step comes first and the plain colliders are read after it, so both sides describe
        // the same scene. The order of the pairs is compared too.
        engine.Step(engine.Clock().fixedDeltaTime);
        EXPECT_EQ(world.Contacts(), PlainContacts(PlainColliders(world)));
    }

    void ExpectPlainRays() {
        // Six rays run through the four combinations of mask and trigger flag: ray 0 takes all
        // layers without triggers, ray 3 layer 1 without them, and the others include triggers.
        for (int i = 0; i < 6; ++i) {
            const glm::vec3 origin = Place();
            const glm::vec3 direction = Place() - origin;
            const LayerMask mask = i % 2 == 0 ? LayerMask::All() : LayerMask::Of(1);
            const bool includeTriggers = i % 3 != 0;
            // The shortest reach can end before the far side of the slab, and the infinite one
            // checks that an unbounded ray still finds its nearest hit.
            for (const float maxDistance : {8.0f, 1000.0f, std::numeric_limits<float>::infinity()}) {
                const auto actual = world.Raycast(origin, direction, maxDistance, mask, includeTriggers);
                const auto expected =
                    PlainRay(PlainColliders(world), origin, direction, maxDistance, mask, includeTriggers);
                // A failed ASSERT leaves this helper but not the test, which is why the test
                // checks HasFailure itself.
                ASSERT_EQ(actual.has_value(), expected.has_value()) << "ray " << i << " to " << maxDistance;
                if (actual) {
                    EXPECT_EQ(actual->collider.Get()->ColliderId(), expected->id);
                    EXPECT_EQ(actual->distance, expected->distance);
                    EXPECT_EQ(actual->point, expected->point);
                    EXPECT_EQ(actual->normal, expected->normal);
                }
            }
        }
    }

    void ExpectPlainMove() {
        const glm::vec3 motion = Place() * 0.5f;
        // Taken before the world moves the character, so both moves start from the same capsule.
        // The get throws if the controller's shape is of another kind.
        const auto capsule = std::get<engine::physics::Capsule>(controller.WorldShape());
        const auto actual = world.MoveCharacter(controller, motion);
        const auto expected = PlainMove(PlainColliders(world), capsule, motion);
        EXPECT_EQ(actual.motion, expected.motion);
        EXPECT_EQ(actual.flags, expected.flags);
    }

    // The fixed seed replays the same sequence, so a failure returns at the same change. It is
    // declared first because the constructor draws from it.
    std::mt19937 random{2027};
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    // This and the members below need a running engine, so they must stay declared after it.
    PhysicsWorld& world = engine.Module<PhysicsWorld>();
    std::vector<GameObject*> holders;
    std::vector<Collider*> colliders;
    GameObject& walker = engine.CreateGameObject("walker");
    engine::CharacterController& controller = walker.AddComponent<engine::CharacterController>();
};

TEST_F(PhysicsWorldPlainScanTest, EveryAnswerMatchesThePlainScanThroughEveryChange) {
    constexpr int kinds = 12;
    ExpectPlainContacts();
    // The counter gives each of the 12 kinds 50 turns before the contact check, kind 11 being no
    // change at all. The two random changes per round mix the kinds before the ray and move
    // checks.
    for (int change = 0; change < 600; ++change) {
        SCOPED_TRACE(testing::Message() << "change " << change << " of kind " << change % kinds);
        // Each query syncs the world, so each of them follows a change.
        Change(change % kinds);
        ExpectPlainContacts();
        Change(static_cast<int>(random() % kinds));
        ExpectPlainRays();
        Change(static_cast<int>(random() % kinds));
        ExpectPlainMove();
        // Later rounds build on the same scene, so going on would bury the first mismatch under
        // its consequences.
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
