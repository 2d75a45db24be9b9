#pragma once
// The scratch space of a fuzz target: a copy of the game's content and an empty data folder, made
// once per process (under the temp folder, removed at exit), with the logs silenced so a run
// spends its time in the parsers.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace fuzzing {

class FuzzContentDir {
public:
    [[nodiscard]] static FuzzContentDir& Get();

    [[nodiscard]] const std::filesystem::path& ContentDir() const { return content; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return data; }

    // Replaces the content file at `relative` by `bytes` until Restore puts the shipped one back.
    void Put(const std::string& relative, std::string_view bytes) const;
    void Restore(const std::string& relative) const;
    // Empties the data folder, so each input starts as a fresh install.
    void ClearData() const;

    // Starts an engine on the content copy, loads the scene and plays `frames` frames. Bad content
    // is expected to end in a ContentError, which is caught; anything else escapes to the fuzzer.
    void PlayScene(const std::string& scene, int frames) const;

    FuzzContentDir(const FuzzContentDir&) = delete;
    FuzzContentDir& operator=(const FuzzContentDir&) = delete;
    ~FuzzContentDir();

private:
    FuzzContentDir();

    std::filesystem::path root;
    std::filesystem::path content;
    std::filesystem::path data;
};

// The first byte of an input picks one of `count` files; the rest is that file's text.
struct SelectedInput {
    std::size_t index;
    std::string_view text;
};
[[nodiscard]] SelectedInput Select(const unsigned char* data, std::size_t size, std::size_t count);

// A content file and the scene that reads it.
struct ContentFile {
    const char* relative;
    const char* scene;
};

// One input of a content target: the first byte picks one of `files`, the rest replaces it in the
// content copy, its scene is built and played for a few frames, then the shipped file and an
// empty data folder are put back.
void PlayContentInput(const unsigned char* data, std::size_t size, std::span<const ContentFile> files);

} // namespace fuzzing
