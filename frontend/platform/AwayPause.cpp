/*
 * Tracks three reasons for being away from SDL events and turns them into a single hold on the
 * engine and audio pauses. Handle sets the flags, and Update acts only when their combined result
 * changes.
 */
#include "frontend/platform/AwayPause.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace frontend {

// Clearing the flags makes Update release a hold that is still active, so the engine must outlive
// this object.
AwayPause::~AwayPause() {
    unfocused = minimised = background = false;
    Update();
}

void AwayPause::Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            break;
        default:
            return;
        }
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
        background = true;
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        background = false;
    } else {
        return;
    }
    Update();
}

void AwayPause::Update() {
    const bool away = unfocused || minimised || background;
    // Losing the focus and then being minimised holds once; restoring the window without focus
    // keeps the hold until the focus returns.
    if (away == holding) {
        return;
    }
    holding = away;
    auto& audio = engine.Module<engine::AudioSystem>();
    if (away) {
        engine.HoldApplicationPause(holder);
        audio.HoldPause(holder);
    } else {
        engine.ReleaseApplicationPause(holder);
        audio.ReleasePause(holder);
    }
}

} // namespace frontend
