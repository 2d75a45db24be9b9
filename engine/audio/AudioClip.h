#pragma once
// A sound as plain data. The engine never holds samples: the front end synthesizes the
// sound named by `id`; the engine only needs its length to know when playback ends.

#include <string>

namespace engine {

struct AudioClip {
    std::string id;      // what the front end synthesizes, e.g. "sfx_click"
    float length = 0.0f; // seconds at pitch 1

    [[nodiscard]] bool operator==(const AudioClip&) const = default;
};

} // namespace engine
