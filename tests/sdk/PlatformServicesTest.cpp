// The Android-side stand-ins: connectivity, the support class, toasts, addresses, language.

#include "engine/Engine.h"
#include "sdk/AndroidToasts.h"
#include "sdk/BVMonetization.h"
#include "sdk/Connectivity.h"
#include "sdk/StandInHost.h"
#include "sdk/SystemLanguage.h"
#include "sdk/UrlOpener.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using sdk::StandInConfig;
using sdk::StandInMode;

class PlatformServicesTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // 42 is the seed from which the headless advertising id is expected to follow.
    engine::Engine engine{{dir.Path(), 42, {}}};

    // "{}" leaves every setting at its default. The host is returned so that a test can pass it
    // straight on, as the language test does.
    sdk::StandInHost& Configure(std::string_view config, StandInMode mode = StandInMode::Headless) {
        auto& host = engine.Module<sdk::StandInHost>();
        host.Configure(StandInConfig::Parse(config), mode);
        return host;
    }

    // Reads the file afresh on each call, so a result kept in a variable doesn't grow with later
    // events. A missing file gives an empty list, and a line that is not JSON throws and fails the
    // test.
    std::vector<nlohmann::json> Traffic() const {
        std::ifstream in(dir.Path() / "sdk-traffic.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    void StepTo(double seconds) {
        // The target is a point on the clock, not a duration, and is reached in whole frames:
        // StepTo(1.01) stops after 61 frames, at about 1.017 s. The small tolerance keeps rounding
        // in the summed frame times from costing an extra frame.
        while (engine.Clock().realtimeSinceStartup + 1e-9 < seconds) {
            engine.Step(1.0f / 60.0f);
        }
    }
};

TEST_F(PlatformServicesTest, ScriptedConnectivityChangesAtItsTimesAlsoWhileTheGameIsPaused) {
    Configure(R"({"network":{"online":true,"changes":[{"at":1,"online":false},{"at":2,"online":true}]}})");
    auto& connectivity = engine.Module<sdk::Connectivity>();
    EXPECT_TRUE(connectivity.IsOnline());
    // Held for the rest of the test, so both changes have to follow real time rather than game
    // time.
    engine.HoldApplicationPause("test");
    StepTo(1.01);
    EXPECT_FALSE(connectivity.IsOnline());
    StepTo(2.01);
    EXPECT_TRUE(connectivity.IsOnline());
    const auto traffic = Traffic();
    // One line for each change; neither the initial state nor the IsOnline() calls are written.
    ASSERT_EQ(traffic.size(), 2u);
    EXPECT_EQ(traffic[0],
              (nlohmann::json{
                  {"t", 1.0}, {"sdk", "android"}, {"event", "connectivityChanged"}, {"online", false}}));
}

TEST_F(PlatformServicesTest, WithoutAScriptHeadlessIsOnline) {
    Configure("{}");
    EXPECT_TRUE(engine.Module<sdk::Connectivity>().IsOnline());
}

TEST_F(PlatformServicesTest, TheLogMethodsAppendToTheMonetizationLogAndRotateKeepingThreeFiles) {
    Configure("{}");
    auto& bridge = engine.Module<sdk::BVMonetization>();
    bridge.logMessage("hello");
    bridge.logError("bad \"thing\"");
    std::ifstream in(bridge.LogFile());
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, "0.000 I hello");
    EXPECT_EQ(second, "0.000 E bad \"thing\"");
    EXPECT_EQ(Traffic()[0]["call"], "logMessage");

    // Twenty lines of 200 KiB come to about 4 MB, enough to rotate repeatedly. The current file,
    // .1 and .2 are the three that remain, so .3 must not appear.
    const std::string big(200 * 1024, 'x');
    for (int i = 0; i < 20; ++i) {
        bridge.logWarning(big);
    }
    namespace fs = std::filesystem;
    EXPECT_TRUE(fs::exists(bridge.LogFile().string() + ".1"));
    EXPECT_TRUE(fs::exists(bridge.LogFile().string() + ".2"));
    EXPECT_FALSE(fs::exists(bridge.LogFile().string() + ".3"));
    for (const auto& file : {bridge.LogFile().string(), bridge.LogFile().string() + ".1"}) {
        // The limit holds for the file being written as well as for a rotated one, so a line may
        // not push a file past it.
        EXPECT_LE(fs::file_size(file), sdk::BVMonetization::rotateAtBytes);
    }
}

TEST_F(PlatformServicesTest, TheAdvertisingIdFollowsTheSeedHeadlessOrIsAbsentWhenConfigured) {
    Configure("{}");
    const auto id = engine.Module<sdk::BVMonetization>().getAdvertisingId();
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, sdk::BVMonetization::AdvertisingIdFromSeed(42));
    EXPECT_NE(*id, sdk::BVMonetization::AdvertisingIdFromSeed(43));
    // The usual UUID form: 32 hex digits and 4 hyphens. Index 14, after 8 digits, a hyphen, 4
    // digits and a hyphen, is the version digit, 4 for random ones.
    EXPECT_EQ(id->size(), 36u);
    EXPECT_EQ((*id)[14], '4');
}

