/*
 * Checks how the engine's scene becomes a SceneFrame: opaque and see-through draw items, the view
 * and the fog. The tests build small scenes with the fixture's Make functions, collect them and
 * look at the items or their number; nothing is drawn, so no GL context is needed. A camera has to
 * exist first, since without one the frame has no opaque items. A frame shows the scene as it was
 * when collected, so tests that change something collect again.
 */
#include "frontend/scene/SceneCollector.h"

#include "FrontendFixture.h"
#include "engine/render/RenderSettings.h"
#include "frontend/image/FaceSheet.h"
#include "frontend/style/StyleTable.h"

#include <algorithm>

using frontend::MeshShape;
using frontend::SceneCollector;
using frontend::SceneFrame;

namespace {

class SceneCollectorTest : public frontendtest::FrontendFixture {
protected:
    // The seconds drive the animation. Most tests leave them at 0, so repeated calls differ only
    // by what the test changed in the scene.
    SceneFrame Collect(double seconds = 0.0) {
        return SceneCollector::Collect(engine, 16.0f / 9.0f, seconds);
    }

    // Looks at opaque items only; a see-through mesh of the same shape is not counted.
    static std::size_t CountShape(const SceneFrame& frame, MeshShape shape) {
        return static_cast<std::size_t>(std::ranges::count(frame.opaque, shape, &frontend::DrawItem::shape));
    }
};

} // namespace

TEST_F(SceneCollectorTest, ASceneWithoutCameraDrawsNothingButDoesNotFail) {
    MakeMesh("Box", engine::MeshKind::Cube);
    const SceneFrame frame = Collect();
    EXPECT_FALSE(frame.view.hasCamera);
    // The scene does hold a cube, so the empty list comes from the missing camera.
    EXPECT_TRUE(frame.opaque.empty());
}

