#pragma once
// The engine's audio module: keeps the listener switches and advances every enabled
// AudioSource once per frame, after the per-frame updates. Sources play in real time (time
// scale does not slow them); a paused listener holds them all.
//
//     engine.Module<AudioSystem>().listener.pause = true;

#include "engine/EngineModule.h"
#include "engine/Handle.h"
#include "engine/audio/AudioListener.h"

#include <vector>

namespace engine {

class AudioSource;

class AudioSystem : public EngineModule {
public:
    explicit AudioSystem(Engine& engine) : EngineModule(engine, ModuleOrder::Audio) {}

    AudioListener listener;

    void AfterUpdate() override;

    // The enabled sources, in the order they were enabled (what the mixer reads).
    [[nodiscard]] std::vector<AudioSource*> Sources() const;

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(const AudioSource& source);

    std::vector<Handle<AudioSource>> sources;
};

} // namespace engine
