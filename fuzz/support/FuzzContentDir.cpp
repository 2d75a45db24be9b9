/*
 * Keeps a scratch copy of the content tree and a data folder for the whole process, and plays
 * scenes against them. PlayContentInput drives one input: Select splits it, Put overwrites one
 * copied file, PlayScene runs a new engine over the copy, then Restore and ClearData undo the
 * changes. That order matters, because the next input uses the same folders and must find them as
 * this one did.
 */
#include "fuzz/support/FuzzContentDir.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/Log.h"
#include "game/GameScenes.h"
#include "game/shell/GameData.h"
#include "oa/BuildPaths.h"

#include <fstream>
#include <unistd.h>

namespace fuzzing {

namespace fs = std::filesystem;

FuzzContentDir& FuzzContentDir::Get() {
    static FuzzContentDir workspace;
    return workspace;
}

FuzzContentDir::FuzzContentDir()
    : root(fs::temp_directory_path() / ("oa-fuzz-" + std::to_string(::getpid()))), content(root / "content"),
      data(root / "data") {
    // The folder name holds only the process id, so an earlier process with the same id may have
    // left files here, and the copy below fails on files that already exist.
    fs::remove_all(root);
    // Creating the data folder also creates root, which the copy needs as its parent.
    fs::create_directories(data);
    fs::copy(OA_CONTENT_DIR, content, fs::copy_options::recursive);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

FuzzContentDir::~FuzzContentDir() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void FuzzContentDir::Put(const std::string& relative, std::string_view bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a scene reads the file.
    std::ofstream(content / relative, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FuzzContentDir::Restore(const std::string& relative) const {
    fs::copy_file(fs::path(OA_CONTENT_DIR) / relative, content / relative,
                  fs::copy_options::overwrite_existing);
}

void FuzzContentDir::ClearData() const {
    for (const auto& entry : fs::directory_iterator(data)) {
        fs::remove_all(entry.path());
    }
}

void FuzzContentDir::PlayScene(const std::string& scene, int frames) const {
    GameData::Unload(); // each input plays as a fresh install
    try {
        engine::Engine engine({data, 1, content});
        RegisterGameScenes(engine);
        engine.Scenes().LoadScene(scene);
        for (int frame = 0; frame < frames; ++frame) {
            engine.Step(1.0f / 60.0f);
        }
    } catch (const engine::ContentError&) {
        // Refused content: the expected answer to a bad file.
    }
}

SelectedInput Select(const unsigned char* bytes, std::size_t size, std::size_t count) {
    if (size == 0) {
        return {0, {}};
    }
    // With 3 files, a first byte of 7 picks index 1. The count must not be zero, and the text is a
    // view into the caller's bytes, valid only as long as they are.
    return {static_cast<std::size_t>(bytes[0]) % count,
            std::string_view(reinterpret_cast<const char*>(bytes) + 1, size - 1)};
}

void PlayContentInput(const unsigned char* data, std::size_t size, std::span<const ContentFile> files) {
    const FuzzContentDir& workspace = FuzzContentDir::Get();
    const auto [index, text] = Select(data, size, files.size());
    workspace.Put(files[index].relative, text);
    workspace.PlayScene(files[index].scene, 3);
    workspace.Restore(files[index].relative);
    workspace.ClearData();
}

} // namespace fuzzing
