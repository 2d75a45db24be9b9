/*
 * Translates between outfit slots and the words that name them: a switch gives each slot its main
 * word, and a table maps those words and their synonyms back, so a name made by PieceSlotName
 * parses back to the same slot.
 */
#include "frontend/style/PieceSlot.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace frontend {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    // The size check has to come first, because this form of std::equal reads as many characters
    // from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string_view PieceSlotName(PieceSlot slot) {
    switch (slot) {
    case PieceSlot::Head:
        return "Head";
    case PieceSlot::Clothes:
        return "Clothes";
    case PieceSlot::Bottoms:
        return "Bottoms";
    case PieceSlot::Feet:
        return "Feet";
    case PieceSlot::Accessories:
        return "Accessories";
    }
    return "Head";
}

// The whole token must match: "hat" gives Head, while "hats" or an empty token gives nullopt.
std::optional<PieceSlot> PieceSlotFromToken(std::string_view token) {
    static constexpr std::pair<std::string_view, PieceSlot> words[] = {
        {"Head", PieceSlot::Head},
        {"Hat", PieceSlot::Head},
        {"Clothes", PieceSlot::Clothes},
        {"Top", PieceSlot::Clothes},
        {"Bottoms", PieceSlot::Bottoms},
        {"Bottom", PieceSlot::Bottoms},
        {"Feet", PieceSlot::Feet},
        {"Shoes", PieceSlot::Feet},
        {"Accessories", PieceSlot::Accessories},
        {"Accessory", PieceSlot::Accessories},
    };
    for (const auto& [word, slot] : words) {
        if (SameLetters(word, token)) {
            return slot;
        }
    }
    return std::nullopt;
}

} // namespace frontend
