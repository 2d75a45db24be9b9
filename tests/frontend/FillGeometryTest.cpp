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

struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    float areaShare;
};

class Fills : public ::testing::TestWithParam<FillCase> {};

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
    EXPECT_NEAR(FillGeometry::Area(triangles), c.areaShare * 5000.0f, 5000.0f * 1e-3f);
    for (const auto& v : triangles) {
        EXPECT_GE(v.uv.x, -1e-5f);
        EXPECT_LE(v.uv.x, 1 + 1e-5f);
        EXPECT_TRUE(box.Contains(v.position) || v.position.x == box.max.x || v.position.y == box.max.y);
    }
}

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
    EXPECT_LT(Centroid(FillGeometry::Triangles(box, FillMethod::Horizontal, 0, true, 0.2f)).x,
              box.center().x);
    EXPECT_GT(Centroid(FillGeometry::Triangles(box, FillMethod::Horizontal, 1, true, 0.2f)).x,
              box.center().x);
    EXPECT_GT(Centroid(FillGeometry::Triangles(box, FillMethod::Vertical, 1, true, 0.2f)).y, box.center().y);
    // From the bottom, a clockwise quarter sweeps to the left half, an anticlockwise one to the right.
    EXPECT_LT(Centroid(FillGeometry::Triangles(box, FillMethod::Radial360, 0, true, 0.25f)).x,
              box.center().x);
    EXPECT_GT(Centroid(FillGeometry::Triangles(box, FillMethod::Radial360, 0, false, 0.25f)).x,
              box.center().x);
}

TEST(UiRenderer, TextsSitInTheirRectByAlignment) {
    using engine::ui::TextAnchor;
    const glm::vec2 size{20, 10};
    EXPECT_EQ(frontend::UiRenderer::PlaceText(box, size, TextAnchor::UpperLeft).min, glm::vec2(10, 60));
    EXPECT_EQ(frontend::UiRenderer::PlaceText(box, size, TextAnchor::MiddleCenter).min, glm::vec2(50, 40));
    EXPECT_EQ(frontend::UiRenderer::PlaceText(box, size, TextAnchor::LowerRight).min, glm::vec2(90, 20));
}
