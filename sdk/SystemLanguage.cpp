/*
 * Works out the language name the game is told the device uses. A configured name, or any headless
 * run, takes the config's value; otherwise the environment's locale text is cut down to its
 * language code and looked up in a fixed table. Nothing is cached, so each call to Name reads its
 * sources again.
 */
#include "sdk/SystemLanguage.h"

#include "sdk/StandInHost.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace sdk {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 40> languages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},  {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"}, {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"}, {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},   {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},  {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
}};

} // namespace

ConfigKey SystemLanguage::ConfigSection() {
    // The default "English" is what Name returns for a headless run that sets no language.
    return {"language", ConfigRule::Text(), "English",
            "the system language name; without it the window reads the locale, headless \"English\""};
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // Without a separator find_first_of gives npos and substr keeps the whole text, so "de" works
    // like "de_DE.UTF-8".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    // Chinese is not in the table because its name depends on the region: "zh_TW.UTF-8" gives
    // "ChineseTraditional", "zh_CN" gives "ChineseSimplified".
    if (code == "zh") {
        const bool traditional =
            locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [known, name] : languages) {
        if (code == known) {
            return std::string(name);
        }
    }
    return "Unknown";
}

std::string SystemLanguage::EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, so the next one is tried.
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "";
}

std::string SystemLanguage::Name(const StandInHost& host) {
    if (host.Config().IsSet("language") || host.Mode() == StandInMode::Headless) {
        return host.Config().Value("language").get<std::string>();
    }
    return FromLocale(EnvironmentLocale());
}

} // namespace sdk
