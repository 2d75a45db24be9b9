#pragma once
// A subsystem that hooks into the frame: input, physics, navigation, tweens, audio and the like.
// Modules are created on first use through Engine::Module<T>() and live as long as the engine.
//
// Within each hook the engine runs the modules in the order of ModuleOrder below, declared here
// once, never in the order in which they happened to be touched first.

#include <cstdint>

namespace engine {

class Engine;

enum class ModuleOrder : std::uint8_t {
    Input,      // queued touches, stick values and presses; touch phases move on at frame end
    Physics,    // bodies, character controllers, trigger exits then enters, each physics step
    Tweens,     // tweened values, after Update
    Navigation, // path-finding agents, after the tweens moved their targets
    Audio,      // sources follow their objects and the listener
    Haptics,
    Screen,
    Render,
    Resources,
    Other, // modules of the layers above the engine (device profile, analytics, ...)
};

// The frame's points at which modules run; each is a bit, so a module can record which of them
// it leaves to the base class's empty default.
enum class ModuleHook : std::uint8_t {
    DeliverQueuedInput = 1u << 0,
    FixedStep = 1u << 1,
    AfterUpdate = 1u << 2,
    AfterLateUpdate = 1u << 3,
};

class EngineModule {
public:
    explicit EngineModule(Engine& engine, ModuleOrder order = ModuleOrder::Other)
        : engine(engine), order(order) {}
    virtual ~EngineModule() = default;
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

    [[nodiscard]] ModuleOrder Order() const { return order; }

    // Right after the clocks: input that was queued since the last frame takes effect.
    virtual void DeliverQueuedInput() { MarkUnused(ModuleHook::DeliverQueuedInput); }
    // After the components' FixedUpdate, once per physics step.
    virtual void FixedStep() { MarkUnused(ModuleHook::FixedStep); }
    // After all per-frame updates, before the routine pass.
    virtual void AfterUpdate() { MarkUnused(ModuleHook::AfterUpdate); }
    // After the after-frame pass.
    virtual void AfterLateUpdate() { MarkUnused(ModuleHook::AfterLateUpdate); }

    // False once the base class's empty default of `hook` ran for this module: the engine then
    // stops calling it there.
    [[nodiscard]] bool UsesHook(ModuleHook hook) const {
        return (unusedHooks & static_cast<std::uint8_t>(hook)) == 0;
    }

protected:
    Engine& engine;

private:
    void MarkUnused(ModuleHook hook) { unusedHooks |= static_cast<std::uint8_t>(hook); }

    ModuleOrder order;
    std::uint8_t unusedHooks = 0;
};

} // namespace engine
