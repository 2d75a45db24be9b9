#include "monetization/services/FirebaseManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using Json = nlohmann::ordered_json;

class FirebaseManagerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};

    // The flag is static and outlives the engine of each test, so it is cleared on both sides to
    // keep one test from affecting the next.
    void SetUp() override { FirebaseManager::hasInitialized = false; }
    void TearDown() override { FirebaseManager::hasInitialized = false; }

    void Configure(const std::string& config) {
        engine.Module<sdk::StandInHost>().Configure(sdk::StandInConfig::Parse(config),
                                                    sdk::StandInMode::Headless);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(0.1f);
        }
    }
    [[nodiscard]] std::vector<std::string> AppServicesCalls() const {
        std::ifstream in(dir.Path() / "sdk-traffic.jsonl");
        std::vector<std::string> calls;
        for (std::string text; std::getline(in, text);) {
            const Json line = Json::parse(text);
            if (line["sdk"] == "appServices") {
                // The time differs from run to run and the SDK is the same on every kept line.
                // Without these two keys the rest can be compared as exact text, since the ordered
                // JSON type keeps the keys as written.
                Json rest = line;
                rest.erase("t");
                rest.erase("sdk");
                calls.push_back(rest.dump());
            }
        }
        return calls;
    }
};

// Checks the order of the calls as well as the outcome: log level, dependency check, its answer,
// and only then analytics.
TEST_F(FirebaseManagerTest, AnAvailableDependencyCheckEnablesAnalyticsFromAWorkerThread) {
    std::vector<std::string> logged;
    std::thread::id loggedOn;
    const bool wasEnabled = engine::Log::IsEnabled();
    // Logging is a global setting. It is switched on so that the message reaches the sink, and put
    // back afterwards.
    engine::Log::SetEnabled(true);
    {
        const engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) {
            logged.emplace_back(message);
            loggedOn = std::this_thread::get_id();
        });
        FirebaseManager::Initialize();
        // Still false here, because no frame has run since the check was sent.
        EXPECT_FALSE(FirebaseManager::hasInitialized);
        Frames(10); // the check answers after half a second of unscaled time
    }
    engine::Log::SetEnabled(wasEnabled);
    EXPECT_TRUE(FirebaseManager::hasInitialized);
    EXPECT_EQ(logged, (std::vector<std::string>{"Enabling firebase Analytics"}));
    EXPECT_NE(loggedOn, std::this_thread::get_id());
    EXPECT_EQ(AppServicesCalls(), (std::vector<std::string>{
                                      R"({"call":"setLogLevel","level":"Error"})",
                                      R"({"call":"checkDependencies"})",
                                      R"({"event":"dependencyCheckCompleted","status":"Available"})",
                                      R"({"call":"setAnalyticsCollectionEnabled","enabled":true})",
                                  }));
}

TEST_F(FirebaseManagerTest, AnyOtherCheckResultLeavesAnalyticsOffSilently) {
    Configure(R"({"appServices": {"dependencies": "UnavailableUpdateRequired"}})");
    FirebaseManager::Initialize();
    Frames(10);
    EXPECT_FALSE(FirebaseManager::hasInitialized);
    // The check's answer is the last line of the traffic, so no call to enable analytics came
    // after it.
    EXPECT_EQ(AppServicesCalls().back(),
              R"({"event":"dependencyCheckCompleted","status":"UnavailableUpdateRequired"})");
}

// No frame is stepped, so the false comes from Initialize itself and not from a check's result.
TEST_F(FirebaseManagerTest, InitializeClearsAnEarlierSuccessUntilTheNewCheckAnswers) {
    FirebaseManager::hasInitialized = true;
    FirebaseManager::Initialize();
    EXPECT_FALSE(FirebaseManager::hasInitialized);
}

struct ConsentCase {
    std::optional<int> stored; // "UMP_isPersonalized", absent when empty
    std::string status;
};

class UpdateConsentStatusTest : public FirebaseManagerTest,
                                public ::testing::WithParamInterface<ConsentCase> {};

// Only a stored 1 or a missing key grants consent. With 2 stored, all four types are sent as
// denied, so the switch is not treated as true for every non-zero value.
TEST_P(UpdateConsentStatusTest, SetsAllFourConsentTypesFromThePersonalisedAdsSwitch) {
    // An empty optional writes nothing, which leaves the key absent and tests the default.
    if (GetParam().stored) {
        engine.Prefs().SetInt("UMP_isPersonalized", *GetParam().stored);
    }
    FirebaseManager::UpdateConsentStatus();
    const std::string& s = GetParam().status;
    EXPECT_EQ(AppServicesCalls(),
              (std::vector<std::string>{R"({"call":"setConsent","consent":{"AdStorage":")" + s +
                                        R"(","AnalyticsStorage":")" + s + R"(","AdUserData":")" + s +
                                        R"(","AdPersonalization":")" + s + R"("}})"}));
}

INSTANTIATE_TEST_SUITE_P(Switch, UpdateConsentStatusTest,
                         ::testing::Values(ConsentCase{std::nullopt, "granted"}, ConsentCase{1, "granted"},
                                           ConsentCase{0, "denied"}, ConsentCase{2, "denied"}));

} // namespace
