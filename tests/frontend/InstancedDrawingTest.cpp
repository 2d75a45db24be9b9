/*
 * Draws one scene twice, with one call per mesh and with instancing, and expects the same pixels
 * from far fewer calls. BuildCrowd fills the fixture's scene once, then Draw collects it, renders
 * it with a new renderer and reads the picture back from the offscreen context. The comparison is
 * repeated for three quality levels. Everything that draws depends on a usable GL context, so the
 * test checks for one first and skips without it.
 */
#include "FrontendFixture.h"
#include "OffscreenGl.h"
#include "engine/render/RenderSettings.h"
#include "frontend/render/MeshLibrary.h"
#include "frontend/render/RenderDetail.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/scene/SceneCollector.h"

#include <cstdlib>
#include <set>

namespace {

// 320 by 180 is 16:9, the aspect that Draw passes to the collector; change the two together.
constexpr glm::ivec2 viewport{320, 180};

// A crowd of shapes of many sizes, colours and distances (so every level of detail is used),
// some textured, standing on a floor, drawn with shadows and fog.
class InstancedDrawingTest : public frontendtest::FrontendFixture {
protected:
    // Held by the fixture so that the context exists before Draw makes its libraries and renderer,
    // and outlives them.
    frontendtest::OffscreenGl gl{viewport};

    void BuildCrowd() {
        MakeCamera({0, 4, -12})
            .gameObject()
            .transform.SetLocalRotation(engine::EulerToQuat({15.0f, 0.0f, 0.0f}));
        auto& floor = MakeMesh("Floor", engine::MeshKind::Plane, nullptr, {0.6f, 0.7f, 0.8f, 1.0f});
        floor.transform().SetLocalScale({60, 1, 60});
        const engine::MeshKind kinds[] = {engine::MeshKind::Cube, engine::MeshKind::Sphere,
                                          engine::MeshKind::Capsule, engine::MeshKind::Cylinder};
        for (int i = 0; i < 60; ++i) {
            // Up to i = 59 the channels stay between 0 and 1: red ends at 0.967 and green at
            // 0.251. Alpha stays 1, which keeps the crowd opaque.
            const glm::vec4 color{0.2f + 0.013f * i, 0.9f - 0.011f * i, 0.3f + 0.007f * (i % 9), 1.0f};
            auto& mesh = MakeMesh("Piece" + std::to_string(i), kinds[i % 4], nullptr, color);
            // x runs from -9 to 8.7 and z from -6 to 11.1. Seen from the camera at z = -12 that is
            // a depth along z of 6 to about 23, inside the fog range set below.
            mesh.transform().SetLocalPosition(
                {-9.0f + 0.3f * i, 0.2f + 0.05f * (i % 7), -6.0f + 0.9f * (i % 20)});
            mesh.transform().SetLocalScale(glm::vec3(0.2f + 0.02f * (i % 11), 0.3f + 0.03f * (i % 5), 0.25f));
            mesh.transform().SetLocalRotation(engine::EulerToQuat({0.0f, 9.0f * i, 4.0f * (i % 3)}));
        }
        auto& sign = MakeMesh("Sign", engine::MeshKind::Quad, nullptr);
        sign.material.texture = "carpet_arrows";
        sign.transform().SetLocalPosition({2, 1.5f, -2});
        auto& settings = engine.Module<engine::RenderSettings>();
        settings.fog = true;
        settings.fogMode = engine::FogMode::Linear;
        settings.fogStartDistance = 5.0f;
        settings.fogEndDistance = 30.0f;
    }

    struct Picture {
        frontend::ImageRgba pixels;
        int drawCalls = 0;
    };

    Picture Draw(bool instancing, const frontend::RenderDetail& detail) {
        // Made anew for each picture, so nothing loaded or batched in one run carries over into
        // the other.
        frontend::MeshLibrary meshes;
        frontend::TextureLibrary textures;
        frontend::SceneRenderer renderer(meshes, textures);
        renderer.SetInstancing(instancing);
        // The time is fixed at 0, so both pictures show the same moment.
        const auto frame = frontend::SceneCollector::Collect(engine, 16.0f / 9.0f, 0.0);
        renderer.Draw(frame, detail, viewport);
        return {gl.Read(), renderer.DrawCalls()};
    }
};

// The largest gap in any single channel byte. Both pictures must have the same size, since only
// the length of the first is checked.
int LargestDifference(const frontend::ImageRgba& a, const frontend::ImageRgba& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        largest = std::max(largest, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    }
    return largest;
}

// Counts distinct colours by packing red, green and blue of each four-byte pixel into one number;
// alpha is left out.
std::size_t Colours(const frontend::ImageRgba& image) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        seen.insert(image.pixels[i] | image.pixels[i + 1] << 8u | image.pixels[i + 2] << 16u);
    }
    return seen.size();
}

} // namespace

TEST_F(InstancedDrawingTest, DrawsTheSamePictureAsOneCallPerMeshAtEveryQuality) {
    if (!gl.Usable()) {
        GTEST_SKIP() << "no offscreen GL ES 3.0 context here";
    }
    BuildCrowd();
    for (const int quality : {0, 1, 2}) {
        const auto detail = frontend::RenderDetail::ForQuality(quality);
        const Picture single = Draw(false, detail);
        const Picture batched = Draw(true, detail);
        // Two equally blank pictures would pass the comparison below, so the scene first has to
        // show more than 50 colours.
        EXPECT_GT(Colours(single.pixels), 50u) << "quality " << quality << ": the crowd is drawn";
        // One step out of 255 is allowed for rounding.
        EXPECT_LE(LargestDifference(single.pixels, batched.pixels), 1) << "quality " << quality;
        // Batching has to save more than two thirds of the calls: against 30 single calls, 9 would
        // pass and 10 would not.
        EXPECT_LT(batched.drawCalls * 3, single.drawCalls) << "quality " << quality;
    }
}
