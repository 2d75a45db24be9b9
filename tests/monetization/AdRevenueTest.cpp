// Ad revenue and placement reports as the three analytics services receive them, read back from
// the traffic log.

#include "engine/Engine.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Every test gets its own directory and engine, so the log holds only that test's lines. The
// managers' fields are static, though, and outlive both, which is why they are reset around each
// test.
class AdRevenueTest : public ::testing::Test {
protected:
    // Stays above the engine: members are built in this order and destroyed in reverse, so the
    // directory exists when its path is handed over and outlasts the engine.
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};

    void SetUp() override {
        AnalyticsManager::PlacementName = "none";
        FirebaseManager::hasInitialized = false;
    }
    // Runs the same reset again, so that a later test with another fixture doesn't inherit a
    // placement or a ready flag.
    void TearDown() override { SetUp(); }

    // The traffic lines of one stand-in, without the time.
    [[nodiscard]] std::vector<Json> Traffic(const std::string& sdk) const {
        // The file is read anew on each call, so a call sees the lines written so far. If nothing
        // was logged the stream fails to open and the list is empty.
        std::ifstream in(dir.Path() / "sdk-traffic.jsonl");
        std::vector<Json> lines;
        for (std::string text; std::getline(in, text);) {
            Json line = Json::parse(text);
            if (line["sdk"] == sdk) {
                // The time changes from run to run and the SDK is known from the filter. Without
                // both, a line can be compared whole with a literal.
                line.erase("t");
                line.erase("sdk");
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
};

// 500000 micro-units divided by 1000000 give 0.5. Both records label that same number USD although
// EUR was passed in, so no exchange rate is applied.
TEST_F(AdRevenueTest, ASecondaryBannerPaidInEurosBeforeAnalyticsIsReadyGoesOutInDollarsWithoutPlacement) {
    AnalyticsManager::ReportRevenue_Admob(sdk::AdValue{500000, "EUR", sdk::AdValuePrecision::Precise},
                                          AdFormat::Banner, "banner-unit");
    EXPECT_TRUE(Traffic("appServices").empty());
    // Comparing whole lists also proves that there is exactly one line and that it has no further
    // keys.
    EXPECT_EQ(Traffic("attribution"),
              (std::vector<Json>{Json::parse(
                  R"({"call":"trackAdRevenue","source":"admob_sdk","revenue":0.5,"currency":"USD"})")}));
    EXPECT_EQ(Traffic("secondAnalytics"),
              (std::vector<Json>{Json::parse(R"({"call":"reportAdRevenue","amount":0.5,"currency":"USD",
                  "adType":"banner","adNetwork":"Admob_Native","adUnit":"banner-unit"})")}));
}

// With the ready flag set, the same call now reaches appServices too, and there the currency stays
// the EUR that was passed in.
TEST_F(AdRevenueTest, OnceAnalyticsIsReadyTheSecondaryRevenueIsAnImpressionWithSixParametersInOrder) {
    FirebaseManager::hasInitialized = true;
    AnalyticsManager::ReportRevenue_Admob(sdk::AdValue{1234567, "EUR", sdk::AdValuePrecision::Estimated},
                                          AdFormat::Rewarded, "rewarded-unit");
    const auto lines = Traffic("appServices");
    ASSERT_EQ(lines.size(), 1u);
    // The key "value" is already in the literal because an ordered object keeps a key's position
    // when it is assigned again. Adding it later would put it after "currency".
    Json expected = Json::parse(R"({"call":"logEvent","name":"ad_impression","parameters":{
        "ad_platform":"Admob","ad_source":"Admob_Native","ad_unit_name":"Rewarded_rewarded-unit",
        "ad_format":"Admob_Rewarded","value":0,"currency":"EUR"}})");
    // The micro-units are divided in single precision before they widen to double.
    expected["parameters"]["value"] = static_cast<double>(1234567.0f / 1000000.0f);
    // Comparing the dumped text makes the order of the keys and every digit of the value count.
    EXPECT_EQ(lines[0].dump(), expected.dump());
}

TEST_F(AdRevenueTest, AMediationInterstitialCarriesTheLowerCasePlacementAndItsHiddenEventTheTextAsItIs) {
    FirebaseManager::hasInitialized = true;
    AnalyticsManager::PlacementName = "MainMenu_Start";
    // This revenue is already a plain amount: 0.02 goes in and 0.02 comes out, with no division by
    // a million as on the other path.
    AnalyticsManager::ReportRevenue_Applovin(sdk::MediationAdInfo{"inter-unit", "Pangle", "", 0.02},
                                             AdFormat::Interstitial);
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Interstitial);

    // Copies the parameters out, since the list they come from is gone at the end of the
    // statement. With at(0), a missing line raises an exception instead of reading past the end.
    const auto impression = Traffic("appServices").at(0)["parameters"];
    EXPECT_EQ(impression.dump(), Json::parse(R"({"ad_platform":"AppLovin","ad_source":"Pangle",
        "ad_unit_name":"Interstitial_inter-unit","ad_format":"Applovin_Interstitial","value":0.02,
        "currency":"USD"})")
                                     .dump());
    EXPECT_EQ(Traffic("attribution").at(0),
              Json::parse(R"({"call":"trackAdRevenue","source":"applovin_max_sdk","revenue":0.02,
                  "currency":"USD","adRevenueNetwork":"Pangle","adRevenueUnit":"Interstitial_inter-unit"})"));
    // Lines stand in the order of the calls, so the revenue record comes first and the placement
    // event second.
    const auto second = Traffic("secondAnalytics");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]["placement"], "mainmenu_start");
    EXPECT_EQ(second[0]["adType"], "interstitial");
    // The parameters are JSON text held in a string, not a nested object, hence the escaped
    // quotes.
    EXPECT_EQ(second[1], Json::parse(R"({"call":"reportEvent","name":"Placements",
                             "params":"{\"Interstitial\":\"MainMenu_Start\"}"})"));
}

