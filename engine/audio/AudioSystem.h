#pragma once
// The engine's audio module: keeps the listener switches and advances every enabled
// AudioSource once per frame, after the per-frame updates. Sources play in real time (time
// scale does not slow them); a paused listener holds them all. The pause is counted per
// holder (a full-screen ad, the window away, a pause panel), so the sound resumes only when no
// holder is left:
//
//     engine.Module<AudioSystem>().HoldPause("focus");   ...   ReleasePause("focus");

#include "engine/EngineModule.h"
#include "engine/Handle.h"
#include "engine/audio/AudioListener.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem : public EngineModule {
public:
    explicit AudioSystem(Engine& engine) : EngineModule(engine, ModuleOrder::Audio) {}

    AudioListener listener;

    void AfterUpdate() override;

    // Counted per holder; listener.pause is true while any holder holds it. Main thread only.
    void HoldPause(std::string_view holder);
    void ReleasePause(std::string_view holder);
    [[nodiscard]] bool IsPauseHeld() const { return !pauseHolds.empty(); }

    // The enabled sources, in the order they were enabled (what the mixer reads).
    [[nodiscard]] std::vector<AudioSource*> Sources() const;

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(const AudioSource& source);

    std::vector<Handle<AudioSource>> sources;
    std::map<std::string, int, std::less<>> pauseHolds;
};

} // namespace engine
