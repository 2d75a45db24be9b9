/*
 * Checks that a preferences store keeps typed values exactly and writes them in a fixed JSON form,
 * and what it does when its file is damaged, a save fails or the process is killed. Tests work on
 * one file in a temporary folder and read it back through a second store, because a new store
 * takes its values from disk. The log is captured, so messages can be counted too. The kill test
 * forks a child that saves in a loop, reports finished saves through a pipe and is stopped while
 * it works.
 */
#include "engine/PrefsStore.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PrefsStore;
using engine::PrefType;
using namespace std::string_literals;

// Returns the exact bytes, with no newline translation. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::ostringstream content;
    content << input.rdbuf();
    return content.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

bool SameBits(float a, float b) {
    // Comparing with == would take 0.0 and -0.0 for equal; the bit patterns tell them apart.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

class PrefsStoreTest : public ::testing::Test {
protected:
    PrefsStoreTest()
        : root(fs::temp_directory_path() / ("prefs-store-test-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(std::random_device{}()))),
          file(root / "data" / "prefs.json") {
        // Just root is created here. The data folder below it is left out, so a first save has to
        // create it.
        fs::create_directories(root);
    }

    ~PrefsStoreTest() override {
        std::error_code ignored;
        // The read-only folder test can end with the folder still write-protected, which would
        // stop the removal. Errors go into a code and are dropped, because the folder may not
        // exist and a destructor must not throw.
        fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    // Log lines that mention every one of the given texts.
    [[nodiscard]] int LogLinesMentioning(std::initializer_list<std::string> texts) const {
        int count = 0;
        for (const auto& line : logs) {
            bool all = true;
            for (const auto& text : texts) {
                all = all && line.second.find(text) != std::string::npos;
            }
            count += all ? 1 : 0;
        }
        return count;
    }

    // The store holds a change ("level" = 3) that cannot be written until unblock() runs.
    void ExpectSaveFailsUntilUnblocked(PrefsStore& store, const std::function<void()>& unblock) {
        EXPECT_NO_THROW(store.Save());
        // The second attempt fails for the same reason and must add no second message.
        EXPECT_NO_THROW(store.Save());
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(store.GetInt("level"), 3);
        ASSERT_EQ(logs.size(), 1U) << "a retried failure is logged once";
        EXPECT_EQ(logs[0].first, LogLevel::Error);
        EXPECT_EQ(LogLinesMentioning({file.string()}), 1);

        unblock();
        store.Save();
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(PrefsStore(file).GetInt("level"), 3);
    }

    fs::path root;
    fs::path file;
    std::vector<std::pair<LogLevel, std::string>> logs;
    // Declared last, so capturing stops before logs is destroyed. The message is a view and is
    // copied, as its text may not outlast the call.
    engine::ScopedLogSink sink{
        [this](LogLevel level, std::string_view message) { logs.emplace_back(level, std::string(message)); }};
};

TEST_F(PrefsStoreTest, EveryTypeRoundTripsExactlyThroughANewStore) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"minus", -1}, {"min", INT_MIN}, {"max", INT_MAX}};
    // 0.1 and 1/3 need enough digits to come back unchanged, and -0.0 must keep its sign. 16777215
    // is 2^24 - 1, the largest odd whole number a float holds, and 1.17549421e-38 is the largest
    // denormal, just below FLT_MIN.
    const std::vector<std::pair<std::string, float>> floats = {{"tenth", 0.1f},
                                                               {"third", 1.0f / 3.0f},
                                                               {"negativeZero", -0.0f},
                                                               {"largest", FLT_MAX},
                                                               {"lowest", -FLT_MAX},
                                                               {"smallestNormal", FLT_MIN},
                                                               {"denormal", FLT_TRUE_MIN},
                                                               {"odd", 16777215.0f},
                                                               {"tiny", 1.17549421e-38f}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"", "empty key"},
        {"emptyText", ""},
        {"escapes", "quote \" backslash \\ newline \n tab \t"},
        {"unicode ✓", "ünïcödé ✓ 日本"},
        {"nul", "a\0b"s}};

    PrefsStore writer(file);
    for (const auto& [key, value] : ints) {
        writer.SetInt("i." + key, value);
    }
    for (const auto& [key, value] : floats) {
        writer.SetFloat("f." + key, value);
    }
    for (const auto& [key, value] : strings) {
        writer.SetString("s." + key, value);
    }
    writer.Save();
    EXPECT_FALSE(writer.IsDirty());

    const PrefsStore reader(file);
    const std::vector<std::string> keys = reader.Keys();
    EXPECT_EQ(keys, writer.Keys());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(reader.GetInt("i." + key, 42), value) << key;
    }
    for (const auto& [key, value] : floats) {
        // Get returns the entry with its type; GetFloat would hide a missing entry behind its
        // default.
        const auto stored = reader.Get("f." + key);
        ASSERT_TRUE(stored.has_value()) << key;
        EXPECT_EQ(stored->type, PrefType::Float) << key;
        EXPECT_TRUE(SameBits(stored->floatValue, value))
            << key << ": " << stored->floatValue << " != " << value;
    }
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(reader.GetString("s." + key, "default"), value) << key;
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(PrefsStoreTest, WritesAndReadsTheDocumentedFormat) {
    PrefsStore writer(file);
    writer.SetInt("b", 1);
    writer.SetString("a", "x");
    writer.SetFloat("c", 0.5f);
    writer.SetFloat("d", 0.1f);
    writer.Save();
    // Keys come out sorted although b was set first, there is no white space, and 0.1f is written
    // as the short 0.1, not as the longer decimal of its stored value.
    EXPECT_EQ(
        ReadBytes(file),
        R"({"version":1,"entries":{"a":{"string":"x"},"b":{"int":1},"c":{"float":0.5},"d":{"float":0.1}}})");

    // Reading is freer than writing: members in another order, extra white space, a whole number
    // for a float and an escaped character are all accepted.
    WriteBytes(file, R"({ "entries": { "n": {"int": -5}, "whole": {"float": 2}, "s": {"string": "\u00e9"} },
                          "version": 1 })");
    const PrefsStore reader(file);
    EXPECT_EQ(reader.GetInt("n"), -5);
    EXPECT_EQ(reader.GetFloat("whole"), 2.0f);
    EXPECT_EQ(reader.GetString("s"), "é");
}