TEST_F(AdRevenueTest, AMediationAppOpenIsOfTypeOtherWithoutPlacement) {
    FirebaseManager::hasInitialized = true;
    // A placement is set on purpose, so its absence from the record must come from the format and
    // not from an empty name.
    AnalyticsManager::PlacementName = "Gameplay_Restart";
    AnalyticsManager::ReportRevenue_Applovin(sdk::MediationAdInfo{"open-unit", "AppLovin", "", 0.01},
                                             AdFormat::AppOpen);
    EXPECT_EQ(Traffic("appServices").at(0)["parameters"]["ad_format"], "Applovin_AppOpen");
    const auto record = Traffic("secondAnalytics").at(0);
    EXPECT_EQ(record["adType"], "other");
    EXPECT_FALSE(record.contains("placement"));
}

TEST_F(AdRevenueTest, AnAbsentValueOrInfoSendsNothing) {
    // The ready flag is set so that silence can't be put down to analytics not having started.
    FirebaseManager::hasInitialized = true;
    AnalyticsManager::ReportRevenue_Admob(std::nullopt, AdFormat::Banner, "unit");
    AnalyticsManager::ReportRevenue_Applovin(std::nullopt, AdFormat::Banner);
    // The services share one log, so a file that was never created proves that none of them was
    // called.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "sdk-traffic.jsonl"));
}

struct AdTypeCase {
    AdFormat format;
    sdk::SecondAnalyticsAdType type;
    bool placement;
};

class AdTypeTest : public ::testing::TestWithParam<AdTypeCase> {};

TEST_P(AdTypeTest, MapsTheFormatAndSaysWhetherItCarriesAPlacement) {
    EXPECT_EQ(AnalyticsManager::GetAdType(GetParam().format), GetParam().type);
    EXPECT_EQ(AnalyticsManager::isValidPlacementName(GetParam().format), GetParam().placement);
}

using Type = sdk::SecondAnalyticsAdType;
// The less obvious rows: a rewarded interstitial counts as Interstitial and not as Rewarded, and
// 42, which matches none of the other rows, falls back to Other without a placement.
INSTANTIATE_TEST_SUITE_P(EveryFormat, AdTypeTest,
                         ::testing::Values(AdTypeCase{AdFormat::Banner, Type::Banner, false},
                                           AdTypeCase{AdFormat::MREC, Type::MediumRectangle, false},
                                           AdTypeCase{AdFormat::Interstitial, Type::Interstitial, true},
                                           AdTypeCase{AdFormat::Rewarded, Type::Rewarded, true},
                                           AdTypeCase{AdFormat::AppOpen, Type::Other, false},
                                           AdTypeCase{AdFormat::NativeAd, Type::Native, false},
                                           AdTypeCase{AdFormat::RewardedInt, Type::Interstitial, true},
                                           AdTypeCase{static_cast<AdFormat>(42), Type::Other, false}));

} // namespace
