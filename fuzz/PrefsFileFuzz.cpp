// The preferences file as found on disk: any text either decodes into entries that write back
// and read again to the same entries, or is refused with a reason.

#include "engine/PrefsStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PrefsStore::Entries entries;
    if (engine::PrefsStore::Decode(text, entries)) {
        return 0;
    }
    const std::string written = engine::PrefsStore::Encode(entries);
    engine::PrefsStore::Entries again;
    if (engine::PrefsStore::Decode(written, again) || engine::PrefsStore::Encode(again) != written) {
        std::abort(); // what the store writes it must read back unchanged
    }
    return 0;
}
