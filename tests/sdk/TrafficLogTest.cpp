/*
 * Writes entries to the SDK traffic log and reads the file back, one JSON object per line. The
 * tests cover the exact text of a line, strings that need escaping or repair, recovery from a
 * half-written last line, and several threads sharing one log. Since the file is read while the
 * log object is still alive, a finished Write must already have reached it.
 */
#include "sdk/TrafficLog.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using sdk::TrafficKind;
using sdk::TrafficLog;

// getline also returns a last line that lacks its newline, so a torn tail shows up as an extra
// entry.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(TrafficLogTest, ALineHoldsTimeSdkNameAndTheFieldsInOrder) {
    // The time is rounded before printing: 3.0500000000000003 comes out as 3.05. The kind picks
    // the key that holds the name, "call" or "event".
    EXPECT_EQ(TrafficLog::FormatLine(3.0500000000000003, "secondAnalytics", TrafficKind::Call, "reportEvent",
                                     {{"name", "GameData"}, {"params", "{}"}}),
              R"({"t":3.05,"sdk":"secondAnalytics","call":"reportEvent","name":"GameData","params":"{}"})");
    EXPECT_EQ(TrafficLog::FormatLine(0.5, "android", TrafficKind::Event, "connectivityChanged", {}),
              R"({"t":0.5,"sdk":"android","event":"connectivityChanged"})");
}

TEST(TrafficLogTest, AnyTextStaysValidJsonAndReadsBackAsWritten) {
    // Raw line breaks would split one entry over several lines, and JSON forbids bare control
    // characters such as 0x01, so both have to be escaped.
    const std::vector<std::string> texts{
        "say \"hi\"", "C:\\path\\", "line\nbreak\r\ttab\x01\x1f", "Grüße, 東京, emoji \xF0\x9F\x98\x80", "",
    };
    testsupport::TempDir dir;
    TrafficLog log(dir.Path() / "sdk-traffic.jsonl");
    for (const std::string& text : texts) {
        log.Write(1.0, "android", TrafficKind::Call, "showToast", {{"message", text}});
    }
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and can't continue it. The
    // stray byte becomes U+FFFD (EF BF BD) and the bracket survives.
    log.Write(1.0, "android", TrafficKind::Call, "showToast", {{"message", "bad \xC3\x28 byte"}});
    const auto lines = Lines(log.File());
    ASSERT_EQ(lines.size(), texts.size() + 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(nlohmann::json::parse(lines[i])["message"], texts[i]);
    }
    EXPECT_EQ(nlohmann::json::parse(lines.back())["message"], "bad \xEF\xBF\xBD( byte");
}

TEST(TrafficLogTest, ALineTornByAKilledGameIsCutBeforeTheNextGameWrites) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "sdk-traffic.jsonl";
    // The second record stops midway without a newline. Appending straight after it would fuse it
    // with the next entry into one unparsable line.
    std::ofstream(file, std::ios::binary) << R"({"t":1,"sdk":"android","event":"a"})"
                                          << "\n"
                                          << R"({"t":2,"sdk":)";
    TrafficLog log(file);
    log.Write(0.5, "android", TrafficKind::Event, "connectivityChanged", {});
    EXPECT_EQ(Lines(file),
              (std::vector<std::string>{R"({"t":1,"sdk":"android","event":"a"})",
                                        R"({"t":0.5,"sdk":"android","event":"connectivityChanged"})"}));
}

TEST(ThreadedTrafficLogTest, LinesFromManyThreadsStayWhole) {
    testsupport::TempDir dir;
    TrafficLog log(dir.Path() / "sdk-traffic.jsonl");
    constexpr int threads = 4;
    constexpr int perThread = 500;
    // The long payload makes each line over 300 bytes, so mixed writes are more likely to show.
    const std::string payload(300, 'x');
    std::vector<std::thread> writers;
    for (int w = 0; w < threads; ++w) {
        // The writer number is copied because the loop variable changes while threads run; the
        // rest is captured by reference and outlives the joins.
        writers.emplace_back([&, w] {
            for (int i = 0; i < perThread; ++i) {
                log.Write(i, "android", TrafficKind::Call, "logMessage",
                          {{"writer", w}, {"i", i}, {"p", payload}});
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    std::vector<int> next(threads, 0);
    const auto lines = Lines(log.File());
    ASSERT_EQ(lines.size(), static_cast<size_t>(threads * perThread));
    for (const std::string& line : lines) {
        const auto parsed = nlohmann::json::parse(line);
        const int writer = parsed["writer"];
        // Writers may interleave, but each one's indexes must run 0, 1, 2 and so on, so a lost,
        // repeated or reordered line breaks its count.
        EXPECT_EQ(parsed["i"], next[writer]++);
    }
}

} // namespace
