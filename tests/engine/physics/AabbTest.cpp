/*
 * Checks box overlap through a table of cases, each run as one parameterised test. The test asks
 * the unit box about the other box and then the reverse, so an overlap rule that treats its two
 * operands differently fails on one of the two lines.
 */
#include "engine/physics/Aabb.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace engine::physics {
namespace {

// Comparisons with NaN are false, so the overlap must be a conjunction of "reaches" tests; a
// negated "lies apart" test would report true here.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// The unit box from (0, 0, 0) to (1, 1, 1) against another box; the answer must not depend on
// which of the two asks.
struct OverlapCase {
    std::string name;
    Aabb other;
    bool overlaps;
};

class AabbOverlapTest : public testing::TestWithParam<OverlapCase> {};

TEST_P(AabbOverlapTest, AgreesFromBothSides) {
    const Aabb unit{glm::vec3(0.0f), glm::vec3(1.0f)};
    EXPECT_EQ(unit.Overlaps(GetParam().other), GetParam().overlaps);
    EXPECT_EQ(GetParam().other.Overlaps(unit), GetParam().overlaps);
}

// Shared faces and corners count as overlap: a box starting at x = 1 meets the unit box, one
// starting at 1.01 does not.
INSTANTIATE_TEST_SUITE_P(
    Boxes, AabbOverlapTest,
    testing::Values(OverlapCase{"Crossing", {glm::vec3(0.5f), glm::vec3(2.0f)}, true},
                    OverlapCase{"Inside", {glm::vec3(0.25f), glm::vec3(0.75f)}, true},
                    OverlapCase{"TouchingAFace", {{1, 0, 0}, {2, 1, 1}}, true},
                    OverlapCase{"TouchingACorner", {glm::vec3(1.0f), glm::vec3(2.0f)}, true},
                    OverlapCase{"BeyondX", {{1.01f, 0, 0}, {2, 1, 1}}, false},
                    OverlapCase{"BelowX", {{-2, 0, 0}, {-0.01f, 1, 1}}, false},
                    OverlapCase{"BeyondY", {{0, 1.01f, 0}, {1, 2, 1}}, false},
                    OverlapCase{"BelowY", {{0, -2, 0}, {1, -0.01f, 1}}, false},
                    OverlapCase{"BeyondZ", {{0, 0, 1.01f}, {1, 1, 2}}, false},
                    OverlapCase{"BelowZ", {{0, 0, -2}, {1, 1, -0.01f}}, false},
                    OverlapCase{"Everywhere", {glm::vec3(-infinity), glm::vec3(infinity)}, true},
                    OverlapCase{"NotANumber", {{nan, 0, 0}, {2, 1, 1}}, false}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

} // namespace
} // namespace engine::physics
