#pragma once
// The table of layer names: index 0 is "Default", each new name takes the lowest free index.

#include "engine/physics/LayerMask.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::physics {

class LayerNames {
public:
    static constexpr std::string_view defaultName = "Default";

    LayerNames();

    // The index of `name`, registering it if new. -1 for an empty name or when all 32 are taken.
    int Register(std::string_view name);
    // Frees an index (except Default's) so a later Register can take it again.
    bool Unregister(std::string_view name);

    // -1 for a name never registered.
    [[nodiscard]] int IndexOf(std::string_view name) const;
    // Empty for an unused or invalid index.
    [[nodiscard]] std::string_view NameOf(int index) const;
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, LayerMask::layerCount> names;
};

} // namespace engine::physics
