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

class EngineModule {
public:
    explicit EngineModule(Engine& engine, ModuleOrder order = ModuleOrder::Other)
        : engine(engine), order(order) {}
    virtual ~EngineModule() = default;
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

    [[nodiscard]] ModuleOrder Order() const { return order; }

    // Right after the clocks: input that was queued since the last frame takes effect.
    virtual void DeliverQueuedInput() {}
    // After the components' FixedUpdate, once per physics step.
    virtual void FixedStep() {}
    // After all per-frame updates, before the routine pass.
    virtual void AfterUpdate() {}
    // After the after-frame pass.
    virtual void AfterLateUpdate() {}

protected:
    Engine& engine;

private:
    ModuleOrder order;
};

} // namespace engine
