/*
 * Gives every theme name a look: a palette plus one shape per slot. For tries three sources in
 * order: the hand-drawn table, the numbered VIP rule, and a look computed from the name's hash,
 * which accepts anything. All three depend only on the name, so a theme looks the same each time
 * it is asked for. Canonical is the one step that ignores case; For and IsHandDrawn compare
 * exactly, so a name of uncertain case has to pass through Canonical first.
 */
#include "frontend/style/ThemeLooks.h"

#include "frontend/style/NameHash.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace frontend {
namespace {

struct NamedLook {
    std::string_view theme;
    ThemeLook look;
};

using H = HeadStyle;
using C = ClothesStyle;
using B = BottomsStyle;
using F = FeetStyle;
using A = AccessoryStyle;

// Shared by the table rows below; gold is also the secondary colour of even VIP numbers.
constexpr glm::vec3 white{0.95f, 0.95f, 0.93f};
constexpr glm::vec3 black{0.1f, 0.1f, 0.12f};
constexpr glm::vec3 gold{0.95f, 0.76f, 0.22f};

// Each row holds the theme name, its primary, secondary and accent colours, then the head,
// clothes, bottoms, feet and accessory shapes. The array size must equal the number of rows: a
// smaller size does not compile, and a larger one leaves blank rows whose empty name would match
// an empty theme.
const std::array<NamedLook, 28> handDrawn{{
    {"SquidGame",
     {{{0.08f, 0.45f, 0.36f}, {0.93f, 0.3f, 0.52f}, white},
      H::Helmet,
      C::Tracksuit,
      B::Trousers,
      F::Sneakers,
      A::Medal}},
    {"Police", {{{0.12f, 0.18f, 0.42f}, black, gold}, H::Cap, C::Uniform, B::Trousers, F::Boots, A::Tie}},
    {"Street",
     {{{0.55f, 0.25f, 0.78f}, {0.45f, 0.45f, 0.5f}, {0.6f, 0.95f, 0.2f}},
      H::Beanie,
      C::Hoodie,
      B::WideTrousers,
      F::Sneakers,
      A::Headphones}},
    {"Artist",
     {{{0.82f, 0.2f, 0.2f}, {0.96f, 0.9f, 0.76f}, {0.2f, 0.4f, 0.85f}},
      H::Beret,
      C::Vest,
      B::Trousers,
      F::Loafers,
      A::Scarf}},
    {"BasketBall",
     {{{0.96f, 0.5f, 0.1f}, white, black}, H::Headband, C::Jersey, B::Shorts, F::Sneakers, A::Medal}},
    {"Stewardess",
     {{{0.15f, 0.3f, 0.62f}, white, {0.85f, 0.15f, 0.2f}},
      H::PillboxHat,
      C::Uniform,
      B::Skirt,
      F::Heels,
      A::Scarf}},
    {"Royal", {{{0.45f, 0.1f, 0.56f}, gold, white}, H::Crown, C::Cape, B::Gown, F::Heels, A::Necklace}},
    {"AmusementPark",
     {{{1.0f, 0.82f, 0.1f}, {0.9f, 0.15f, 0.2f}, {0.3f, 0.7f, 1.0f}},
      H::Ears,
      C::Tee,
      B::Shorts,
      F::Sneakers,
      A::Balloon}},
    {"Beach",
     {{{0.1f, 0.75f, 0.8f}, {1.0f, 0.5f, 0.4f}, {1.0f, 0.9f, 0.3f}},
      H::StrawHat,
      C::Vest,
      B::Shorts,
      F::Sandals,
      A::Glasses}},
    {"Thailand",
     {{{0.85f, 0.62f, 0.1f}, {0.62f, 0.08f, 0.14f}, {0.2f, 0.6f, 0.3f}},
      H::ConicalHat,
      C::Kimono,
      B::WideTrousers,
      F::Sandals,
      A::Lei}},
    {"Locomotive",
     {{{0.25f, 0.35f, 0.62f}, white, {0.85f, 0.2f, 0.15f}},
      H::Cap,
      C::Vest,
      B::Overalls,
      F::Boots,
      A::Scarf}},
    {"Punk",
     {{black, {0.82f, 0.1f, 0.15f}, {0.78f, 0.8f, 0.85f}},
      H::Mohawk,
      C::Jacket,
      B::Trousers,
      F::Boots,
      A::Necklace}},
    {"Bosozoku",
     {{{0.92f, 0.92f, 0.96f}, {0.42f, 0.15f, 0.6f}, gold},
      H::Headband,
      C::Coat,
      B::WideTrousers,
      F::Boots,
      A::Glasses}},
    {"Fashion", {{{0.95f, 0.35f, 0.62f}, black, gold}, H::StrawHat, C::Dress, B::Skirt, F::Heels, A::Bag}},
    {"Teacher",
     {{{0.42f, 0.55f, 0.38f}, {0.9f, 0.86f, 0.78f}, {0.45f, 0.3f, 0.2f}},
      H::Bun,
      C::Vest,
      B::Skirt,
      F::Loafers,
      A::Glasses}},
    {"Exotic",
     {{{0.95f, 0.3f, 0.1f}, {0.15f, 0.7f, 0.45f}, {1.0f, 0.85f, 0.2f}},
      H::Feathers,
      C::Dress,
      B::Skirt,
      F::Sandals,
      A::Lei}},
    {"Worker",
     {{{1.0f, 0.55f, 0.05f}, {0.3f, 0.35f, 0.45f}, {0.85f, 0.95f, 0.2f}},
      H::HardHat,
      C::Vest,
      B::Overalls,
      F::Boots,
      A::Bag}},
    {"Pilgrimage",
     {{{0.55f, 0.42f, 0.3f}, {0.85f, 0.8f, 0.68f}, {0.3f, 0.22f, 0.15f}},
      H::Hood,
      C::Cape,
      B::Gown,
      F::Sandals,
      A::Necklace}},
    {"Student",
     {{{0.12f, 0.2f, 0.35f}, {0.75f, 0.15f, 0.2f}, white},
      H::GradCap,
      C::Jacket,
      B::Skirt,
      F::Loafers,
      A::Tie}},
    {"Wedding",
     {{white, {0.98f, 0.9f, 0.9f}, {0.85f, 0.85f, 0.92f}},
      H::Veil,
      C::Dress,
      B::Gown,
      F::Heels,
      A::Necklace}},
    {"FemaleWarrior",
     {{{0.6f, 0.62f, 0.68f}, {0.55f, 0.15f, 0.12f}, gold},
      H::HornHelmet,
      C::Armor,
      B::Skirt,
      F::Boots,
      A::Shield}},
    {"Business",
     {{{0.22f, 0.24f, 0.3f}, white, {0.7f, 0.1f, 0.15f}},
      H::Fedora,
      C::Jacket,
      B::Trousers,
      F::Loafers,
      A::Tie}},
    {"Winter",
     {{{0.2f, 0.55f, 0.85f}, white, {0.85f, 0.2f, 0.25f}},
      H::Beanie,
      C::Coat,
      B::Trousers,
      F::Boots,
      A::Scarf}},
    {"Casual",
     {{{0.3f, 0.6f, 0.35f}, {0.3f, 0.4f, 0.65f}, {0.95f, 0.85f, 0.6f}},
      H::Cap,
      C::Tee,
      B::Trousers,
      F::Sneakers,
      A::Bag}},
    {"Country",
     {{{0.6f, 0.38f, 0.18f}, {0.75f, 0.2f, 0.2f}, {0.3f, 0.4f, 0.7f}},
      H::CowboyHat,
      C::Vest,
      B::Trousers,
      F::Boots,
      A::Scarf}},
    {"Band", {{{0.75f, 0.08f, 0.12f}, gold, white}, H::Shako, C::Uniform, B::Trousers, F::Boots, A::BowTie}},
    {"Rain",
     {{{1.0f, 0.85f, 0.1f}, {0.2f, 0.35f, 0.6f}, {0.85f, 0.15f, 0.15f}},
      H::StrawHat,
      C::Coat,
      B::Trousers,
      F::Boots,
      A::Umbrella}},
    {"Halloween",
     {{{0.32f, 0.12f, 0.45f}, {1.0f, 0.5f, 0.05f}, black},
      H::WitchHat,
      C::Cape,
      B::Gown,
      F::Boots,
      A::Lantern}},
}};

// Relies on count being the last enumerator and on the others running from 0 without gaps, so the
// remainder is always a real style. Adding a style changes the remainder, and with it the shapes
// that VIP and hashed themes get.
template <class Style> Style Pick(std::uint32_t value) {
    return static_cast<Style>(value % static_cast<std::uint32_t>(Style::count));
}

// Numbered VIP themes: luxurious, each number its own hue and its own combination of shapes.
ThemeLook VipLook(int number) {
    // Each number moves the hue 0.618 of the way round the colour circle, which keeps neighbours
    // well apart: 1 gives about 0.728, 2 gives 0.346 and 3 gives 0.964.
    const float hue = std::fmod(0.11f + static_cast<float>(number) * 0.618034f, 1.0f);
    ThemeLook look;
    // The accent sits opposite the primary on the circle; hue + 0.5 may pass 1, which HueColor
    // wraps.
    look.palette = {ThemeLooks::HueColor(hue, 0.7f, 0.85f),
                    number % 2 == 0 ? gold : glm::vec3{0.82f, 0.84f, 0.9f},
                    ThemeLooks::HueColor(hue + 0.5f, 0.5f, 0.95f)};
    // Unsigned, so the products below wrap harmlessly and the remainder in Pick cannot be
    // negative, even for "VIP_-1".
    const auto n = static_cast<std::uint32_t>(number);
    // No multiplier shares a factor with its style count, so each slot runs through all its shapes
    // before repeating one. Number 1 gives head 9 (Beret), clothes 6 (Cape), bottoms 4 (Overalls),
    // feet 3 (Sandals) and accessory 5 (Medal).
    look.head = Pick<HeadStyle>(n * 7u + 2u);
    look.clothes = Pick<ClothesStyle>(n * 5u + 1u);
    look.bottoms = Pick<BottomsStyle>(n * 1u + 3u);
    look.feet = Pick<FeetStyle>(n * 3u);
    look.accessory = Pick<AccessoryStyle>(n * 4u + 1u);
    return look;
}

ThemeLook HashedLook(std::string_view theme) {
    const std::uint32_t hash = NameHash(theme);
    ThemeLook look;
    // The remainder is at most 996, so the hue stays below 1.
    const float hue = static_cast<float>(hash % 997u) / 997.0f;
    look.palette = {ThemeLooks::HueColor(hue, 0.65f, 0.85f), ThemeLooks::HueColor(hue + 0.33f, 0.35f, 0.9f),
                    ThemeLooks::HueColor(hue + 0.6f, 0.7f, 0.7f)};
    // Each slot drops a different number of low bits from the hash, so the five picks do not all
    // follow from the same value. The last shift still leaves 8 bits, enough to reach every
    // accessory.
    look.head = Pick<HeadStyle>(hash >> 3);
    look.clothes = Pick<ClothesStyle>(hash >> 9);
    look.bottoms = Pick<BottomsStyle>(hash >> 14);
    look.feet = Pick<FeetStyle>(hash >> 19);
    look.accessory = Pick<AccessoryStyle>(hash >> 24);
    return look;
}

// The prefix must be in capitals and the rest must be one whole int. "VIP_12" gives 12 and
// "VIP_07" gives 7, while "VIP_", "VIP_3b" and a number too large for int give nullopt, which
// sends the theme on to HashedLook.
std::optional<int> VipNumber(std::string_view theme) {
    constexpr std::string_view prefix = "VIP_";
    if (!theme.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const auto digits = theme.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

// A known theme comes back in the table's spelling, so "police" becomes "Police". Any other name
// is returned as the caller's own view, unchanged in case and valid only as long as the caller's
// text.
std::string_view ThemeLooks::Canonical(std::string_view theme) {
    const auto sameLetters = [theme](std::string_view known) {
        return std::ranges::equal(known, theme, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const NamedLook& named : handDrawn) {
        if (sameLetters(named.theme)) {
            return named.theme;
        }
    }
    return theme;
}

// The match is exact: "police" would miss its row here and get a hashed look instead.
ThemeLook ThemeLooks::For(std::string_view theme) {
    for (const NamedLook& named : handDrawn) {
        if (named.theme == theme) {
            return named.look;
        }
    }
    if (const auto number = VipNumber(theme)) {
        return VipLook(*number);
    }
    return HashedLook(theme);
}

bool ThemeLooks::IsHandDrawn(std::string_view theme) {
    for (const NamedLook& named : handDrawn) {
        if (named.theme == theme) {
            return true;
        }
    }
    return false;
}

// Converts hue, saturation and value to RGB. Hue is in turns and any value wraps, negative ones
// included; saturation and value are expected in 0 to 1.
glm::vec3 ThemeLooks::HueColor(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    const auto channel = [&](float offset) {
        const float k = std::fmod(offset + h, 6.0f);
        // The clamped term is 0 where the channel is at full value and 1 where it is lowest. For
        // hue 0, red has k = 5 and keeps value, while green (k = 3) and blue (k = 1) drop to value
        // * (1 - saturation), which makes red.
        return value - value * saturation * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

} // namespace frontend
