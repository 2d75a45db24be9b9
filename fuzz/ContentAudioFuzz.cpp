// The sound table (content/audio/sounds.json): any text is read or refused with a ContentError.

#include "audio/SoundTable.h"
#include "engine/JsonField.h"
#include "fuzz/support/FuzzContentDir.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzzing::FuzzContentDir::Get(); // silences the logs
    try {
        (void)SoundTable::Parse(std::string(reinterpret_cast<const char*>(data), size), "sounds.json");
    } catch (const engine::ContentError&) {
    }
    return 0;
}
