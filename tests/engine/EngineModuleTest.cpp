#include "engine/EngineModule.h"

#include "engine/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::ModuleHook;
using engine::ModuleOrder;

std::vector<std::string>* hookLog = nullptr; // the modules are made by the engine

template <ModuleOrder Place> class LateModule : public engine::EngineModule {
public:
    explicit LateModule(engine::Engine& engine) : EngineModule(engine, Place) {}
    void AfterLateUpdate() override { hookLog->push_back("late " + std::to_string(static_cast<int>(Place))); }
};

class UpdateModule : public engine::EngineModule {
public:
    explicit UpdateModule(engine::Engine& engine) : EngineModule(engine, ModuleOrder::Audio) {}
    void AfterUpdate() override {
        hookLog->push_back("update");
        (void)engine.Module<LateModule<ModuleOrder::Render>>(); // joins the passes from the next one
    }
};

template <ModuleOrder Place> class JoiningModule : public engine::EngineModule {
public:
    explicit JoiningModule(engine::Engine& engine) : EngineModule(engine, Place) {}
    void AfterUpdate() override { hookLog->push_back("joined " + std::to_string(static_cast<int>(Place))); }
};

// Makes modules for the very hook it runs in, placed before and after itself.
class AddingModule : public engine::EngineModule {
public:
    explicit AddingModule(engine::Engine& engine) : EngineModule(engine, ModuleOrder::Navigation) {}
    void AfterUpdate() override {
        hookLog->push_back("adding");
        (void)engine.Module<JoiningModule<ModuleOrder::Input>>();
        (void)engine.Module<JoiningModule<ModuleOrder::Tweens>>();
        (void)engine.Module<JoiningModule<ModuleOrder::Render>>();
        (void)engine.Module<JoiningModule<ModuleOrder::Resources>>();
    }
};

// The pass that made them runs on as it began, its later modules included; from the next frame
// on they run in their places.
TEST(EngineModuleTest, ModulesMadeDuringAHookPassJoinThatHookFromTheNextFrame) {
    std::vector<std::string> log;
    hookLog = &log;
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    (void)engine.Module<AddingModule>();
    (void)engine.Module<JoiningModule<ModuleOrder::Other>>(); // already there: runs after the adder
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"adding", "joined 9"}));
    log.clear();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"joined 0", "joined 2", "adding", "joined 7", "joined 8",
                                             "joined 9"}));
    hookLog = nullptr;
}

// Modules stop being called at the hooks they leave to the empty default, and the others keep
// running there in their declared order, also those made while a pass runs.
TEST(EngineModuleTest, EachHookRunsOnlyTheModulesThatUseItInTheirOrder) {
    std::vector<std::string> log;
    hookLog = &log;
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    auto& late = engine.Module<LateModule<ModuleOrder::Tweens>>();
    auto& update = engine.Module<UpdateModule>();
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late 2", "late 7", "update", "late 2", "late 7",
                                             "update", "late 2", "late 7"}));
    EXPECT_TRUE(late.UsesHook(ModuleHook::AfterLateUpdate));
    EXPECT_FALSE(late.UsesHook(ModuleHook::AfterUpdate));
    EXPECT_TRUE(update.UsesHook(ModuleHook::AfterUpdate));
    EXPECT_FALSE(update.UsesHook(ModuleHook::AfterLateUpdate));
    EXPECT_FALSE(update.UsesHook(ModuleHook::DeliverQueuedInput));
    hookLog = nullptr;
}

} // namespace