TEST_F(PrefsStoreTest, GettersReturnTheDefaultForMissingKeysAndOtherTypes) {
    PrefsStore store(file);
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "7");

    // Types are not converted: the int 5 does not read as 5.0, nor the text 7 as a number.
    for (const std::string key : {"int", "string", "missing"}) {
        EXPECT_EQ(store.GetFloat(key, -1.5f), -1.5f) << key;
    }
    for (const std::string key : {"float", "string", "missing"}) {
        EXPECT_EQ(store.GetInt(key, -9), -9) << key;
    }
    for (const std::string key : {"int", "float", "missing"}) {
        EXPECT_EQ(store.GetString(key, "fallback"), "fallback") << key;
    }
    EXPECT_FALSE(store.Get("missing").has_value());
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.Get("int")->type, PrefType::Int);

    // A key holds one value of one type, so this replaces the int, and GetInt falls back to its
    // default.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -9), -9);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST_F(PrefsStoreTest, DeletionsArePersisted) {
    PrefsStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    store.Save();

    store.DeleteKey("b");
    EXPECT_TRUE(store.IsDirty());
    store.Save();
    EXPECT_EQ(PrefsStore(file).Keys(), (std::vector<std::string>{"a", "c"}));

    store.DeleteAll();
    store.Save();
    EXPECT_TRUE(PrefsStore(file).Keys().empty());
    EXPECT_EQ(ReadBytes(file), R"({"version":1,"entries":{}})");
}

