/*
 * Helpers for stored data: they form storage keys, turn text into something readable on one line,
 * and keep a copy of a stored text aside. Only KeepAside writes anything; the others just return
 * new strings.
 */
#include "game/shell/DataBase.h"

#include "engine/io/Files.h"

#include <cstdio>

namespace DataManagementX::detail {

// Only the first placeholder is replaced: "save_{0}" with "Face" gives "save_Face". A pattern
// without one comes back unchanged.
std::string FormatKey(std::string_view pattern, std::string_view typeName) {
    constexpr std::string_view placeholder = "{0}";
    std::string key(pattern);
    if (const auto at = key.find(placeholder); at != std::string::npos) {
        key.replace(at, placeholder.size(), typeName);
    }
    return key;
}

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        case '\t':
            line += "\\t";
            break;
        default:
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative,
            // count as below 0x20 and be escaped.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
                line += escaped;
            } else {
                line += c;
            }
        }
    }
    return line;
}

std::string JoinNotes(const std::vector<std::string>& notes) {
    std::string joined;
    for (const std::string& note : notes) {
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += note;
    }
    return joined;
}

std::string Excerpt(std::string_view text) {
    constexpr std::size_t shown = 300;
    if (text.size() <= shown) {
        return OneLine(text);
    }
    // The cut is made before escaping, so the limit counts stored bytes and the printed excerpt
    // can be longer than 300 characters.
    return OneLine(text.substr(0, shown)) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

std::string KeepAside(engine::PrefsStore& prefs, const std::string& key, const std::string& text) {
    std::string error;
    const std::filesystem::path file = prefs.File().parent_path() / key;
    if (const auto kept = engine::io::WriteAside(file, ".damaged", text, error)) {
        return "the stored text kept as " + engine::io::Quoted(*kept);
    }
    // Reached only when the file could not be written. The loop takes the first free key,
    // "k.damaged", then "k.damaged.1", "k.damaged.2" and so on for a key "k", so copies kept
    // earlier are not overwritten.
    for (int copy = 0;; ++copy) {
        const std::string sibling = key + ".damaged" + (copy == 0 ? "" : "." + std::to_string(copy));
        if (!prefs.HasKey(sibling)) {
            prefs.SetString(sibling, text);
            return "the stored text kept under the key \"" + sibling + "\" (" + error + ")";
        }
    }
}

} // namespace DataManagementX::detail
