#pragma once
// A subsystem that hooks into the frame: physics, navigation, tweens, audio and the like.
// Modules are created on first use through Engine::Module<T>() and live as long as the engine.

namespace engine {

class Engine;

class EngineModule {
public:
    explicit EngineModule(Engine& engine) : engine(engine) {}
    virtual ~EngineModule() = default;
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

    // After the components' FixedUpdate, once per physics step.
    virtual void FixedStep() {}
    // After all per-frame updates, before the routine pass.
    virtual void AfterUpdate() {}
    // After the after-frame pass.
    virtual void AfterLateUpdate() {}

protected:
    Engine& engine;
};

} // namespace engine