TEST_F(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    PrefsStore store(file);
    store.Save();
    EXPECT_FALSE(fs::exists(file)) << "an untouched empty store writes nothing";

    store.SetInt("a", 1);
    store.Save();
    ASSERT_TRUE(fs::exists(file));

    // Setting an equal value or deleting an absent key is no change. The file is removed next so
    // that any write by Save would show.
    store.SetInt("a", 1);
    store.DeleteKey("missing");
    EXPECT_FALSE(store.IsDirty());
    fs::remove(file);
    store.Save();
    EXPECT_FALSE(fs::exists(file));

    store.SetFloat("a", 1.0f);
    EXPECT_TRUE(store.IsDirty()) << "the same number as another type is a change";
}

TEST_F(PrefsStoreTest, RefusesValuesTheFileCannotHoldAndKeepsThePreviousOne) {
    const std::string notUtf8 = "bad \xff\xfe";
    const std::vector<std::pair<std::string, std::function<void(PrefsStore&)>>> cases = {
        {"NaN", [](PrefsStore& s) { s.SetFloat("k", std::numeric_limits<float>::quiet_NaN()); }},
        {"infinity", [](PrefsStore& s) { s.SetFloat("k", -std::numeric_limits<float>::infinity()); }},
        {"text not UTF-8", [&](PrefsStore& s) { s.SetString("k", notUtf8); }},
        {"key not UTF-8", [&](PrefsStore& s) { s.SetInt(notUtf8, 2); }},
    };
    for (const auto& [name, refusedSet] : cases) {
        SCOPED_TRACE(name);
        logs.clear();
        PrefsStore store(file);
        // From the second case on the file already holds k = 1, so the set and the save change
        // nothing there.
        store.SetInt("k", 1);
        store.Save();

        EXPECT_NO_THROW(refusedSet(store));
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"k"});
        EXPECT_EQ(store.GetInt("k"), 1);
        ASSERT_EQ(logs.size(), 1U);
        EXPECT_EQ(logs[0].first, LogLevel::Warning);
        EXPECT_EQ(PrefsStore(file).GetInt("k"), 1);
    }
}

TEST_F(PrefsStoreTest, DamagedFileStartsEmptyAndIsKeptAsideWithItsBytes) {
    // 2147483648 is one above INT_MAX, -2147483649 one below INT_MIN, and 1e39 exceeds FLT_MAX,
    // about 3.4e38. In the last case one bad entry makes the store reject the good one too, so no
    // half-read set is used.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", R"({"version":1,"entries":{"a":{"int":1})"},
        {"garbage", "\0\xff\x13 not json"s},
        {"empty", ""},
        {"null", "null"},
        {"array", "[1,2]"},
        {"wrong version", R"({"version":2,"entries":{}})"},
        {"version as text", R"({"version":"1","entries":{}})"},
        {"missing entries", R"({"version":1})"},
        {"entries not an object", R"({"version":1,"entries":[]})"},
        {"unknown type", R"({"version":1,"entries":{"a":{"bool":true}}})"},
        {"two types in one entry", R"({"version":1,"entries":{"a":{"int":1,"float":2}}})"},
        {"int out of range", R"({"version":1,"entries":{"a":{"int":2147483648}}})"},
        {"int below range", R"({"version":1,"entries":{"a":{"int":-2147483649}}})"},
        {"int with a fraction", R"({"version":1,"entries":{"a":{"int":1.5}}})"},
        {"float out of range", R"({"version":1,"entries":{"a":{"float":1e39}}})"},
        {"one bad entry among good ones", R"({"version":1,"entries":{"good":{"int":1},"bad":{"string":3}}})"},
    };
    const fs::path kept = WithSuffix(file, ".damaged");
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteBytes(file, bytes);
        logs.clear();

        const PrefsStore store(file);
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_FALSE(store.IsDirty());
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadBytes(kept), bytes);
        EXPECT_EQ(logs.size(), 1U);
        // The closing quote is part of the search: the kept path begins with the file's own path,
        // so without the quote a message naming just the kept file would match both.
        EXPECT_EQ(LogLinesMentioning({file.string() + "'", kept.string() + "'"}), 1);
        // Frees the name, or the next case would be kept as .damaged.1.
        fs::remove(kept);
    }
}

