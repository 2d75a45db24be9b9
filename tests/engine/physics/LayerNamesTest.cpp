/*
 * Checks the table that maps layer names to indices and the bit mask built from those indices.
 * Register hands out an index, MaskOf turns names into bits, and Contains reads them back. Refused
 * names give -1 and indices outside the table give an empty name.
 */
#include "engine/physics/LayerNames.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::physics {
namespace {

TEST(LayerNamesTest, DefaultIsLayerZeroAndNewNamesTakeTheNextFreeIndex) {
    LayerNames layers;
    EXPECT_EQ(layers.IndexOf("Default"), 0);
    EXPECT_EQ(layers.Register("Walls"), 1);
    EXPECT_EQ(layers.Register("Player"), 2);
    // Registering a known name again returns its old index and takes no new slot.
    EXPECT_EQ(layers.Register("Walls"), 1);
    EXPECT_EQ(layers.NameOf(2), "Player");
    EXPECT_EQ(layers.IndexOf("Water"), -1);
    EXPECT_EQ(layers.IndexOf(""), -1);
    EXPECT_EQ(layers.Register(""), -1);

    EXPECT_TRUE(layers.Unregister("Walls"));
    EXPECT_FALSE(layers.Unregister("Default"));
    // The freed index 1 is reused before the untouched index 3.
    EXPECT_EQ(layers.Register("Props"), 1);
}

TEST(LayerNamesTest, AFullTableRefusesNewNames) {
    LayerNames layers;
    // Starts at 1 because "Default" already holds index 0.
    for (int i = 1; i < LayerMask::layerCount; ++i) {
        ASSERT_EQ(layers.Register("L" + std::to_string(i)), i);
    }
    EXPECT_EQ(layers.Register("OneTooMany"), -1);
    EXPECT_EQ(layers.IndexOf("L31"), 31);
    EXPECT_EQ(layers.NameOf(32), "");
    EXPECT_EQ(layers.NameOf(-1), "");
}

TEST(LayerNamesTest, MaskOfIgnoresUnknownNames) {
    LayerNames layers;
    layers.Register("Walls");
    const LayerMask mask = layers.MaskOf({"Default", "Walls", "Nope"});
    // Bits 0 and 1 are set; "Nope" adds nothing.
    EXPECT_EQ(mask.bits, 0b11u);
}

TEST(LayerMaskTest, ContainsOnlyItsValidLayers) {
    // Layer 40 does not fit in the mask, so adding it must leave no trace.
    const LayerMask mask = LayerMask::Of(0).With(31).With(40);
    EXPECT_TRUE(mask.Contains(0));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(1));
    EXPECT_FALSE(mask.Contains(40));
    EXPECT_FALSE(LayerMask::All().Contains(-1));
    EXPECT_FALSE(LayerMask::All().Contains(32));
    EXPECT_FALSE(mask.Without(31).Contains(31));
    EXPECT_EQ((~LayerMask::None()), LayerMask::All());
}

} // namespace
} // namespace engine::physics
