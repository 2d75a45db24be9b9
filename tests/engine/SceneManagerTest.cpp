/*
 * Drives scene loads through small registered scenes and looks at which objects, singleton and
 * render settings are left afterwards. A scene is a callback that fills the engine with objects
 * when it is loaded, and each test requests a load and then steps a frame before checking the
 * outcome. Scene "A" brings a Keeper, which outlives later loads, while "B" brings a plain object,
 * so what survived can be told from what was newly made. The Keeper's static handle is shared
 * between tests and is cleared before each one.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::Engine;
using engine::GameObject;

// A singleton that survives scene loads: the first copy wins, later copies destroy themselves.
class Keeper : public engine::Component {
public:
    // Static, so it outlasts a single test and its engine; SetUp resets it.
    static inline engine::Handle<Keeper> instance;
    int value = 0;
    void Awake() override {
        if (instance && instance.Get() != this) {
            GetEngine().Destroy(gameObject());
            // Leaves before the assignment below, or the dying copy would take the place of the
            // first one.
            return;
        }
        instance = this;
        GetEngine().DontDestroyOnLoad(gameObject());
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    Engine engine{{dir.Path(), 1}};
    int changes = 0;

    void SetUp() override {
        Keeper::instance = nullptr;
        engine.Scenes().Register("A", [this](engine::Scene&) {
            engine.CreateGameObject("keeper").AddComponent<Keeper>();
            engine.CreateGameObject("only-in-A");
        });
        engine.Scenes().Register("B", [this](engine::Scene&) { engine.CreateGameObject("only-in-B"); });
        // Subscribed after the engine is built, so the count covers the loads a test makes itself.
        engine.Scenes().activeSceneChanged.Subscribe([this](engine::Scene&, engine::Scene&) { ++changes; });
    }
    void Frame() { engine.Step(1.0f / 60.0f); }
};

TEST_F(SceneManagerTest, LoadingReplacesTheSceneButKeepsSurvivors) {
    engine.Scenes().LoadScene("A");
    Frame();
    ASSERT_TRUE(Keeper::instance);
    // Differs from the initial 0, so a newly made Keeper could not pass for the old one.
    Keeper::instance->value = 7;
    EXPECT_EQ(engine.Scenes().GetActiveScene().name(), "A");
    engine.Scenes().LoadScene("B");
    Frame();
    EXPECT_EQ(engine.Find("only-in-A"), nullptr);
    EXPECT_NE(engine.Find("only-in-B"), nullptr);
    ASSERT_TRUE(Keeper::instance);
    EXPECT_EQ(Keeper::instance->value, 7);
    // The first load counts as a change too: one for "A" and one for "B".
    EXPECT_EQ(changes, 2);
}

TEST_F(SceneManagerTest, ASecondSingletonCopyDestroysItself) {
    engine.Scenes().LoadScene("A");
    Frame();
    Keeper* first = Keeper::instance.Get();
    // Runs the callback of "A" again, which makes a second Keeper while the first is still alive.
    engine.Scenes().LoadScene("A");
    Frame();
    // The extra frame leaves room for the duplicate's destruction to take effect before the
    // Keepers are counted.
    Frame();
    EXPECT_EQ(Keeper::instance.Get(), first);
    EXPECT_EQ(engine.FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SceneManagerTest, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    auto operation = engine.Scenes().LoadSceneAsync("B");
    ASSERT_TRUE(operation);
    // Has to be set before the first frame, while the load cannot yet have activated the scene.
    operation->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(engine.Find("only-in-B"), nullptr);
    operation->allowSceneActivation = true;
    // With the load already held at 0.9, a single frame is enough to activate the scene and
    // finish.
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_NE(engine.Find("only-in-B"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedWithALogLine) {
    std::string logged;
    // Copies the text, since a string_view need not outlive the call. A later log line would
    // overwrite an earlier one.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view m) { logged = m; });
    EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_NE(logged.find("Nowhere"), std::string::npos);
}

} // namespace

TEST_F(SceneManagerTest, ASceneStartsWithoutTheFogOfTheSceneBefore) {
    engine.Scenes().Register("Foggy", [this](engine::Scene&) {
        auto& render = engine.Module<engine::RenderSettings>();
        render.fog = true;
        render.fogColor = {1, 0, 0, 1};
        render.fogEndDistance = 40.0f;
    });
    engine.Scenes().LoadScene("Foggy");
    Frame();
    // Guards the test's premise, and shows that the settings a scene makes in its own callback
    // survive its load.
    ASSERT_TRUE(engine.Module<engine::RenderSettings>().fog);
    engine.Scenes().LoadScene("B");
    Frame();
    const auto& render = engine.Module<engine::RenderSettings>();
    EXPECT_FALSE(render.fog);
    // Compares with a freshly built RenderSettings, so the test follows the defaults if they
    // change.
    EXPECT_EQ(render.fogColor, engine::RenderSettings(engine).fogColor);
    EXPECT_EQ(render.fogEndDistance, engine::RenderSettings(engine).fogEndDistance);
}
