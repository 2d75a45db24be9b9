// Consent gathering in the ads layer's start-up, on the consent SDK stand-in: the completion
// chain, the time-outs on real time, late answers, the stored switches and what the networks
// receive before and after.

#include "AdsWorld.h"
#include "monetization/services/AdmobConsentController.h"
#include "sdk/DefaultPreferences.h"

#include <gtest/gtest.h>

namespace {

using adstest::AdsWorld;
using adstest::Json;

// Messages of the monetization log that went through the Android class as `method`.
std::vector<std::string> Messages(const AdsWorld& world, const std::string& method) {
    std::vector<std::string> messages;
    for (const Json& line : world.Traffic("android")) {
        if (line.value("call", "") == method) {
            messages.push_back(line.value("message", ""));
        }
    }
    return messages;
}

// Only a whole message counts as a match, so the expected texts below must carry the full wording,
// numbers included.
bool Logged(const AdsWorld& world, const std::string& method, const std::string& message) {
    const auto messages = Messages(world, method);
    return std::ranges::find(messages, message) != messages.end();
}

// The time of the first traffic line of `sdk` (call or event `name`, any when empty).
double FirstTime(const AdsWorld& world, const std::string& sdk, const std::string& name = "") {
    // Lines are read in the order they were written, so the first match is the earliest. A missing
    // line gives -1.0, which lies before every real time: an EXPECT_GT on the result therefore
    // also fails when the call never happened.
    std::ifstream in(world.dir.Path() / "sdk-traffic.jsonl");
    for (std::string text; std::getline(in, text);) {
        const Json line = Json::parse(text);
        // A traffic line may lack a call or an event, so both are read with an empty default, and
        // the name may match either one.
        const bool named = name.empty() || line.value("call", "") == name || line.value("event", "") == name;
        if (line["sdk"] == sdk && named) {
            return line["t"].get<double>();
        }
    }
    return -1.0;
}

// The controller hangs off the ads layer, so the reference is good only while the world lives.
AdmobConsentController& Consent(const AdsWorld& world) {
    return *world.ads->ConsentSettings;
}

struct Ending {
    const char* name;
    const char* config;
    const char* error;  // the completion's message, empty for success
    bool switchesFalse; // a time-out stores both personalisation switches false
};

class ConsentEndingTest : public ::testing::TestWithParam<Ending> {};

// Stored answers of an earlier evaluation that only a time-out may overwrite.
void PersonalisedInEea(engine::PrefsStore& prefs) {
    // Both start as 1, so a 0 read after the start can only come from the gathering having
    // overwritten them.
    prefs.SetInt(AdmobConsentController::personalizedKey, 1);
    prefs.SetInt(AdmobConsentController::eurAreaKey, 1);
}

// Starts the ads layer once for each ending and checks that even a failed gathering lets the
// networks initialise. The stored switches tell the endings apart: a time-out resets both to
// false, while an SDK error or a consent that is not required leaves the seeded values.
TEST_P(ConsentEndingTest, EveryEndingCompletesOnceAndTheAdsLayerGoesOn) {
    const Ending& ending = GetParam();
    AdsWorld world(ending.config, PersonalisedInEea);
    ASSERT_TRUE(world.Start());
    EXPECT_TRUE(Consent(world).CanInitializeAds());
    EXPECT_FALSE(Consent(world).isLoading);
    EXPECT_EQ(AdmobConsentController::isPersonalized(), !ending.switchesFalse);
    EXPECT_EQ(AdmobConsentController::isEurArea(), !ending.switchesFalse);
    if (*ending.error != '\0') {
        // Comparing the whole list, not searching it, also catches a second error, such as a
        // time-out reported after the SDK's own error.
        EXPECT_EQ(Messages(world, "logError"), std::vector<std::string>{ending.error});
    } else {
        EXPECT_TRUE(Messages(world, "logError").empty());
    }
    // Exactly one initialisation for each network shows that the completion ran, and ran only
    // once.
    EXPECT_EQ(world.Count("mediation", "initialize"), 1);
    EXPECT_EQ(world.Count("secondary", "initialize"), 1);
}

// The two time-outs differ in where the SDK falls silent. Without an answer to the info update the
// limit is 5 seconds; once a form is up that nobody answers, it is 10.
INSTANTIATE_TEST_SUITE_P(
    Endings, ConsentEndingTest,
    ::testing::Values(Ending{"SilentSdk", R"({"consent":{"silent":true}})",
                             "Consent Timeout : Failed to get consent info within 5 seconds.", true},
                      Ending{"SilentForm", R"({"consent":{"region":"EEA","answer":"none"}})",
                             "Consent Timeout : Failed to get consent info within 10 seconds.", true},
                      Ending{"UpdateError", R"({"consent":{"region":"EEA","updateError":"no network"}})",
                             "Consent UpdateError : no network", false},
                      Ending{"FormError", R"({"consent":{"region":"EEA","formError":"form gone"}})",
                             "Consent ShowError : form gone", false},
                      Ending{"NotRequired", R"({"consent":{"updateSeconds":2}})", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The update answers after 4 seconds and the form then stays unanswered. Opening the form must
// turn off the app-open ad and restart the wait with the longer limit.
TEST(ConsentGatheringTest, BeforeTheFormTheAppOpenAdStopsAndTheLimitBecomesTenSecondsFromThen) {
    AdsWorld world(R"({"consent":{"region":"EEA","answer":"none","updateSeconds":4}})",
                   [](engine::PrefsStore& prefs) { prefs.SetInt(AdsManager::firstLaunchKey, 1); });
    // Asked for before the start, so that the false read once the form is open shows that the
    // gathering withdrew it.
    world.ads->SetAppOpenAutoShow(true);
    world.ads->Initialize_AdNetworks();
    // Stepping stops as soon as the form is up, which is what lets the next checks see the wait
    // just after its restart.
    ASSERT_TRUE(world.StepUntil([&] { return world.Count("consent", "consentFormShown") == 1; }));
    EXPECT_FALSE(world.Mediation().ShowAppOpenOnLoad);
    EXPECT_EQ(Consent(world).duration, 10.0f);
    // The elapsed wait is back near zero although about 4 seconds have passed since the request.
    EXPECT_LT(Consent(world).timeout, 0.1f);
    EXPECT_TRUE(Consent(world).isLoading);
    // The form opened at second 4 of the wait: 10 s from then, not from the start.
    world.Step(9.5f);
    EXPECT_TRUE(Consent(world).isLoading);
    // The wait stood at no more than 9.6 seconds after the previous step, below the limit of 10.
    // This second takes it to at least 10.5, past the limit.
    world.Step(1.0f);
    EXPECT_FALSE(Consent(world).isLoading);
    EXPECT_TRUE(Logged(world, "logError", "Consent Timeout : Failed to get consent info within 10 seconds."));
}

// Covers a gathering that ends with an answer and one that ends by time-out. In both, the first
// traffic of either ad network must come later than the end.
TEST(ConsentGatheringTest, OnAFirstRunNoAdRequestReachesANetworkBeforeTheGatheringHasEnded) {
    for (const char* config : {R"({"consent":{"region":"EEA","answer":"reject-all","answerSeconds":4}})",
                               R"({"consent":{"silent":true}})"}) {
        AdsWorld world(config);
        ASSERT_TRUE(world.StartWithAdsReady()) << config;
        // The later of the two moments counts. With the silent SDK no form is dismissed, so the
        // first value is -1 and the time-out decides: a request at second 1 would give max(-1, 6)
        // = 6.
        const double ended = std::max(FirstTime(world, "consent", "consentFormDismissed"),
                                      FirstTime(world, "consent", "requestConsentInfoUpdate") + 5.0);
        // Without a name, any line of the network counts, so an early initialisation would fail
        // here as much as an early ad request.
        EXPECT_GT(FirstTime(world, "mediation"), ended) << config;
        EXPECT_GT(FirstTime(world, "secondary"), ended) << config;
    }
}

// Follows a refusal all the way through: the stored switches, the log, the flag on each secondary
// load and the SDK's own store on disk.
TEST(ConsentGatheringTest,
     EeaAndRejectAllStoreNotPersonalisedAndEverySecondaryRequestAsksForNonPersonalisedAds) {
    AdsWorld world(R"({"consent":{"region":"EEA","answer":"reject-all"}})");
    ASSERT_TRUE(world.StartWithAdsReady());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(world.engine.Prefs().GetInt(AdmobConsentController::personalizedKey, -1), 0);
    EXPECT_EQ(world.engine.Prefs().GetInt(AdmobConsentController::eurAreaKey, -1), 1);
    EXPECT_TRUE(Logged(world, "logMessage", "PurposeConsents = 0000000000, gdprApplies = 1"));
    EXPECT_TRUE(Logged(world, "logMessage", "Consent is gathered with status : Obtained"));
    // Counted so that the test cannot pass merely because no load was made and the loop had
    // nothing to check.
    int loads = 0;
    for (const Json& line : world.Traffic("secondary")) {
        if (line.value("call", "") == "load") {
            EXPECT_EQ(line["extras"]["npa"], "1") << line.dump();
            ++loads;
        }
    }
    EXPECT_GT(loads, 0);
    // The SDK's strings were written through to its own store beside prefs.json.
    engine::PrefsStore written(world.dir.Path() / sdk::DefaultPreferences::fileName,
                               engine::PrefsStore::Access::ReadOnly);
    // This store is opened afresh from the file, so the values are those on disk and not those
    // held by the running module.
    EXPECT_EQ(written.GetString("IABTCF_PurposeConsents"), "0000000000");
    EXPECT_EQ(written.GetInt("IABTCF_gdprApplies"), 1);
}

// With an earlier completion stored, the networks start while the update is still pending. When
// the update answers, the gathering ends as Obtained without a form and without touching the
// personalisation switch.
TEST(ConsentGatheringTest, ALaterRunStartsAtOnceAndKeepsTheStoredSwitchesWhenAdsCanBeRequested) {
    // An earlier run completed with a refusal, and the stored switch says personalised: with ads
    // requestable, the purposes are not evaluated again.
    AdsWorld world(R"({"consent":{"region":"EEA","updateSeconds":8}})", [](engine::PrefsStore& prefs) {
        prefs.SetInt(AdmobConsentController::initializeAdsKey, 1);
        prefs.SetInt(AdmobConsentController::personalizedKey, 1);
    });
    // These strings contradict the stored switch on purpose. If the purposes were evaluated again,
    // ten refusals would turn personalised ads off and the check further down would fail.
    auto& tcf = world.engine.Module<sdk::DefaultPreferences>();
    tcf.SetInt("IABTCF_gdprApplies", 1);
    tcf.SetString("IABTCF_PurposeConsents", "0000000000");
    ASSERT_TRUE(world.Start());
    const double asked = FirstTime(world, "consent", "requestConsentInfoUpdate");
    // The update takes 8 seconds, so a start within 3 seconds of the request cannot have waited
    // for it.
    EXPECT_LT(FirstTime(world, "secondary", "initialize") - asked, 3.0) << "no wait for the slow update";
    EXPECT_TRUE(world.StepUntil([&] { return world.Count("consent", "consentInfoUpdated") == 1; }));
    // Leaves time for the completion that follows the update before the log and the switch are
    // read.
    world.Step(0.5f);
    EXPECT_TRUE(Logged(world, "logMessage", "Consent is gathered with status : Obtained"));
    EXPECT_TRUE(AdmobConsentController::isPersonalized());
    EXPECT_EQ(world.Count("consent", "loadAndShowConsentForm"), 0);
    // Evaluating the purposes logs a line with this prefix, so its absence shows that the step was
    // skipped.
    for (const std::string& message : Messages(world, "logMessage")) {
        EXPECT_FALSE(message.starts_with("PurposeConsents")) << message;
    }
}

// In both cases the start goes on after the time-out with personalisation off, and the real answer
// comes later: the update at second 8 against a limit of 5, or the form's answer after 25 seconds
// against a limit of 10. Only the accepted form turns personalisation on.
TEST(ConsentGatheringTest, AnAnswerAfterTheTimeOutRunsTheChainAgainAndIsStored) {
    struct Case {
        const char* config;
        const char* timeoutMessage;
        const char* lateLog;
        bool personalised; // after the late answer
    };
    for (const Case& c : {Case{R"({"consent":{"updateSeconds":8}})",
                               "Consent Timeout : Failed to get consent info within 5 seconds.",
                               "Consent is gathered with status : NotRequired", false},
                          Case{R"({"consent":{"region":"EEA","answer":"accept-all","answerSeconds":25}})",
                               "Consent Timeout : Failed to get consent info within 10 seconds.",
                               "PurposeConsents = 1111111111, gdprApplies = 1", true}}) {
        AdsWorld world(c.config);
        ASSERT_TRUE(world.Start()) << c.config;
        EXPECT_TRUE(Logged(world, "logError", c.timeoutMessage)) << c.config;
        EXPECT_FALSE(AdmobConsentController::isPersonalized()) << c.config;
        ASSERT_TRUE(world.StepUntil([&] { return Logged(world, "logMessage", c.lateLog); })) << c.config;
        // The awaited log line can come before the end of the chain, so one more step runs before
        // the result is read.
        world.Step(0.1f);
        EXPECT_EQ(AdmobConsentController::isPersonalized(), c.personalised) << c.config;
        EXPECT_TRUE(Consent(world).CanInitializeAds());
        EXPECT_FALSE(Consent(world).isLoading);
    }
}

TEST(ConsentGatheringTest, DebugRequestsAskForTheEeaWithTheTestDeviceAndTagUnderAgeUsers) {
    // Inserting at index 1 puts the extra keys right behind the opening brace of the ad units'
    // JSON, which is why the text ends in a comma.
    AdsWorld world("{}", {},
                   std::string(adstest::adUnits).replace(1, 0, R"("TestAds": true, "IsForFamily": true, )"));
    ASSERT_TRUE(world.Start());
    const Json request = world.Traffic("consent").at(0);
    EXPECT_EQ(request["tagForUnderAgeOfConsent"], true);
    EXPECT_EQ(request["debugGeography"], "EEA");
    EXPECT_EQ(request["testDeviceHashedIds"], Json::array({Consent(world).TestDeviceID}));
    // 32 hash characters and a closing underscore.
    EXPECT_EQ(Consent(world).TestDeviceID.size(), 33u);
}

// Each value breaks the expected form in one way: no closing underscore, lower-case letters, a G
// that is no hexadecimal digit, and nothing at all.
TEST(ConsentGatheringTest, ATestDeviceThatIsNoHashIsRefusedWithTheKeyNamed) {
    for (const char* device : {"6F1C4B9E2D7A05C38E4F91B2A6D0C7E5", "6f1c4b9e2d7a05c38e4f91b2a6d0c7e5_",
                               "6F1C4B9E2D7A05C38E4F91B2A6D0C7EG_", ""}) {
        const std::string values = std::string(adstest::adUnits)
                                       .replace(1, 0, std::string(R"("TestDeviceID": ")") + device + "\", ");
        // The values are checked while the world is being built, so the constructor itself must
        // throw. An exception of another type is not caught here and fails the test.
        try {
            AdsWorld world("{}", {}, values);
            ADD_FAILURE() << "accepted " << device;
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("TestDeviceID"), std::string::npos) << error.what();
        }
    }
}

} // namespace
