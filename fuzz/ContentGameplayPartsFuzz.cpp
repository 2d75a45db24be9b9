// Content files of the round's arena physics, movement, HUD, podium, road and bonus stations: the first byte
// of an input picks the file, the rest replaces it in a copy of the content, and the scene that reads it is
// built and played for a few frames. Bad content must end in a ContentError, never in a crash.

#include "fuzz/support/FuzzContentDir.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr fuzzing::ContentFile files[] = {
    {"gameplay/arena_physics.json", "Gameplay"}, {"gameplay/player_movement.json", "Gameplay"},
    {"gameplay/hud.json", "Gameplay"},           {"gameplay/podium.json", "Gameplay"},
    {"gameplay/road.json", "Gameplay"},          {"gameplay/bonus_stations.json", "Gameplay"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::PlayContentInput(data, size, files);
    return 0;
}