TEST_F(PlatformServicesTest, NoAdvertisingIdWhenTheConfigSaysSo) {
    Configure(R"({"android":{"advertisingId":false}})");
    EXPECT_FALSE(engine.Module<sdk::BVMonetization>().getAdvertisingId());
    // The call is logged even when there is no id, with a null result.
    EXPECT_TRUE(Traffic().back()["result"].is_null());
}

TEST_F(PlatformServicesTest, TheWindowKeepsOneRandomAdvertisingIdPerInstallation) {
    Configure("{}", StandInMode::Window);
    auto& bridge = engine.Module<sdk::BVMonetization>();
    const auto first = bridge.getAdvertisingId();
    ASSERT_TRUE(first);
    // The second call must return the id chosen by the first instead of drawing a new one.
    EXPECT_EQ(bridge.getAdvertisingId(), first);
    // In the window the id must not come from the engine's seed, or every installation with that
    // seed would share it.
    EXPECT_NE(*first, sdk::BVMonetization::AdvertisingIdFromSeed(42));
}

TEST_F(PlatformServicesTest, AToastShowsForItsLengthOfUnscaledTimeAndFades) {
    Configure("{}");
    auto& toasts = engine.Module<sdk::AndroidToasts>();
    toasts.Show("Logs Enabled", false);
    ASSERT_TRUE(toasts.Current());
    EXPECT_EQ(toasts.Current()->message, "Logs Enabled");
    // With game time stopped, the toast can only run out if it counts unscaled time.
    engine.Clock().timeScale = 0.0f;
    StepTo(1.75);
    ASSERT_TRUE(toasts.Current());
    // At 1.75 s the short toast is still there but already fading; by 2.01 s it has gone.
    EXPECT_LT(toasts.Current()->opacity, 1.0f);
    StepTo(2.01);
    EXPECT_FALSE(toasts.Current());
    EXPECT_EQ(Traffic()[0], (nlohmann::json{{"t", 0.0},
                                            {"sdk", "android"},
                                            {"call", "showToast"},
                                            {"message", "Logs Enabled"},
                                            {"long", false}}));
}

struct AddressCase {
    const char* address;
    bool opens;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyHttpAndHttpsAddressesOpen) {
    EXPECT_EQ(sdk::UrlOpener::IsWebAddress(GetParam().address), GetParam().opens) << GetParam().address;
}

// The scheme may be in capitals, but something must follow it. A blank, a line break or a leading
// hyphen refuses the whole address, even where the rest looks like a web address, so no extra
// argument can ride along with it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(AddressCase{"https://example.com/privacy", true},
                      AddressCase{"HTTP://example.com", true}, AddressCase{"https://", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"https://a.com/ --help", false}, AddressCase{"https://a.com/\nrm", false},
                      AddressCase{"", false}, AddressCase{"-https://a.com", false}));

TEST_F(PlatformServicesTest, ARefusedAddressIsLoggedAndNotOpened) {
    Configure("{}");
    auto& opener = engine.Module<sdk::UrlOpener>();
    // Refusal shows in the return value and in the log, where the call still gets its own line
    // with "opened" false, ahead of the accepted one.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(opener.Open("https://example.com"));
    const auto traffic = Traffic();
    EXPECT_EQ(traffic[0]["opened"], false);
    EXPECT_EQ(traffic[1]["address"], "https://example.com");
}

struct LocaleCase {
    const char* locale;
    const char* language;
};

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguageTest, TheLocaleNamesTheLanguage) {
    EXPECT_EQ(sdk::SystemLanguage::FromLocale(GetParam().locale), GetParam().language);
}

// Encoding and modifier, as in ".UTF-8" and "@euro", are ignored, and the region matters for
// Chinese, where TW gives the traditional and CN the simplified form. The "C" locale and an empty
// one name no language.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleLanguageTest,
                         ::testing::Values(LocaleCase{"en_GB.UTF-8", "English"}, LocaleCase{"en", "English"},
                                           LocaleCase{"de_DE@euro", "German"},
                                           LocaleCase{"pt_BR", "Portuguese"},
                                           LocaleCase{"zh_TW.UTF-8", "ChineseTraditional"},
                                           LocaleCase{"zh_CN", "ChineseSimplified"},
                                           LocaleCase{"C", "Unknown"}, LocaleCase{"", "Unknown"}));

TEST_F(PlatformServicesTest, TheConfiguredLanguageWinsAndHeadlessDefaultsToEnglish) {
    EXPECT_EQ(sdk::SystemLanguage::Name(Configure("{}")), "English");
    // Configuring the same host again replaces its earlier settings, so the language is now French
    // rather than the English default.
    EXPECT_EQ(sdk::SystemLanguage::Name(Configure(R"({"language":"French"})", StandInMode::Window)),
              "French");
}

} // namespace
