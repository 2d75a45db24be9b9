#pragma once
// The system language name the game asks the device for ("English", "German", ...).
//
// Contract
//   Implemented:
//     Name(host)   the config's `language` when given; else headless "English", and in the
//                  window the name of the locale's language (LC_ALL, LC_MESSAGES, LANG in that
//                  order; "en_GB.UTF-8" gives "English"). An unknown or absent language gives
//                  "Unknown".

#include "sdk/ConfigRule.h"

#include <string>
#include <string_view>

namespace sdk {

class StandInHost;

class SystemLanguage {
public:
    SystemLanguage() = delete;

    [[nodiscard]] static std::string Name(const StandInHost& host);
    // "de_DE.UTF-8" gives "German"; "C", "POSIX" and codes it does not know give "Unknown".
    [[nodiscard]] static std::string FromLocale(std::string_view locale);
    // The locale the environment names for messages.
    [[nodiscard]] static std::string EnvironmentLocale();

    [[nodiscard]] static ConfigKey ConfigSection();
};

} // namespace sdk
