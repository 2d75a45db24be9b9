// The window away: SDL's window and application events, as the window's event handling reads
// them, hold and release the application pause and the audio pause as the holder "focus".

#include "FrontendFixture.h"
#include "engine/audio/AudioSystem.h"
#include "frontend/platform/AwayPause.h"

namespace {

// SDL reports window changes as one event type with the actual change in `window.event`, so both
// fields must be set.
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// Application events carry their meaning in the type alone.
SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

class WindowAwayTest : public frontendtest::FrontendFixture {
protected:
    // The engine belongs to the base fixture and so exists before this member is built from it.
    frontend::AwayPause away{engine};

    // Whether a game frame ran: the frame counter moves only then.
    bool FrameRuns() {
        // Steps the engine as a side effect: each call advances the game by one frame unless it is
        // paused.
        const auto before = engine.Clock().frameCount;
        engine.Step(1.0f / 60.0f);
        return engine.Clock().frameCount != before;
    }
    bool SoundHeld() { return engine.Module<engine::AudioSystem>().listener.pause; }
};

TEST_F(WindowAwayTest, TheGameStopsWhileTheWindowIsAwayAndGoesOnWhenItIsBack) {
    struct Case {
        const char* name;
        SDL_Event leave;
        SDL_Event back;
    };
    // The cases run against the same `away` object, so each one must end fully released or the
    // next starts from a wrong state.
    const Case cases[] = {
        {"focus", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"background", AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        away.Handle(c.leave);
        EXPECT_FALSE(FrameRuns());
        // Game and sound are held separately, so both are checked on the way out and on the way
        // back.
        EXPECT_TRUE(SoundHeld());
        away.Handle(c.back);
        EXPECT_TRUE(FrameRuns());
        EXPECT_FALSE(SoundHeld());
    }
}

TEST_F(WindowAwayTest, MinimisingAnUnfocusedWindowNeedsBothToComeBack) {
    away.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    away.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    away.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    // Restoring ends only the minimised state; the lost focus still holds the pause. A single flag
    // cleared by either event would resume too early.
    EXPECT_FALSE(FrameRuns());
    away.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(FrameRuns());
}

TEST_F(WindowAwayTest, ReturningDuringAFullScreenAdDoesNotResumeTheGameBehindIt) {
    auto& audio = engine.Module<engine::AudioSystem>();
    // A second holder pauses first. Focus lost and regained may add and remove only its own hold,
    // so the game stays stopped until "ad" is released as well.
    engine.HoldApplicationPause("ad");
    audio.HoldPause("ad");
    away.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    away.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(FrameRuns());
    EXPECT_TRUE(SoundHeld());
    engine.ReleaseApplicationPause("ad");
    audio.ReleasePause("ad");
    EXPECT_TRUE(FrameRuns());
    EXPECT_FALSE(SoundHeld());
}

TEST_F(WindowAwayTest, OtherEventsLeaveThePauseAlone) {
    away.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    away.Handle(WindowEvent(SDL_WINDOWEVENT_MOVED));
    // A key press is not a window event at all, while the move before it is one of no interest;
    // neither may count as coming back.
    away.Handle(AppEvent(SDL_KEYDOWN));
    EXPECT_TRUE(away.Away());
    EXPECT_FALSE(FrameRuns());
}

} // namespace
