// An object's tag holds its own copy of the text, whatever it was written from, and an empty
// text leaves the object untagged.

#include "engine/ObjectTag.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using engine::ObjectTag;

struct TagCase {
    const char* what;
    // Called inside the test body, so whatever the tag was written from is already gone or changed
    // when the tag is read.
    std::function<ObjectTag()> make;
    std::string_view expected;
};

// gtest finds this by argument lookup and prints the description for a failed case instead of the
// raw bytes of the struct.
void PrintTo(const TagCase& c, std::ostream* out) {
    *out << c.what;
}

class ObjectTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(ObjectTagTest, ReadsTheTextItWasLastGiven) {
    const ObjectTag tag = GetParam().make();
    EXPECT_EQ(tag.view(), GetParam().expected);
    EXPECT_TRUE(tag == GetParam().expected);
    // Ties empty() to the text: true for the tag never written and for the one retagged with "",
    // false for the others.
    EXPECT_EQ(tag.empty(), GetParam().expected.empty());
}

ObjectTag FromATemporaryString() {
    ObjectTag tag;
    tag = std::string("Main") + "Camera"; // the string is gone before the tag is read
    return tag;
}

// The original reads "Untagged" by the time of the return, so a copy that shared its text would
// not give "Player".
ObjectTag CopiedBeforeTheOriginalChanged() {
    ObjectTag original;
    original = "Player";
    ObjectTag copy = original;
    original = "Untagged";
    return copy;
}

// Same rule for assignment onto an existing tag, which runs other code than copy construction.
ObjectTag AssignedFromAnotherThatChangedLater() {
    ObjectTag other;
    other = "Player";
    ObjectTag tag;
    tag = other;
    other = "";
    return tag;
}

ObjectTag RetaggedEmpty() {
    ObjectTag tag;
    tag = "Player";
    tag = "";
    return tag;
}

// Checks the destination alone; what the source reads after the move is left open.
ObjectTag MovedFrom() {
    ObjectTag source;
    source = "Finish";
    ObjectTag moved = std::move(source);
    return moved;
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ObjectTagTest,
    ::testing::Values(TagCase{"never written", [] { return ObjectTag(); }, ""},
                      TagCase{"from a temporary string", FromATemporaryString, "MainCamera"},
                      TagCase{"copied before the original changed", CopiedBeforeTheOriginalChanged, "Player"},
                      TagCase{"assigned from another that changed later", AssignedFromAnotherThatChangedLater,
                              "Player"},
                      TagCase{"retagged with an empty text", RetaggedEmpty, ""},
                      TagCase{"moved into another", MovedFrom, "Finish"}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string_view(info.param.what)) {
            // gtest rejects spaces in names, so "never written" becomes "never_written". Other
            // punctuation would pass through unchanged, so descriptions should keep to letters,
            // digits and spaces.
            name += c == ' ' ? '_' : c;
        }
        return name;
    });

} // namespace
