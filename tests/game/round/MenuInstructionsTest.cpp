// The main menu's two one-time instruction popups, over visits on one data directory. Each
// visit is a fresh engine whose scene holds just the popups.

#include "engine/Engine.h"
#include "game/round/GameplayHandler.h"
#include "game/round/InstructionsManager.h"
#include "game/shell/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Plays successive visits to the main menu, each with an engine of its own, so that only the data
// directory carries what was answered from one visit to the next. A Visit sets up the instructions
// manager with a hidden backdrop and two hidden popups and steps one frame, after which Shown
// tells which popup came up. Closing that popup is what moves later visits on to the next one.
constexpr float frameSeconds = 1.0f / 60.0f;

class Visit {
public:
    // `inRound`: the scene also holds a round's orchestrator (switched off: it only registers).
    Visit(const std::filesystem::path& dataDir, bool inRound = false)
        : engine(std::make_unique<engine::Engine>(engine::EngineOptions{dataDir, 1, {}})) {
        // Forces the record to be read from this visit's directory instead of being kept from an
        // earlier one.
        GameData::Unload();
        if (inRound) {
            engine->CreateGameObject("GameplayHandler").AddComponent<GameplayHandler>().SetEnabled(false);
        }
        engine::GameObject& canvas = engine->CreateGameObject("Instructions");
        manager = &canvas.AddComponent<InstructionsManager>();
        manager->bgImage = &Popup(canvas, "Backdrop");
        manager->playGameInstructions = &Popup(canvas, "PlayGameInstructions");
        manager->starsInstructions = &Popup(canvas, "StarsInstructions");
        // The popups must be wired up by now, as the manager gets its first frame here.
        engine->Step(frameSeconds);
    }
    ~Visit() {
        engine.reset();
        GameData::Unload();
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    // "play", "stars", "none", or "both" when something is wrong.
    [[nodiscard]] std::string Shown() const {
        // Also checks the backdrop on every call: it must be on exactly when at least one popup
        // is.
        const bool play = manager->playGameInstructions->activeSelf();
        const bool stars = manager->starsInstructions->activeSelf();
        EXPECT_EQ(manager->bgImage->activeSelf(), play || stars) << "the backdrop goes with a popup";
        return play && stars ? "both" : play ? "play" : stars ? "stars" : "none";
    }

    InstructionsManager* manager = nullptr;

private:
    engine::GameObject& Popup(engine::GameObject& canvas, const std::string& name) {
        engine::GameObject& popup = engine->CreateGameObject(name, &canvas.transform);
        // Starts hidden, so a popup found active later was switched on by the manager.
        popup.SetActive(false);
        return popup;
    }

    std::unique_ptr<engine::Engine> engine;
};

TEST(MenuInstructionsTest, EachPopupShowsOnEveryVisitUntilClosedOnce) {
    testsupport::TempDir dir;
    // The first visit leaves the popup open, so it returns in the second. Closing it there brings
    // the stars popup in the third, and closing that leaves nothing for the fourth.
    const char* expected[] = {"play", "play", "stars", "none"};
    const bool closed[] = {false, true, true, true};
    for (size_t visit = 0; visit < std::size(expected); ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        Visit menu(dir.Path());
        EXPECT_EQ(menu.Shown(), expected[visit]);
        if (closed[visit]) {
            menu.manager->OnClick_CloseButton();
            // Closing the play popup must not bring up the stars popup within the same visit; it
            // waits for the next one.
            EXPECT_EQ(menu.Shown(), "none");
        }
    }
}

TEST(MenuInstructionsTest, TheRoundsCopyShowsAndAnswersNothing) {
    testsupport::TempDir dir;
    {
        // The inner block ends this visit before the menu visit starts, so the two engines never
        // share the directory or the loaded record.
        Visit round(dir.Path(), true);
        EXPECT_EQ(round.Shown(), "none");
        // Called although nothing is showing, to prove that closing inside a round leaves the
        // saved answers as they were.
        round.manager->OnClick_CloseButton();
    }
    Visit menu(dir.Path());
    EXPECT_EQ(menu.Shown(), "play") << "closing in a round answered nothing";
}

} // namespace
