// Content files of the splash, main menu and ads test scenes, the ads set-up and the panel templates: the
// first byte of an input picks the file, the rest replaces it in a copy of the content, and the scene that
// reads it is built and played for a few frames. Bad content must end in a ContentError, never in a crash.

#include "fuzz/support/FuzzContentDir.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr fuzzing::ContentFile files[] = {
    {"shell/splash.json", "Splash"},
    {"shell/mainmenu.json", "MainMenu"},
    {"shell/ads.json", "Splash"},
    {"shell/testads.json", "TestAds"},
    {"shell/panels.json", "Splash"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::PlayContentInput(data, size, files);
    return 0;
}
