/*
 * Splits a piece's name into words and reads a slot from one end and a theme from the rest. The
 * clone suffix goes first, since it would otherwise cling to the last word and hide the slot.
 * Words and StripCloneSuffix return views into the caller's text, which must outlive them, while
 * the finished key owns its theme.
 */
#include "frontend/style/PieceKey.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace frontend {
namespace {

constexpr std::string_view separators = "_/-.: ";
constexpr std::array<std::string_view, 6> fillerWords{"Dress", "Piece", "Outfit", "Item", "Theme", "Prop"};

std::vector<std::string_view> Words(std::string_view name) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= name.size()) {
        // At the end of the text the search gives npos, which is cut to the size so the last word
        // is kept. Doubled separators give empty stretches, which are dropped.
        const std::size_t end = std::min(name.find_first_of(separators, start), name.size());
        if (end > start) {
            words.push_back(name.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

bool IsFiller(std::string_view word) {
    for (const std::string_view filler : fillerWords) {
        if (word.size() == filler.size() &&
            std::equal(word.begin(), word.end(), filler.begin(), [](char a, char b) {
                // The casts matter because tolower is undefined for negative char values.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string_view StripCloneSuffix(std::string_view name) {
    constexpr std::string_view clone = "(Clone)";
    // Trailing spaces go first, or the suffix test would miss "Hat (Clone) ".
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    if (name.ends_with(clone)) {
        name.remove_suffix(clone.size());
    }
    while (!name.empty() && (name.back() == ' ' || name.front() == ' ')) {
        name.back() == ' ' ? name.remove_suffix(1) : name.remove_prefix(1);
    }
    return name;
}

std::optional<PieceKey> ParsePieceKey(std::string_view name) {
    const std::vector<std::string_view> words = Words(StripCloneSuffix(name));
    // One word cannot hold both theme and slot; this also protects back() and front() below.
    if (words.size() < 2) {
        return std::nullopt;
    }
    // The slot is the first or the last word; the theme is what remains, joined by '_'
    // (so "VIP_13" survives).
    std::optional<PieceSlot> slot = PieceSlotFromToken(words.back());
    std::size_t first = 0;
    std::size_t last = words.size() - 1;
    // The last word has priority. The range is half-open: "Dress_Police_Feet" scans words 0 and 1,
    // drops "Dress" and yields "Police".
    if (!slot) {
        slot = PieceSlotFromToken(words.front());
        first = 1;
        last = words.size();
    }
    if (!slot) {
        return std::nullopt;
    }
    PieceKey key{"", *slot};
    for (std::size_t i = first; i < last; ++i) {
        if (IsFiller(words[i])) {
            continue;
        }
        if (!key.theme.empty()) {
            key.theme += '_';
        }
        key.theme += words[i];
    }
    // A name such as "Dress_Head" has only filler beside its slot and gives no key.
    if (key.theme.empty()) {
        return std::nullopt;
    }
    return key;
}

} // namespace frontend
