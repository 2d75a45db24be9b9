#pragma once
// Synthesizes a clip of the sound table from its id, exactly as long as the table says (so
// the engine's idea of when it ends holds). The id picks the recipe:
//   "music..."                 a loop of bars (bass, chords, arpeggio, drums) that wraps seamlessly
//   "...clap...cheer..."       applause with cheering;  "...clap..."  applause
//   "...click..."              a short button click;    "...tick..." / "...scroll..."  a wheel tick
//   "...shutter..." / "...camera..."  a camera shutter; "...star..." / "...rating..."  a chime
// Anything else gets a short blip pitched by its id. Each id sounds the same on every run.

#include "engine/audio/AudioClip.h"
#include "frontend/audio/SynthClip.h"

namespace frontend {

class ClipSynth {
public:
    static constexpr int effectRate = 44100;
    static constexpr int musicRate = 22050;

    [[nodiscard]] static SynthClip Synthesize(const engine::AudioClip& clip);
};

} // namespace frontend
