/*
 * Checks reads from parsed JSON: the values they give, the path each field reports, and the exact
 * text of the ContentError thrown when a read fails. The failing reads form a table of cases run
 * against one document that the tests share and never change. Loading from disk is tried on files
 * written to a temporary folder, one of them long and the others unusable. The remaining tests
 * cover a field that outlives its document and member lookup by different string types.
 */
#include "engine/JsonField.h"

#include "support/TempDir.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::JsonField;

// The failure messages expected further down spell out this file name and positions in this text,
// so an edit here has to be carried into them. The text "five" sits at index 1, so a vector read
// gets past the 4 before it fails at spawn[1].
const engine::JsonDocument document = engine::JsonDocument::Parse(
    R"({"arenas":[{"spawn":[1,2,3]},{"spawn":[4,"five",6],"name":7}],"empty":{}})", "content/scene.json");

struct FailureCase {
    // Also becomes the test's name once everything but letters and digits is dropped, so two cases
    // must still differ after that.
    std::string what;
    std::function<void(const JsonField&)> read;
    std::string message;
};

class JsonFieldFailureTest : public testing::TestWithParam<FailureCase> {};

// A failure names the file and the field's place in it, however deep the field is.
TEST_P(JsonFieldFailureTest, NamesTheFileAndTheField) {
    // An exception of another type is not caught here and reaches gtest, which reports the case as
    // failed.
    try {
        GetParam().read(document.Root());
        FAIL() << "read without an error";
    } catch (const engine::ContentError& error) {
        // The expected side is a std::string, so this compares the whole text, not two pointers.
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

// Each message is the file name, the path from the root and the fault. The root's own path is
// empty, so its message shows "(document)" in that place.
INSTANTIATE_TEST_SUITE_P(
    Reads, JsonFieldFailureTest,
    testing::Values(
        FailureCase{"a missing member of the document",
                    [](const JsonField& root) { (void)root.Get("rounds"); },
                    "content/scene.json: rounds: missing"},
        FailureCase{"the document read as a number", [](const JsonField& root) { (void)root.Float(); },
                    "content/scene.json: (document): expected a number"},
        FailureCase{"a text inside a vector",
                    [](const JsonField& root) { (void)root.Get("arenas").At(1).Get("spawn").Vec3(); },
                    "content/scene.json: arenas[1].spawn[1]: expected a number"},
        FailureCase{"a vector of the wrong length",
                    [](const JsonField& root) { (void)root.Get("arenas").At(0).Get("spawn").Vec2(); },
                    "content/scene.json: arenas[0].spawn: expected an array of 2 numbers"},
        FailureCase{"an element past the end", [](const JsonField& root) { (void)root.Get("arenas").At(2); },
                    "content/scene.json: arenas[2]: missing"},
        FailureCase{"a missing member of a nested object",
                    [](const JsonField& root) { (void)root.Get("empty").Get("x"); },
                    "content/scene.json: empty.x: missing"},
        FailureCase{"an optional member of the wrong type",
                    [](const JsonField& root) { (void)root.Get("arenas").At(1).String("name", ""); },
                    "content/scene.json: arenas[1].name: expected a text"}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        std::string name;
        for (const char c : info.param.what) {
            // The cast matters because std::isalnum is undefined for negative char values.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

TEST(JsonFieldTest, AFieldKnowsItsPathAndTheDocumentOutlivesTheReader) {
    // The local document is destroyed when the lambda returns, so the reads below work only if the
    // field itself keeps the parsed data and the file name alive.
    const JsonField spawn = [] {
        const engine::JsonDocument local = engine::JsonDocument::Parse(R"({"a":[{"b":[0.5,2]}]})", "x.json");
        return local.Root().Get("a").At(0).Get("b");
    }();
    EXPECT_EQ(spawn.Path(), "a[0].b");
    EXPECT_EQ(spawn.File(), "x.json");
    // 0.5 and 2 are both exact as floats, so plain equality holds; the whole number 2 has to be
    // accepted as a float too.
    EXPECT_EQ(spawn.Vec2(), glm::vec2(0.5f, 2.0f));
    EXPECT_EQ(document.Root().Path(), "");
}

// A file is read whole, however long, and one that cannot be read or parsed is named.
TEST(JsonFieldTest, LoadReadsTheWholeFileAndNamesOneItCannotUse) {
    const testsupport::TempDir dir;
    const auto written = [&dir](const std::string& name, const std::string& text) {
        const auto file = dir.Path() / name;
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before its path is returned and loaded.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    };
    // Starts with 0 and the loop appends 1 to 39999, which makes 40000 elements and well over
    // 200,000 characters. The closing bracket comes with the text around the list.
    std::string longList = "[0";
    for (int i = 1; i < 40000; ++i) {
        longList += "," + std::to_string(i);
    }
    const auto longFile = written("long.json", "{\"list\":" + longList + "],\"last\":\"end\"}");
    const engine::JsonDocument loaded = engine::JsonDocument::Load(longFile);
    EXPECT_EQ(loaded.Root().Get("list").Size(), 40000u);
    // This member stands after the list, so finding it shows that the end of the file was read as
    // well.
    EXPECT_EQ(loaded.Root().Get("last").String(), "end");
    EXPECT_EQ(loaded.Root().Get("last").File(), longFile.string());

    struct Unusable {
        std::filesystem::path file;
        std::string message; // what the error starts with
    };
    // A path that does not exist must be told apart from one whose content does not parse. The
    // folder itself, given as a file, is expected in the second group.
    for (const Unusable& bad :
         {Unusable{dir.Path() / "absent.json", (dir.Path() / "absent.json").string() + ": cannot be read"},
          Unusable{written("cut.json", "{\"a\":[1,"),
                   (dir.Path() / "cut.json").string() + ": not valid JSON"},
          Unusable{written("empty.json", ""), (dir.Path() / "empty.json").string() + ": not valid JSON"},
          Unusable{dir.Path(), dir.Path().string() + ": not valid JSON"}}) {
        try {
            (void)engine::JsonDocument::Load(bad.file);
            // Unlike FAIL, this does not leave the test, so the remaining files are still tried.
            ADD_FAILURE() << bad.file << " loaded";
        } catch (const engine::ContentError& error) {
            // substr stops at the end of a shorter text, so a message that is too short fails the
            // comparison instead of throwing.
            EXPECT_EQ(std::string(error.what()).substr(0, bad.message.size()), bad.message);
        }
    }
}

// Member names given as literals, views or texts find the same member, and a missing one is
// named with its full path.
TEST(JsonFieldTest, MembersAreFoundByAnyFormOfTheirName) {
    const JsonField arena = document.Root().Get("arenas").At(1);
    const std::string name = "name";
    const std::string_view view = name;
    EXPECT_EQ(arena.Get("name").Int(), 7);
    EXPECT_EQ(arena.Get(name).Int(), 7);
    EXPECT_EQ(arena.Get(view.substr(0, 4)).Int(), 7);
    EXPECT_TRUE(arena.Has(view));
    // The view covers "nam", but the characters behind it go on with "e". A lookup that ignored
    // the view's length would find "name" here.
    EXPECT_FALSE(arena.Has(view.substr(0, 3)));
    EXPECT_EQ(arena.Int("name", 0), 7);
    // The member is missing, so the given default 3 comes back; the line above has 7 in the
    // document and must not return its default 0.
    EXPECT_EQ(arena.Int(std::string_view("nam"), 3), 3);
    // Find reports a missing member as an empty optional, where Get throws for the same name
    // below.
    EXPECT_FALSE(arena.Find("spawnPointsOfTheSecondArena").has_value());
    try {
        (void)arena.Get(std::string_view("spawnPointsOfTheSecondArena"));
        FAIL() << "a missing member was found";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), "content/scene.json: arenas[1].spawnPointsOfTheSecondArena: missing");
    }
}

} // namespace
