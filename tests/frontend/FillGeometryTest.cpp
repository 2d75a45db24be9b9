/*
 * Checks the shapes behind UI drawing: the triangles of a partly filled image, where text lands in
 * its rect, and which shapes can be skipped as out of view. The fill tests judge the triangles by
 * total area and by where their vertices gather, so they don't depend on how the shape is cut up.
 * Positions are y-up, with the rect's min at the lower left.
 */
#include "frontend/ui/FillGeometry.h"

#include "frontend/render/UiRenderer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::ui::FillMethod;
using engine::ui::Rect;
using frontend::FillGeometry;

namespace {

const Rect box{{10, 20}, {110, 70}}; // 100 x 50

// One fill and the part of the rect it should cover. The share is kept apart from the amount
// because they differ for None and for amounts outside 0 to 1.
struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    float areaShare;
};

class Fills : public ::testing::TestWithParam<FillCase> {};

// The plain mean of the vertices, not weighted by area: good enough to tell which side a fill lies
// on. The list must not be empty, as the sum is divided by its size.
glm::vec2 Centroid(const std::vector<frontend::UiVertex>& triangles) {
    glm::vec2 sum{0};
    for (const auto& v : triangles) {
        sum += v.position;
    }
    return sum / static_cast<float>(triangles.size());
}

} // namespace

TEST_P(Fills, CoverTheirShareOfTheRect) {
    const FillCase c = GetParam();
    const auto triangles = FillGeometry::Triangles(box, c.method, c.origin, true, c.amount);
    // The box has an area of 5000, so a share of 0.3 means 1500, give or take 5.
    EXPECT_NEAR(FillGeometry::Area(triangles), c.areaShare * 5000.0f, 5000.0f * 1e-3f);
    for (const auto& v : triangles) {
        EXPECT_GE(v.uv.x, -1e-5f);
        EXPECT_LE(v.uv.x, 1 + 1e-5f);
        // Points exactly on the right or top edge are accepted separately, so the check does not
        // hinge on how Contains treats those edges.
        EXPECT_TRUE(box.Contains(v.position) || v.position.x == box.max.x || v.position.y == box.max.y);
    }
}

// None ignores the amount and covers the whole rect even at 0.3. An amount of -2 or NaN has to
// give an empty fill and not stray geometry.
INSTANTIATE_TEST_SUITE_P(
    Images, Fills,
    ::testing::Values(
        FillCase{FillMethod::None, 0, 0.3f, 1.0f}, FillCase{FillMethod::Horizontal, 0, 0.3f, 0.3f},
        FillCase{FillMethod::Horizontal, 1, 0.75f, 0.75f}, FillCase{FillMethod::Vertical, 0, 0.5f, 0.5f},
        FillCase{FillMethod::Vertical, 1, 0.1f, 0.1f}, FillCase{FillMethod::Radial360, 0, 0.5f, 0.5f},
        FillCase{FillMethod::Radial360, 2, 0.25f, 0.25f}, FillCase{FillMethod::Radial360, 3, 1.0f, 1.0f},
        FillCase{FillMethod::Horizontal, 0, 0.0f, 0.0f}, FillCase{FillMethod::Radial360, 1, -2.0f, 0.0f},
        FillCase{FillMethod::Vertical, 0, std::numeric_limits<float>::quiet_NaN(), 0.0f}));

TEST(FillGeometry, FillsGrowFromTheirOrigin) {
    // Horizontal origin 0 is the left edge: a fifth covers x 10 to 30, left of the centre at 60.
    // Origin 1 covers 90 to 110.
    EXPECT_LT(Centroid(FillGeometry::Triangles(box, FillMethod::Horizontal, 0, true, 0.2f)).x,
              box.center().x);
    EXPECT_GT(Centroid(FillGeometry::Triangles(box, FillMethod::Horizontal, 1, true, 0.2f)).x,
              box.center().x);
    // Vertical origin 1 is the top edge, so a fifth covers y 60 to 70, above the centre at 45.
    EXPECT_GT(Centroid(FillGeometry::Triangles(box, FillMethod::Vertical, 1, true, 0.2f)).y, box.center().y);
    // From the bottom, a clockwise quarter sweeps to the left half, an anticlockwise one to the right.
    EXPECT_LT(Centroid(FillGeometry::Triangles(box, FillMethod::Radial360, 0, true, 0.25f)).x,
              box.center().x);
    EXPECT_GT(Centroid(FillGeometry::Triangles(box, FillMethod::Radial360, 0, false, 0.25f)).x,
              box.center().x);
}

TEST(UiRenderer, TextsSitInTheirRectByAlignment) {
    using engine::ui::TextAnchor;
    // The results are lower-left corners. Upper left puts y at 70 - 10 = 60; the middle leaves
    // half the spare room on each side, 10 + 80 / 2 = 50 and 20 + 40 / 2 = 40.
    const glm::vec2 size{20, 10};
    EXPECT_EQ(frontend::UiRenderer::PlaceText(box, size, TextAnchor::UpperLeft).min, glm::vec2(10, 60));
    EXPECT_EQ(frontend::UiRenderer::PlaceText(box, size, TextAnchor::MiddleCenter).min, glm::vec2(50, 40));
    EXPECT_EQ(frontend::UiRenderer::PlaceText(box, size, TextAnchor::LowerRight).min, glm::vec2(90, 20));
}

TEST(UiRenderer, LeavesOutOnlyShapesWhollyOutsideTheView) {
    // Corners in clip space: a point is in view where -w <= x, y, z <= w.
    const auto quad = [](glm::vec2 min, glm::vec2 max, float z = 0.0f, float w = 1.0f) {
        return std::vector<glm::vec4>{{min.x, min.y, z, w}, {max.x, min.y, z, w}, {max.x, max.y, z, w},
                                      {min.x, max.y, z, w}};
    };
    struct Case {
        const char* what;
        std::vector<glm::vec4> corners;
        bool out;
    };
    // The shapes expected to be out have all their corners beyond one and the same bound. Corners
    // beyond different bounds prove nothing: the triangle here has none in view, yet its middle
    // crosses the screen.
    const std::vector<Case> cases = {
        {"inside", quad({-0.5f, -0.5f}, {0.5f, 0.5f}), false},
        {"below the screen", quad({-0.2f, -2.5f}, {0.2f, -1.2f}), true},
        {"right of the screen", quad({1.01f, 0.0f}, {3.0f, 0.5f}), true},
        {"across the right edge", quad({0.9f, 0.0f}, {3.0f, 0.5f}), false},
        {"larger than the screen", quad({-3.0f, -3.0f}, {3.0f, 3.0f}), false},
        {"corners off different sides", {{-2, 0.5f, 0, 1}, {0.5f, 2, 0, 1}, {2, -0.5f, 0, 1}}, false},
        {"beyond the far plane", quad({-0.5f, -0.5f}, {0.5f, 0.5f}, 1.5f), true},
        {"behind the eye", quad({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.5f, -1.0f), true},
        {"from behind the eye into view",
         {{-0.5f, 0, 0.5f, -1}, {0.5f, 0, 0.5f, -1}, {0.5f, 0, 0.5f, 1}, {-0.5f, 0, 0.5f, 1}},
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frontend::UiRenderer::OutOfView(c.corners), c.out) << c.what;
    }
}
