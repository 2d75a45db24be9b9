/*
 * Covers the pictures made in code, the PNG writer, the font search and the detail levels for each
 * quality setting. Textures are compared as raw pixels, both to tell them apart and to show that
 * the same id gives the same result twice. The writer and font tests work on real files in
 * temporary folders.
 */
#include "frontend/image/FaceSheet.h"
#include "frontend/image/PngWriter.h"
#include "frontend/image/ProceduralTextures.h"
#include "frontend/platform/DisplayError.h"
#include "frontend/render/RenderDetail.h"
#include "frontend/ui/FontLocator.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

using frontend::ImageRgba;
using frontend::ProceduralTextures;

namespace {

// The pixels of face k's cell, as the sheet's offset and scale select it.
std::vector<std::uint8_t> FaceCell(const ImageRgba& sheet, int face) {
    // The offset is a fraction of the sheet measured from its lower left, while pixel rows count
    // from the top. In a sheet 100 high with cells 50 high, offset y 0 gives y0 = 100 - 0 - 50 =
    // 50, the lower row.
    const glm::vec2 offset = frontend::FaceSheet::Offset(face);
    const int cellW = sheet.width / frontend::FaceSheet::columns;
    const int cellH = sheet.height / frontend::FaceSheet::rows;
    const int x0 = static_cast<int>(offset.x * static_cast<float>(sheet.width));
    const int y0 =
        sheet.height - static_cast<int>(offset.y * static_cast<float>(sheet.height)) - cellH; // v up
    std::vector<std::uint8_t> cell;
    for (int y = y0; y < y0 + cellH; ++y) {
        for (int x = x0; x < x0 + cellW; ++x) {
            // Just the alpha is kept, so two faces count as different only if their shapes differ,
            // not merely their colours.
            cell.push_back(static_cast<std::uint8_t>(sheet.At(x, y).a * 255.0f));
        }
    }
    return cell;
}

} // namespace

TEST(ProceduralTextures, EveryFaceOfTheSheetIsDrawnAndDifferent) {
    const ImageRgba sheet = ProceduralTextures::Make(frontend::FaceSheet::textureId);
    std::set<std::vector<std::uint8_t>> faces;
    for (int face = 0; face < frontend::FaceSheet::faceCount; ++face) {
        const auto cell = FaceCell(sheet, face);
        // More than 200 pixels over half opaque rule out an empty or barely visible cell.
        EXPECT_GT(std::count_if(cell.begin(), cell.end(), [](std::uint8_t a) { return a > 128; }), 200)
            << face;
        faces.insert(cell);
    }
    // The set drops equal cells, so a full count means no two faces are the same.
    EXPECT_EQ(faces.size(), static_cast<std::size_t>(frontend::FaceSheet::faceCount));
}

TEST(ProceduralTextures, EachIdHasItsOwnPictureOnEveryRun) {
    std::set<std::vector<std::uint8_t>> pictures;
    const std::vector<std::string> ids{"flags/fr", "flags/jp",      "flags/ng",     "flags/es",
                                       "flags/zz", "themes/Street", "themes/Royal", "ui/button_green",
                                       "ui/close", "ui/popup",      "carpet_arrows"};
    for (const std::string& id : ids) {
        const ImageRgba picture = ProceduralTextures::Make(id);
        EXPECT_GT(picture.width, 0) << id;
        // The picture is made a second time from the same id; any randomness not derived from the
        // id would show here.
        EXPECT_EQ(picture.pixels, ProceduralTextures::Make(id).pixels) << id;
        pictures.insert(picture.pixels);
    }
    EXPECT_EQ(pictures.size(), ids.size());
}

TEST(PngWriter, WritesAPngOfThePictureSize) {
    testsupport::TempDir dir;
    ImageRgba image(7, 3);
    image.Fill({1, 0, 0, 1});
    const auto file = dir.Path() / "shot.png";
    frontend::PngWriter::Write(image, file);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Guards the indexing below: 8 signature bytes, 4 of chunk length and 4 of chunk type put the
    // width at bytes 16 to 19 and the height at 20 to 23.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 1, bytes.begin() + 4),
              (std::vector<unsigned char>{'P', 'N', 'G'}));
    EXPECT_EQ(bytes[19], 7); // IHDR width, big-endian
    EXPECT_EQ(bytes[23], 3); // IHDR height
    // The writer does not create a missing folder; it reports the failure by throwing.
    EXPECT_THROW(frontend::PngWriter::Write(image, dir.Path() / "missing" / "shot.png"), std::runtime_error);
}

TEST(FontLocator, PrefersDejaVuAndSaysWhatToInstallWithoutAFont) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "a" / "b");
    // The files hold a single letter, so the search has to go by name without reading them as
    // fonts. The other font lies nearer the root, which shows that preference beats depth.
    std::ofstream(dir.Path() / "a" / "FreeSans.ttf") << "x";
    std::ofstream(dir.Path() / "a" / "b" / "DejaVuSans.ttf") << "x";
    std::ofstream(dir.Path() / "a" / "b" / "DejaVuSans-Bold.ttf") << "x";
    const frontend::FontFiles fonts = frontend::FontLocator::Find({dir.Path()});
    EXPECT_EQ(fonts.regular.filename(), "DejaVuSans.ttf");
    ASSERT_TRUE(fonts.bold);
    EXPECT_EQ(fonts.bold->filename(), "DejaVuSans-Bold.ttf");

    testsupport::TempDir empty;
    // One folder is empty and the other does not exist; both must end in the DisplayError with the
    // install hint, as any other exception would escape the catch and fail the test.
    try {
        (void)frontend::FontLocator::Find({empty.Path(), empty.Path() / "nowhere"});
        FAIL() << "found a font in an empty folder";
    } catch (const frontend::DisplayError& error) {
        EXPECT_NE(std::string(error.what()).find("fonts-dejavu-core"), std::string::npos);
    }
}

TEST(RenderDetail, HigherQualityDrawsMore) {
    const auto low = frontend::RenderDetail::ForQuality(0);
    const auto medium = frontend::RenderDetail::ForQuality(1);
    const auto high = frontend::RenderDetail::ForQuality(2);
    EXPECT_LT(low.segments, medium.segments);
    EXPECT_LT(medium.segments, high.segments);
    EXPECT_EQ(low.shadows, frontend::ShadowDetail::None);
    EXPECT_EQ(medium.shadows, frontend::ShadowDetail::Blobs);
    EXPECT_EQ(high.shadows, frontend::ShadowDetail::Small);
    // Levels outside 0 to 2 are clamped to the nearest one: 7 acts as 2 and -3 as 0.
    EXPECT_EQ(frontend::RenderDetail::ForQuality(7), high);
    EXPECT_EQ(frontend::RenderDetail::ForQuality(-3), low);
}
