/*
 * Checks the reading of the sound table, both the file in the content folder and small texts built
 * here. Good texts must give records with their defaults filled in, and bad ones must throw a
 * content error whose message leads to the file and field at fault. The helpers wrap entries in a
 * valid document and turn the thrown error into text, so that many bad inputs can share one loop.
 */
#include "audio/SoundTable.h"

#include "engine/JsonField.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Starts from the path the compiler was given for this source file, so the source tree must still
// be in place when the tests run.
const std::filesystem::path contentDir = std::filesystem::path(__FILE__).parent_path() / "../../content";

// Gives the error's message, or a marker text when parsing succeeds, so an input that is wrongly
// accepted fails the comparison. Other kinds of exception pass through and fail the test.
std::string ErrorOf(const std::string& text) {
    try {
        (void)SoundTable::Parse(text, "content/audio/sounds.json");
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return "<no error>";
}

// The entries are pasted in as they stand, so several of them need their own commas between them.
std::string Table(const std::string& entries) {
    return R"({"version": 1, "entries": [)" + entries + "]}";
}

const std::string goodEntry = R"({"clipType": "ButtonClick", "clips": [{"id": "sfx_click", "length": 0.1}]})";

TEST(SoundTableTest, TheShippedTableHasARecordForEveryClipType) {
    const auto records = SoundTable::Load(contentDir / SoundTable::relativePath);
    for (ClipType type : allClipTypes) {
        // Takes the first record of the type, so a later duplicate cannot make up for a first one
        // without clips.
        auto found = std::find_if(records.begin(), records.end(),
                                  [type](const AudioData& record) { return record.ClipName == type; });
        ASSERT_NE(found, records.end()) << ClipTypeName(type);
        EXPECT_FALSE(found->Clips.empty()) << ClipTypeName(type);
    }
    for (const AudioData& record : records) {
        // Looping is checked both ways: the two background types must loop, and a record of any
        // other type must not.
        const bool music = record.ClipName == ClipType::MainMenuBackground ||
                           record.ClipName == ClipType::GameplayBackground;
        EXPECT_EQ(record.Loop, music) << ClipTypeName(record.ClipName);
    }
}

TEST(SoundTableTest, OptionalFieldsTakeTheirDefaults) {
    // The entry gives just a type and its clips, so volume, loop and draw order must come from the
    // defaults.
    const auto records = SoundTable::Parse(Table(goodEntry), "sounds.json");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ClipName, ClipType::ButtonClick);
    EXPECT_FLOAT_EQ(records[0].Volume, 1.0f);
    EXPECT_FALSE(records[0].Loop);
    EXPECT_FALSE(records[0].Random);
    EXPECT_EQ(records[0].Clips, (std::vector<engine::AudioClip>{{"sfx_click", 0.1f}}));
}

TEST(SoundTableTest, BadDataNamesTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Indexes in the messages count from 0. The first case puts a good entry before the bad one,
    // so the error names entries[1]; its clips are empty too, which shows that the type is
    // reported first.
    const std::vector<Case> cases{
        {Table(goodEntry + R"(, {"clipType": "Foo", "clips": []})"),
         R"(content/audio/sounds.json: entries[1].clipType: unknown clip type "Foo")"},
        {Table(R"({"clipType": "ButtonClick"})"), "content/audio/sounds.json: entries[0].clips: missing"},
        {Table(R"({"clipType": "ButtonClick", "clips": []})"),
         "content/audio/sounds.json: entries[0].clips: needs at least one clip"},
        {Table(R"({"clipType": "ButtonClick", "clips": [{"id": "", "length": 1}]})"),
         "content/audio/sounds.json: entries[0].clips[0].id: must not be empty"},
        {Table(R"({"clipType": "ButtonClick", "clips": [{"id": "a", "length": 0}]})"),
         "content/audio/sounds.json: entries[0].clips[0].length: must be more than 0 seconds"},
        {Table(R"({"clipType": "ButtonClick", "volume": 1.5, "clips": [{"id": "a", "length": 1}]})"),
         "content/audio/sounds.json: entries[0].volume: must be between 0 and 1, is 1.5"},
        {Table(R"({"clipType": "ButtonClick", "draw": "shuffle", "clips": [{"id": "a", "length": 1}]})"),
         R"(content/audio/sounds.json: entries[0].draw: unknown draw "shuffle")"},
        {Table(R"({"clipType": 4, "clips": [{"id": "a", "length": 1}]})"),
         "content/audio/sounds.json: entries[0].clipType: expected a text"},
        {R"({"version": 2, "entries": []})", "content/audio/sounds.json: version: unsupported version 2"},
        {R"({"version": 1})", "content/audio/sounds.json: entries: missing"},
        {"{", "content/audio/sounds.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // Only the start is compared, so a message may go on with further detail, such as where
        // the JSON broke off.
        EXPECT_THAT(ErrorOf(c.text), ::testing::StartsWith(c.message)) << c.text;
    }
}

TEST(SoundTableTest, AMissingFileIsNamed) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "sounds.json";
    try {
        (void)SoundTable::Load(file);
        // Reached only when loading returns without an error, which would otherwise let the test
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string()));
    }
}

} // namespace