TEST_F(PrefsStoreTest, LaterDamageNeverOverwritesAnEarlierKeptCopy) {
    const std::vector<std::pair<std::string, std::string>> rounds = {
        {".damaged", "first"}, {".damaged.1", "second"}, {".damaged.2", "third"}};
    for (const auto& [suffix, bytes] : rounds) {
        WriteBytes(file, bytes);
        // Opening the store is what moves the damaged file aside, under the first free name of the
        // series.
        const PrefsStore store(file);
        EXPECT_TRUE(store.Keys().empty());
    }
    for (const auto& [suffix, bytes] : rounds) {
        EXPECT_EQ(ReadBytes(WithSuffix(file, suffix)), bytes) << suffix;
    }

    PrefsStore fresh(file);
    fresh.SetInt("after", 1);
    fresh.Save();
    EXPECT_EQ(PrefsStore(file).GetInt("after"), 1);
}

TEST_F(PrefsStoreTest, CrashBeforeTheRenameLeavesTheOldContent) {
    const std::string newDocument = R"({"version":1,"entries":{"level":{"int":9}}})";
    const std::vector<std::pair<std::string, std::string>> leftovers = {
        {"garbage", "\x01\x02garbage"},
        {"partly written", newDocument.substr(0, newDocument.size() / 2)},
        {"completely written", newDocument},
    };
    const fs::path temporary = WithSuffix(file, ".tmp");
    for (const auto& [name, bytes] : leftovers) {
        SCOPED_TRACE(name);
        // Puts level back to 1, as the case before ended with 2.
        PrefsStore old(file);
        old.SetInt("level", 1);
        old.Save();
        // Stands for a process that died before renaming its temporary file. Even the complete one
        // with level 9 must be ignored, since the rename is what makes a save count.
        WriteBytes(temporary, bytes);
        logs.clear();

        PrefsStore store(file);
        EXPECT_EQ(store.GetInt("level"), 1);
        EXPECT_TRUE(logs.empty());
        EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged")));

        store.SetInt("level", 2);
        store.Save();
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_EQ(PrefsStore(file).GetInt("level"), 2);
    }
}

// ---- A real crash: a child process saves in a loop and is killed at an arbitrary moment ------

