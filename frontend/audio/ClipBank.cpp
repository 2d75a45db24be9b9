/*
 * Caches synthesized clips so each id is synthesized once; Prepare merely calls Get ahead of time.
 */
#include "frontend/audio/ClipBank.h"

#include "frontend/audio/ClipSynth.h"

namespace frontend {

void ClipBank::Prepare(const std::vector<engine::AudioClip>& list) {
    for (const engine::AudioClip& clip : list) {
        (void)Get(clip);
    }
}

std::shared_ptr<const SynthClip> ClipBank::Get(const engine::AudioClip& clip) {
    auto found = clips.find(clip.id);
    // Only the id decides: a clip with a known id gets the first one's samples, even if its length
    // differs.
    if (found == clips.end()) {
        found = clips.emplace(clip.id, std::make_shared<const SynthClip>(ClipSynth::Synthesize(clip))).first;
    }
    return found->second;
}

std::size_t ClipBank::SampleCount() const {
    std::size_t count = 0;
    for (const auto& [id, clip] : clips) {
        count += clip->samples.size();
    }
    return count;
}

} // namespace frontend
