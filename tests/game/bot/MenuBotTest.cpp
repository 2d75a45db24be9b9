// The menu bot on the real "MainMenu" scene: what it reads, what it may press, what it logs.

#include "game/shell/MenuSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using menutest::MenuSession;

class MenuBotTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    MenuSession session{dir.Path()};
};

TEST_F(MenuBotTest, OutsideTheMenuItReadsNothingAndPressesNothing) {
    session.Step();
    MenuBot& bot = session.Bot();
    EXPECT_FALSE(bot.MenuShown());
    EXPECT_EQ(bot.ShownProgress(), std::nullopt);
    EXPECT_FALSE(bot.Press(MenuButton::Play));
    EXPECT_EQ(bot.Visits(), 0);
}

TEST_F(MenuBotTest, ReadsTheShownProgressAndReportsItOncePerVisit) {
    MenuSession::SaveRecord([](GameData& data) { data.playerDetails[4] = PlayerDetail(12, 340); });
    session.EnterMenu();
    MenuBot& bot = session.Bot();
    EXPECT_TRUE(bot.MenuShown());
    EXPECT_EQ(bot.ShownProgress(), (MenuProgress{12, 340}));
    session.Step(30);
    EXPECT_EQ(bot.Visits(), 1);
    EXPECT_TRUE(session.Logged("bot: main menu shows 12 steps and 340 followers"));

    session.EnterMenu();
    EXPECT_EQ(bot.Visits(), 2);
}

TEST_F(MenuBotTest, ReadsNoProgressFromALabelThatHoldsNoNumber) {
    MainMenuHandler& menu = session.EnterMenu();
    for (const char* shown : {"", "12 steps", "-", "99999999999"}) {
        menu.stars_Text->text = shown;
        EXPECT_EQ(session.Bot().ShownProgress(), std::nullopt) << '"' << shown << '"';
    }
}

TEST_F(MenuBotTest, PressesOnlyWhatThePlayerCouldPress) {
    session.EnterMenu();
    struct Case {
        MenuButton button;
        bool pressed;
    };
    // In order: each press changes what the next ones find on screen.
    const Case cases[] = {
        {MenuButton::WatchVideoForFollowers, false}, // the offer is closed
        {MenuButton::CloseSettings, false},          // so is the settings panel
        {MenuButton::OpenSettings, true},
        {MenuButton::UnmuteMusic, false}, // the music plays: its "off" button is hidden
        {MenuButton::MuteMusic, true},
        {MenuButton::UnmuteMusic, true},
        {MenuButton::CloseSettings, true},
        {MenuButton::OpenFollowersOffer, true},
        {MenuButton::WatchVideoForFollowers, true},
        {MenuButton::CloseFollowersOffer, true},
        {MenuButton::CloseFollowersOffer, false},
    };
    for (size_t step = 0; step < std::size(cases); ++step) {
        EXPECT_EQ(session.Press(cases[step].button), cases[step].pressed) << "step " << step;
    }
}

} // namespace