std::string BlobFor(int generation) {
    // Large enough that one save needs several write calls.
    return std::string(200'000, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
}

float RatioFor(int generation) {
    // Derived from the generation, like the blob, so that a set mixed from two saves can be
    // recognised.
    return static_cast<float>(generation) / 7.0f;
}

void WriteGeneration(PrefsStore& store, int generation) {
    store.SetInt("generation", generation);
    store.SetFloat("ratio", RatioFor(generation));
    store.SetString("blob", BlobFor(generation));
}

[[noreturn]] void SaveGenerationsUntilKilled(const fs::path& file, int acknowledgements) {
    PrefsStore store(file);
    for (int generation = store.GetInt("generation") + 1;; ++generation) {
        WriteGeneration(store, generation);
        store.Save();
        // The number is sent after Save has returned and left nothing dirty, so an acknowledged
        // generation must be on disk. A failure ends the child with code 2, through _exit so that
        // none of the test program's own shutdown runs in the copy.
        if (store.IsDirty() ||
            ::write(acknowledgements, &generation, sizeof generation) != sizeof generation) {
            ::_exit(2);
        }
    }
}

// Reads up to `count` acknowledgements, fewer once the child has closed the pipe; returns the last one.
int ReadAcknowledgements(int pipe, int count, int last) {
    for (int received = 0; received < count; ++received) {
        int generation = 0;
        // A read of 0 bytes means that all write ends are closed and the pipe is empty. A number
        // of this size is written in one piece, so half of one is not seen.
        if (::read(pipe, &generation, sizeof generation) != sizeof generation) {
            break;
        }
        last = generation;
    }
    return last;
}

// Returns once `count` changes (create, write, close, rename) happened in the watched folder. The
// poll limit only keeps a broken child from hanging the test.
void WaitForFolderChanges(int watch, int count) {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    pollfd ready{.fd = watch, .events = POLLIN, .revents = 0};
    while (count > 0 && ::poll(&ready, 1, 10'000) > 0) {
        const ssize_t length = ::read(watch, buffer.data(), buffer.size());
        for (ssize_t offset = 0; offset < length && count > 0; --count) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            // Records vary in size: a fixed header is followed by len bytes of name, so the offset
            // moves by both. One read can return several.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

TEST_F(PrefsStoreTest, KilledWriterLeavesAnOldOrANewCompleteSet) {
    {
        // Writes generation 0, so that the first child has a set to replace and the folder to be
        // watched exists.
        PrefsStore initial(file);
        WriteGeneration(initial, 0);
        initial.Save();
    }
    constexpr std::uint32_t watchedChanges =
        IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        // The watch is set before the fork, so the child's first changes are not missed.
        ASSERT_GE(::inotify_add_watch(watch, file.parent_path().c_str(), watchedChanges), 0);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child ends by exiting or being killed, not by returning into the test. Each side
        // closes the pipe end it does not use; with the parent's write end left open, the later
        // read would never see the end of the pipe.
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveGenerationsUntilKilled(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        // One save makes about five changes in the folder, so successive rounds kill the child at
        // successive steps of a save, the file writes included.
        WaitForFolderChanges(watch, 10 + round);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Drains the pipe after the child is gone; the result is the last acknowledged generation,
        // or -1 if there was none.
        const int acknowledged = ReadAcknowledgements(pipeEnds[0], INT_MAX, -1);
        ::close(pipeEnds[0]);
        ::close(watch);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped saving by itself";

        const PrefsStore reloaded(file);
        const int generation = reloaded.GetInt("generation", -1);
        // It may be larger: a child killed between the rename and the acknowledgement can leave
        // generation 8 on disk with 7 acknowledged.
        EXPECT_GE(generation, acknowledged) << "a save that returned must survive the crash";
        EXPECT_EQ(reloaded.Keys(), (std::vector<std::string>{"blob", "generation", "ratio"}));
        EXPECT_EQ(reloaded.GetFloat("ratio"), RatioFor(generation));
        EXPECT_TRUE(reloaded.GetString("blob") == BlobFor(generation)) << "the text belongs to another save";
        EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged")));
    }
}

// ---- Write failures ---------------------------------------------------------------------------

TEST_F(PrefsStoreTest, SaveIntoAPathBlockedByAFileKeepsTheChangesForALaterSave) {
    // data is now a file, so the folder cannot be created and the save fails. Opening the store
    // must log nothing, as the helper expects a single message in all.
    WriteBytes(file.parent_path(), "a file where the folder should be");
    PrefsStore store(file);
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("level", 3);

    ExpectSaveFailsUntilUnblocked(store, [&] { fs::remove(file.parent_path()); });
}

TEST_F(PrefsStoreTest, SaveIntoAReadOnlyFolderKeepsTheChangesForALaterSave) {
    const fs::path folder = file.parent_path();
    fs::create_directories(folder);
    // Without write permission no file can be created in the folder, not even the temporary one.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    // Some users, such as root, are not held by the permissions. If the probe file can be made,
    // the save would not be blocked, and the test is skipped.
    if (std::ofstream(folder / "probe")) {
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    PrefsStore store(file);
    store.SetInt("level", 3);

    ExpectSaveFailsUntilUnblocked(store, [&] { fs::permissions(folder, fs::perms::owner_all); });
}

} // namespace
