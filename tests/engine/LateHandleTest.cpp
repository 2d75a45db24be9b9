// A handle may be taken at any moment of its target's life, not only right after creation: it
// reads the target until the deferred destruction and empty from then on, and a handle taken
// while the target is being torn down is empty at once.

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Handle;

// Takes a handle to its object while the object's components are being destroyed.
class TeardownWitness : public Component {
public:
    TeardownWitness(bool& handleReadTheObject, bool& objectWasAlive)
        : handleReadTheObject(handleReadTheObject), objectWasAlive(objectWasAlive) {}
    ~TeardownWitness() override {
        handleReadTheObject = static_cast<bool>(Handle<GameObject>(&gameObject()));
        objectWasAlive = gameObject().IsAlive();
    }

private:
    bool& handleReadTheObject;
    bool& objectWasAlive;
};

class Empty : public Component {};

class LateHandleTest : public ::testing::Test {
public:
    testsupport::TempDir dir;
    Engine engine{{dir.Path(), 1}};

    void Frame() { engine.Step(1.0f / 60.0f); }
};

struct Moment {
    const char* what;
    // Plays up to the moment the handles are taken; Destroy has been called on the object when
    // `destroyFirst` is set.
    std::function<void(LateHandleTest&)> before;
    bool destroyFirst;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.what;
}

class HandleMoments : public LateHandleTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(HandleMoments, ReadTheTargetUntilTheDeferredDestructionOnly) {
    GameObject& object = engine.CreateGameObject("target");
    auto& component = object.AddComponent<Empty>();
    GetParam().before(*this);
    if (GetParam().destroyFirst) {
        engine.Destroy(object);
    }
    const Handle<GameObject> objectHandle(&object);
    const Handle<Component> componentHandle(&component);
    EXPECT_EQ(objectHandle.Get(), &object);
    EXPECT_EQ(componentHandle.Get(), &component);
    EXPECT_TRUE(object.IsAlive());
    if (!GetParam().destroyFirst) {
        engine.Destroy(object);
    }
    Frame();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
}

INSTANTIATE_TEST_SUITE_P(Taken, HandleMoments,
                         ::testing::Values(Moment{"RightAfterCreation", [](LateHandleTest&) {}, false},
                                           Moment{"AfterFramesWithoutAnyHandle",
                                                  [](LateHandleTest& test) {
                                                      test.Frame();
                                                      test.Frame();
                                                  },
                                                  false},
                                           Moment{"AfterDestroyWasCalled", [](LateHandleTest&) {}, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LateHandleTest, AHandleTakenWhileTheObjectIsTornDownIsEmpty) {
    bool handleReadTheObject = true;
    bool objectWasAlive = true;
    GameObject& object = engine.CreateGameObject("target");
    object.AddComponent<TeardownWitness>(handleReadTheObject, objectWasAlive);
    Frame();
    engine.Destroy(object);
    Frame();
    EXPECT_FALSE(handleReadTheObject);
    EXPECT_FALSE(objectWasAlive);
}

} // namespace
