// A headless session in which the bot watches ads: every rewarded show in the traffic log is
// followed by its reward event, the rewards reach the saved record (extra road steps, the menu's
// followers, the face and hair colour unlocked at the seat stations), the menu asks for its interstitial with
// its placement on the show line, and with ads removed only rewarded videos are loaded and shown, and they
// still pay.

#include "support/AppTest.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Reads one JSON document per line, in the order written. A missing log gives an empty list, while
// a line that is not valid JSON throws and fails the test.
std::vector<Json> Traffic(const testsupport::TempDir& dir) {
    std::ifstream in(dir.Path() / "sdk-traffic.jsonl");
    std::vector<Json> lines;
    for (std::string text; std::getline(in, text);) {
        lines.push_back(Json::parse(text));
    }
    return lines;
}

// Pairs rewards with shows by order alone: the last rewarded show seen is the one credited. Show
// A, reward, show B, show C, reward gives A and C. This needs rewarded shows that do not overlap.
std::vector<std::string> RewardedPlacementsThatPaid(const std::vector<Json>& traffic) {
    std::vector<std::string> paid;
    std::string showing;
    for (const Json& line : traffic) {
        // Skipping other formats keeps an interstitial's show from replacing the placement that
        // waits for its reward.
        if (line.value("format", "") != "Rewarded") {
            continue;
        }
        if (line.value("call", "") == "show") {
            showing = line.value("placement", "");
        } else if (line.value("event", "") == "rewardEarned") {
            paid.push_back(showing);
        }
    }
    return paid;
}

// The record is a JSON document kept as a string inside the prefs document, so it is parsed twice.
// A missing file or key throws, so call this after a session has saved.
Json StoredRecord(const testsupport::TempDir& dir) {
    std::ifstream in(dir.Path() / "prefs.json");
    const Json prefs = Json::parse(in);
    return Json::parse(prefs.at("entries").at("GameData_PrefsKey").at("string").get<std::string>());
}

class WatchAdsSessionTest : public testsupport::AppTest {
protected:
    // The fixed seed makes every test start from the same session, and the caller's flags come
    // last on the command line.
    testsupport::AppOutcome Session(const std::string& flags) const {
        return testsupport::RunApp(binary,
                                   "--headless --seed 5 --bot-watch-ads --menu" + DataDir() + " " + flags);
    }
};

TEST_F(WatchAdsSessionTest, EveryRewardedShowPaysAndTheRecordKeepsTheStepsAndFollowers) {
    const auto run = Session("--rounds 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto traffic = Traffic(dir);
    const auto paid = RewardedPlacementsThatPaid(traffic);
    EXPECT_NE(std::find(paid.begin(), paid.end(), "GamePlay_MoreSteps"), paid.end());
    EXPECT_NE(std::find(paid.begin(), paid.end(), "MainMenu_MoreFollowers"), paid.end());
    for (const char* bonus : {"GamePlay_OneRequiredDress", "GamePlay_RandomSpawnedDress",
                              "GamePlay_ChangeFace", "GamePlay_HairColor", "GamePlay_GetItem_VIP"}) {
        EXPECT_NE(std::find(paid.begin(), paid.end(), bonus), paid.end()) << "the bot takes the " << bonus;
    }
    int shows = 0;
    for (const Json& line : traffic) {
        // The conditional binds more loosely than the && and the comparisons, so the whole test
        // picks 1 or 0 before it is added.
        shows += line.value("format", "") == "Rewarded" && line.value("call", "") == "show" ? 1 : 0;
    }
    EXPECT_EQ(shows, static_cast<int>(paid.size())) << "each show earned its reward";

    const Json record = StoredRecord(dir);
    // Indexes count from 0, so this is the second face, the same one that selectedFaceIndex must
    // name below.
    EXPECT_TRUE(record.at("playerFaces").at(1).at("isUnlocked").get<bool>()) << "the face the bot unlocked";
    EXPECT_EQ(record.at("selectedFaceIndex"), 1);
    EXPECT_TRUE(record.at("hairColors").at(1).at("isUnlocked").get<bool>());
    const Json player = record.at("playerDetails").at(4);
    const auto summary = run.output.find("\"round\":1");
    ASSERT_NE(summary, std::string::npos);
    // The search hit is the quote before "round", so the object's opening brace is one character
    // earlier. With the hit at 101 and the line end at 150, this takes 50 characters from 100, up
    // to but not including the newline.
    const Json round =
        Json::parse(run.output.substr(summary - 1, run.output.find('\n', summary) - summary + 1));
    // The saved total is the round's own followers plus 100 from the menu's rewarded video, so
    // losing either part fails here.
    EXPECT_EQ(player.at("popularityEarned"), round.at("followers").get<int>() + 100)
        << "the menu's followers";
    EXPECT_GE(round.at("steps").get<int>(), 3) << "the three extra steps are on the road";

    const auto menuShow = std::find_if(traffic.begin(), traffic.end(), [](const Json& line) {
        return line.value("call", "") == "show" && line.value("format", "") == "Interstitial" &&
               line.value("placement", "").starts_with("MainMenu_");
    });
    EXPECT_NE(menuShow, traffic.end()) << "a menu interstitial shows with its placement";
}

TEST_F(WatchAdsSessionTest, WithAdsRemovedOnlyRewardedVideosLoadAndShowAndTheyStillPay) {
    const std::string data = "--data-dir '" + dir.Path().string() + "' ";
    // A separate process stores the setting first, so the session has to pick it up from the saved
    // prefs.
    ASSERT_EQ(testsupport::RunApp(binary, data + "prefs set RemoveAds --int 1").exitCode, 0);
    const auto run = Session("--rounds 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto traffic = Traffic(dir);
    for (const Json& line : traffic) {
        const std::string call = line.value("call", "");
        // Other lines of the log are left out, since the rule under test concerns loading and
        // showing.
        if (call == "load" || call == "show") {
            EXPECT_EQ(line.value("format", ""), "Rewarded") << line.dump();
        }
    }
    // Without this, an empty log would pass the loop above without checking a thing.
    EXPECT_FALSE(RewardedPlacementsThatPaid(traffic).empty());
}

} // namespace
