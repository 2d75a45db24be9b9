/*
 * Checks how a record picks its next clip, in turn or at random, by drawing several times from
 * small records and comparing the clip ids.
 */
#include "audio/AudioData.h"

#include "engine/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

AudioData RecordOf(const std::vector<std::string>& ids, bool random = false) {
    AudioData record;
    record.Random = random;
    for (const std::string& id : ids) {
        record.Clips.push_back({id, 1.0f});
    }
    return record;
}

std::vector<std::string> Draw(AudioData& record, engine::Random& rng, int times) {
    std::vector<std::string> drawn;
    for (int i = 0; i < times; ++i) {
        auto clip = record.DrawClip(rng);
        drawn.push_back(clip ? clip->id : "<none>");
    }
    return drawn;
}

TEST(AudioDataTest, SequentialDrawsMoveOnBeforeTheyDraw) {
    struct Case {
        std::vector<std::string> clips;
        std::vector<std::string> expected;
    };
    // The index starts at 0 and steps before the read: three clips give 1, 2, 0, 1, hence B, C, A,
    // B.
    const std::vector<Case> cases{
        {{"A", "B", "C"}, {"B", "C", "A", "B"}},
        {{"A", "B"}, {"B", "A", "B"}},
        {{"A"}, {"A", "A", "A"}},
        {{}, {"<none>"}},
    };
    engine::Random rng(1);
    for (const Case& c : cases) {
        AudioData record = RecordOf(c.clips);
        EXPECT_EQ(Draw(record, rng, static_cast<int>(c.expected.size())), c.expected)
            << c.clips.size() << " clips";
    }
}

TEST(AudioDataTest, RandomDrawsReachEveryClipAndLeaveTheIndexAlone) {
    engine::Random rng(3);
    AudioData record = RecordOf({"A", "B", "C"}, true);
    // The seed is fixed, so these 200 draws come out the same on every run.
    const auto drawn = Draw(record, rng, 200);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(record.clipIndex, 0);
}

} // namespace
