/*
 * Checks what reading a JSON document reports when a field is missing or has the wrong type, and
 * what a field knows about itself. The failure cases share one parsed document: each runs a read
 * on its root and compares the whole text of the thrown error. A separate test covers paths, the
 * file name and a field that is used after its document object is gone.
 */
#include "engine/JsonField.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::JsonField;

// Built with faults for the cases to hit: the second spawn has a text between its numbers, and
// name is a number.
const engine::JsonDocument document = engine::JsonDocument::Parse(
    R"({"arenas":[{"spawn":[1,2,3]},{"spawn":[4,"five",6],"name":7}],"empty":{}})", "content/scene.json");

struct FailureCase {
    std::string what;
    std::function<void(const JsonField&)> read;
    std::string message;
};

class JsonFieldFailureTest : public testing::TestWithParam<FailureCase> {};

// A failure names the file and the field's place in it, however deep the field is.
TEST_P(JsonFieldFailureTest, NamesTheFileAndTheField) {
    try {
        GetParam().read(document.Root());
        // Reached when the read throws nothing; FAIL records that and leaves the test. An error of
        // another type is not caught here and fails the test as well.
        FAIL() << "read without an error";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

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
        // GoogleTest accepts no spaces in a parameter's name, so just letters and digits are kept:
        // "a text inside a vector" becomes atextinsideavector.
        std::string name;
        for (const char c : info.param.what) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

TEST(JsonFieldTest, AFieldKnowsItsPathAndTheDocumentOutlivesTheReader) {
    // The document object is destroyed when the lambda returns, so the field must itself keep the
    // parsed content alive.
    const JsonField spawn = [] {
        const engine::JsonDocument local = engine::JsonDocument::Parse(R"({"a":[{"b":[0.5,2]}]})", "x.json");
        return local.Root().Get("a").At(0).Get("b");
    }();
    EXPECT_EQ(spawn.Path(), "a[0].b");
    EXPECT_EQ(spawn.File(), "x.json");
    EXPECT_EQ(spawn.Vec2(), glm::vec2(0.5f, 2.0f));
    // The root's path is empty; the error messages write (document) in its place.
    EXPECT_EQ(document.Root().Path(), "");
}

} // namespace
