#pragma once
// Reads the sound table (content/audio/sounds.json) into AudioManager records:
//
//     {"version": 1,
//      "entries": [{"clipType": "ButtonClick", "volume": 0.8, "loop": false, "draw": "sequential",
//                   "clips": [{"id": "sfx_click", "length": 0.12}]}, ...]}
//
// `volume` (0..1, default 1), `loop` (default false) and `draw` ("sequential" or "random",
// default "sequential") may be left out. Bad data throws an engine::ContentError naming the
// file and the field.

#include "audio/AudioData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class JsonField;
}

class SoundTable {
public:
    // Where the table lives below the content directory.
    static constexpr const char* relativePath = "audio/sounds.json";

    [[nodiscard]] static std::vector<AudioData> Load(const std::filesystem::path& file);
    [[nodiscard]] static std::vector<AudioData> Parse(const std::string& text, const std::string& fileName);

private:
    [[nodiscard]] static std::vector<AudioData> Read(const engine::JsonField& root);
    [[nodiscard]] static AudioData ReadEntry(const engine::JsonField& entry);
    [[nodiscard]] static ClipType ReadClipType(const engine::JsonField& field);
    [[nodiscard]] static bool ReadRandomDraw(const engine::JsonField& entry);
    [[nodiscard]] static std::vector<engine::AudioClip> ReadClips(const engine::JsonField& field);
};