TEST_F(SceneCollectorTest, DrawsEnabledRenderersOnActiveObjectsWithTheirMaterials) {
    MakeCamera().farClipPlane = 120.0f;
    auto& shown = MakeMesh("Shown", engine::MeshKind::Cylinder, nullptr, {0.2f, 0.4f, 0.6f, 1.0f});
    shown.material.texture = "carpet_arrows";
    shown.material.textureOffset = {0, 0.5f};
    MakeMesh("Switched off", engine::MeshKind::Sphere).SetEnabled(false);
    MakeMesh("Inactive", engine::MeshKind::Capsule).gameObject().SetActive(false);
    // An alpha of 0.5 moves the cube to the transparent list, while the disabled sphere and the
    // inactive capsule above appear in neither.
    MakeMesh("Faded", engine::MeshKind::Cube, nullptr, {1, 1, 1, 0.5f});

    const SceneFrame frame = Collect();
    ASSERT_EQ(frame.opaque.size(), 1u);
    EXPECT_EQ(frame.opaque[0].shape, MeshShape::Cylinder);
    EXPECT_EQ(frame.opaque[0].color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(frame.opaque[0].texture, "carpet_arrows");
    EXPECT_EQ(frame.opaque[0].textureOffset, glm::vec2(0, 0.5f));
    ASSERT_EQ(frame.transparent.size(), 1u);
    EXPECT_FLOAT_EQ(frame.view.farClip, 120.0f);
}

TEST_F(SceneCollectorTest, SeeThroughMeshesComeFarthestFirst) {
    MakeCamera({0, 0, 0});
    // Made in the order 5, 20, 10, so neither keeping nor reversing the build order would pass.
    // Blending needs the far pieces drawn before the near ones.
    for (const float z : {5.0f, 20.0f, 10.0f}) {
        MakeMesh("Glass", engine::MeshKind::Cube, nullptr, {1, 1, 1, 0.5f})
            .gameObject()
            .transform.SetLocalPosition({0, 0, z});
    }
    const SceneFrame frame = Collect();
    ASSERT_EQ(frame.transparent.size(), 3u);
    // The fourth column of a glm matrix holds the position.
    EXPECT_FLOAT_EQ(frame.transparent[0].model[3].z, 20.0f);
    EXPECT_FLOAT_EQ(frame.transparent[2].model[3].z, 5.0f);
}

TEST_F(SceneCollectorTest, FogComesFromTheRenderSettings) {
    MakeCamera();
    auto& settings = engine.Module<engine::RenderSettings>();
    settings.fog = true;
    settings.fogMode = engine::FogMode::ExponentialSquared;
    settings.fogDensity = 0.05f;
    const SceneFrame frame = Collect();
    EXPECT_TRUE(frame.fog.enabled);
    // The frame carries the mode as a plain number, and this ties squared exponential fog to the
    // value 2.
    EXPECT_EQ(frame.fog.mode, 2);
    EXPECT_FLOAT_EQ(frame.fog.density, 0.05f);
}

TEST_F(SceneCollectorTest, CharactersGetABodyAndAFaceFromTheSheet) {
    MakeCamera();
    engine::GameObject& character = MakeCharacter("Player");
    const SceneFrame frame = Collect();
    const auto face = std::ranges::find(frame.opaque, std::string(frontend::FaceSheet::textureId),
                                        &frontend::DrawItem::texture);
    ASSERT_NE(face, frame.opaque.end());
    EXPECT_EQ(face->textureScale, frontend::FaceSheet::Scale());
    // The character has no mesh of its own at this point, so all these items are body parts added
    // by the collector.
    EXPECT_GT(frame.opaque.size(), 10u);

    // The "Body" child switches the body: hidden with it, and its own capsule is never drawn.
    auto& body = MakeMesh("Body", engine::MeshKind::Capsule, &character.transform);
    const std::size_t withBody = Collect().opaque.size();
    // The capsule adds no item, so the count is the same with and without the child.
    EXPECT_EQ(withBody, frame.opaque.size());
    body.SetEnabled(false);
    // Switching off this one renderer removes the whole figure, the face included.
    EXPECT_TRUE(Collect().opaque.empty());
}

TEST_F(SceneCollectorTest, DressPiecesGetTheirThemesLookAndHiddenPiecesNone) {
    MakeCamera();
    engine::GameObject& character = MakeCharacter("Player");
    // Counted first as a baseline, so the test does not depend on how many parts a body has.
    const std::size_t bare = Collect().opaque.size();
    auto& piece =
        MakeMesh("Police_Head", engine::MeshKind::Named, &character.transform, {0.3f, 0.8f, 0.4f, 1});
    // Theme and slot are not set on this piece, so Police and Head have to be taken from its
    // object name.
    piece.meshName = "dress/Head";
    const auto look = frontend::StyleTable::ForPiece("Police", frontend::PieceSlot::Head);
    const SceneFrame dressed = Collect();
    EXPECT_EQ(dressed.opaque.size(), bare + look.parts.size());
    // One of the added parts must show the theme's primary colour, which is looked up in the style
    // table and not in the piece's own material.
    EXPECT_NE(
        std::ranges::find(dressed.opaque, glm::vec4(look.palette.primary, 1.0f), &frontend::DrawItem::color),
        dressed.opaque.end());
    piece.gameObject().SetActive(false);
    EXPECT_EQ(Collect().opaque.size(), bare);
}

TEST_F(SceneCollectorTest, APieceIsDrawnByTheThemeAndSlotItCarriesWhateverItsName) {
    MakeCamera();
    engine::GameObject& character = MakeCharacter("Player");
    const std::size_t bare = Collect().opaque.size();
    auto& piece =
        MakeMesh("Police_Head", engine::MeshKind::Named, &character.transform, {0.3f, 0.8f, 0.4f, 1});
    piece.meshName = "dress/Head";
    piece.pieceTheme = "Punk"; // the data wins over the name
    piece.pieceSlot = "Feet";
    // The object is still called Police_Head, so the expected look differs from the name in both
    // theme and slot.
    const auto look = frontend::StyleTable::ForPiece("Punk", frontend::PieceSlot::Feet);
    const SceneFrame dressed = Collect();
    EXPECT_EQ(dressed.opaque.size(), bare + look.parts.size());
    EXPECT_NE(
        std::ranges::find(dressed.opaque, glm::vec4(look.palette.primary, 1.0f), &frontend::DrawItem::color),
        dressed.opaque.end());
}

TEST_F(SceneCollectorTest, NamedMeshesFallBackToPrimitivesAndBoxes) {
    MakeCamera();
    MakeMesh("Cone", engine::MeshKind::Named).meshName = "cone";
    MakeMesh("Mystery", engine::MeshKind::Named).meshName = "nothing/known";
    const SceneFrame frame = Collect();
    EXPECT_EQ(CountShape(frame, MeshShape::Cone), 1u);
    // The unknown name becomes a box instead of being dropped, and the count of one shows that the
    // cone did not become a box as well.
    EXPECT_EQ(CountShape(frame, MeshShape::Box), 1u);
}

TEST_F(SceneCollectorTest, WalkingSwingsTheLimbsStandingDoesNot) {
    MakeCamera();
    engine::GameObject& character = MakeCharacter("Runner");
    // Standing only breathes (moves up and down); walking turns the limbs.
    const auto arms = [&](double t) {
        // Takes every opaque item, not just the arms. Only the upper left 3 by 3 part of each
        // model matrix is kept, which holds turn and scale; dropping the position hides the
        // breathing.
        std::vector<glm::mat3> turns;
        for (const auto& item : Collect(t).opaque) {
            turns.emplace_back(item.model);
        }
        return turns;
    };
    // The matrices are compared exactly, so a standing figure may not turn at all between the two
    // times.
    EXPECT_EQ(arms(0.1), arms(0.3));
    // The animator's velocity is the only thing changed, so it alone decides between standing and
    // walking.
    character.GetComponent<engine::Animator>()->SetFloat("velocity", 1.0f);
    EXPECT_NE(arms(0.1), arms(0.3));
}

TEST_F(SceneCollectorTest, ACameraThatDrawsAPictureIsNotTheScreensViewButSeesTheScene) {
    engine::Camera& picture = MakeCamera({0, 1, 5});
    // The picture camera is made first, so a collector that simply took the first camera would
    // pick this one. Having a target texture is what rules it out as the screen's view.
    picture.targetTexture = "camera/picture";
    picture.backgroundColor = {1, 0, 0, 1};
    engine::Camera& screen = MakeCamera({0, 2, -10});
    screen.backgroundColor = {0, 0, 1, 1};
    MakeMesh("Box", engine::MeshKind::Cube);

    EXPECT_EQ(Collect().view.clearColor, screen.backgroundColor);
    // Here the camera is named by the caller, so its target texture does not matter, and the frame
    // takes its background and position.
    const SceneFrame seen = SceneCollector::CollectFrom(engine, picture, 1.0f, 0.0);
    EXPECT_EQ(seen.view.clearColor, picture.backgroundColor);
    EXPECT_EQ(seen.view.cameraPosition, glm::vec3(0, 1, 5));
    EXPECT_EQ(CountShape(seen, MeshShape::Box), 1u);
}
