// The remote ad settings as the config service or the stored copy hands them over: any text is
// either refused or read into settings whose JSON form reads back to the same settings.

#include "monetization/ads/AdsRemoteSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto settings = AdsRemoteSettings::FromJson(text);
    if (!settings) {
        return 0;
    }
    const std::string written = settings->ToJson();
    const auto again = AdsRemoteSettings::FromJson(written);
    if (!again || again->ToJson() != written) {
        std::abort(); // the stored copy must read back unchanged
    }
    return 0;
}
