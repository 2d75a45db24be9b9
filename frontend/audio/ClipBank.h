#pragma once
// The synthesized clips by id. The sound table's clips are made at start-up; a clip the
// table did not list is made the first time it is asked for.

#include "engine/audio/AudioClip.h"
#include "frontend/audio/SynthClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace frontend {

class ClipBank {
public:
    void Prepare(const std::vector<engine::AudioClip>& clips);
    [[nodiscard]] std::shared_ptr<const SynthClip> Get(const engine::AudioClip& clip);
    [[nodiscard]] std::size_t Count() const { return clips.size(); }
    [[nodiscard]] std::size_t SampleCount() const;

private:
    std::map<std::string, std::shared_ptr<const SynthClip>, std::less<>> clips;
};

} // namespace frontend
