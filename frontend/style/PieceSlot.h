#pragma once
// The outfit slots as the renderer knows them from object names.

#include <array>
#include <optional>
#include <string_view>

namespace frontend {

enum class PieceSlot { Head, Clothes, Bottoms, Feet, Accessories };

inline constexpr std::array<PieceSlot, 5> allPieceSlots{
    PieceSlot::Head, PieceSlot::Clothes, PieceSlot::Bottoms, PieceSlot::Feet, PieceSlot::Accessories};

[[nodiscard]] std::string_view PieceSlotName(PieceSlot slot);
// The slot a name token stands for (case-insensitive; "Accessory", "Shoes" and "Hat" too).
[[nodiscard]] std::optional<PieceSlot> PieceSlotFromToken(std::string_view token);

} // namespace frontend
