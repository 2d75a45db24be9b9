#include "monetization/ads/AdConstants.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class AdConstantsTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};

    // What is on disk now, not what the store holds in memory.
    [[nodiscard]] nlohmann::json SavedEntries() const {
        // Parsing throws if the file is missing or broken, so a value that was never saved fails
        // the test.
        std::ifstream in(dir.Path() / "prefs.json");
        return nlohmann::json::parse(in)["entries"];
    }
};

// A stored value and the reading it should give; an empty optional leaves the key out altogether.
struct FlagCase {
    std::optional<int> stored; // absent when empty
    bool set;
};

class StoredFlagTest : public AdConstantsTest, public ::testing::WithParamInterface<FlagCase> {};

// The same value goes under all three keys and each reader must agree. 2 and -1 must read as
// false, so a test for nonzero would not do.
TEST_P(StoredFlagTest, OnlyOneCounts) {
    for (const char* key :
         {AdConstants::removeAdsKey, AdConstants::privacyPolicyKey, AdConstants::useLogsKey}) {
        if (GetParam().stored) {
            engine.Prefs().SetInt(key, *GetParam().stored);
        }
    }
    EXPECT_EQ(AdConstants::AdsRemoved(), GetParam().set);
    EXPECT_EQ(AdConstants::PolicyAccepted(), GetParam().set);
    EXPECT_EQ(AdConstants::UseLogs(), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredFlagTest,
                         ::testing::Values(FlagCase{std::nullopt, false}, FlagCase{0, false},
                                           FlagCase{1, true}, FlagCase{2, false}, FlagCase{-1, false}));

TEST_F(AdConstantsTest, AcceptPolicyAndEnableLogsReachTheDiskAtOnce) {
    // The log switch is shared by the whole process. It is turned off first, so that finding it on
    // proves EnableLogs did it, and put back at the end for later tests.
    const bool logsWereOn = engine::Log::IsEnabled();
    engine::Log::SetEnabled(false);
    AdConstants::AcceptPolicy();
    EXPECT_EQ(SavedEntries()["PrivacyPolicy"], (nlohmann::json{{"int", 1}}));
    AdConstants::EnableLogs();
    EXPECT_EQ(SavedEntries()["UseLogs"], (nlohmann::json{{"int", 1}}));
    EXPECT_TRUE(engine::Log::IsEnabled());
    engine::Log::SetEnabled(logsWereOn);
}

TEST_F(AdConstantsTest, InternetAvailableFollowsTheScriptedNetwork) {
    engine.Module<sdk::StandInHost>().Configure(
        sdk::StandInConfig::Parse(R"({"network":{"online":false,"changes":[{"at":0.5,"online":true}]}})"),
        sdk::StandInMode::Headless);
    EXPECT_FALSE(AdConstants::InternetAvailable());
    // 40 frames are about 0.67 seconds, past the scripted change at 0.5.
    for (int i = 0; i < 40; ++i) {
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(AdConstants::InternetAvailable());
}

TEST(AdmobTestIdTest, ThePublishedTestUnitOfEachFormat) {
    // Banner and MREC share one unit, and a format with no unit gives an empty optional rather
    // than an empty string.
    const std::pair<AdFormat, std::optional<std::string>> table[] = {
        {AdFormat::Banner, "ca-app-pub-3940256099942544/6300978111"},
        {AdFormat::MREC, "ca-app-pub-3940256099942544/6300978111"},
        {AdFormat::Interstitial, "ca-app-pub-3940256099942544/1033173712"},
        {AdFormat::Rewarded, "ca-app-pub-3940256099942544/5224354917"},
        {AdFormat::AppOpen, "ca-app-pub-3940256099942544/9257395921"},
        {AdFormat::NativeAd, "ca-app-pub-3940256099942544/2247696110"},
        {AdFormat::RewardedInt, std::nullopt},
    };
    for (const auto& [format, unit] : table) {
        EXPECT_EQ(AdConstants::GetAdmobTestID(format), unit) << AdFormatName(format);
    }
}

} // namespace
