// Content files of the round's scene, themes, opponents, characters, UI and holders: the first byte of an
// input picks the file, the rest replaces it in a copy of the content, and the scene that reads it is built
// and played for a few frames. Bad content must end in a ContentError, never in a crash.

#include "fuzz/support/FuzzContentDir.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr fuzzing::ContentFile files[] = {
    {"gameplay/scene.json", "Gameplay"},     {"gameplay/themes.json", "Gameplay"},
    {"gameplay/opponents.json", "Gameplay"}, {"gameplay/characters.json", "Gameplay"},
    {"gameplay/ui.json", "Gameplay"},        {"gameplay/holders.json", "Gameplay"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::PlayContentInput(data, size, files);
    return 0;
}
