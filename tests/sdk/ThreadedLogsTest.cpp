// The engine log and the monetization log written from many threads at once, while the main
// thread switches the engine log and the support class rotates its file: every line arrives
// whole and once. Run under the tsan preset as well.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/BVMonetization.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

namespace {

constexpr int writers = 4;
constexpr int linesPerWriter = 400;

template <class Write> void FromManyThreads(Write write) {
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&write, w] {
            for (int i = 0; i < linesPerWriter; ++i) {
                write(w, i);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

TEST(ThreadedLogsTest, TheEngineLogTakesLinesFromAnyThreadWhileTheSwitchFlips) {
    std::map<std::string, int> received;
    const bool wasEnabled = engine::Log::IsEnabled();
    {
        const engine::ScopedLogSink sink(
            [&received](engine::LogLevel, std::string_view message) { ++received[std::string(message)]; });
        std::thread switcher([] {
            for (int i = 0; i < 200; ++i) {
                engine::Log::SetEnabled(i % 2 == 0);
            }
        });
        FromManyThreads([](int w, int i) {
            engine::Log::Info("gated " + std::to_string(w) + "/" + std::to_string(i));
            engine::Log::UserWarning("user " + std::to_string(w) + "/" + std::to_string(i));
        });
        switcher.join();
    }
    engine::Log::SetEnabled(wasEnabled);
    int userLines = 0;
    for (const auto& [message, count] : received) {
        EXPECT_EQ(count, 1) << message;
        userLines += message.starts_with("user ") ? 1 : 0;
    }
    EXPECT_EQ(userLines, writers * linesPerWriter) << "the user channel ignores the switch";
}

TEST(ThreadedLogsTest, TheMonetizationLogKeepsEveryLineWholeAcrossRotations) {
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};
    auto& support = engine.Module<sdk::BVMonetization>();
    const std::string payload(1200, 'm'); // 1600 lines of this fill the 1 MiB file about twice
    FromManyThreads([&](int w, int i) {
        support.logMessage(std::to_string(w) + " " + std::to_string(i) + " " + payload);
    });

    std::vector<int> next(writers, 0);
    int lines = 0;
    // Oldest file first: each writer's lines come in its order across the rotations.
    for (const char* name : {"monetization.log.2", "monetization.log.1", "monetization.log"}) {
        std::ifstream in(dir.Path() / name);
        for (std::string line; std::getline(in, line); ++lines) {
            std::istringstream fields(line);
            std::string time, level, text;
            int writer = -1, index = -1;
            fields >> time >> level >> writer >> index >> text;
            ASSERT_EQ(level, "I") << line.substr(0, 40);
            ASSERT_EQ(text, payload);
            ASSERT_GE(writer, 0);
            EXPECT_EQ(index, next[writer]++);
        }
    }
    EXPECT_EQ(lines, writers * linesPerWriter);
}

} // namespace
