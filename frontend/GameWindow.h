#pragma once
// The window front end in one object: SDL, the window and its GL ES context, the renderer,
// input into the engine's model, gamepad haptics and sound. The frame loop (app/WindowRun)
// drives it around engine.Step():
//
//     while (window.ProcessEvents()) {
//         window.BeforeStep(); engine.Step(dt); window.AfterStep();
//         window.Draw(); window.Present(); window.Pace();
//     }
//
// [SECTION] options   [SECTION] the object   (GameWindow.cpp: events, frame, sound)

#include "frontend/FramePacer.h"
#include "frontend/audio/AudioOutput.h"
#include "frontend/audio/ClipBank.h"
#include "frontend/audio/Mixer.h"
#include "frontend/input/Gamepads.h"
#include "frontend/input/InputRouter.h"
#include "frontend/input/PausedPointer.h"
#include "frontend/platform/AwayPause.h"
#include "frontend/platform/SdlSession.h"
#include "frontend/platform/Window.h"
#include "frontend/render/Renderer.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class Engine;
}

namespace frontend {

// [SECTION] options
struct GameWindowOptions {
    WindowOptions window;
    bool playerInput = true;          // false (bot demo, screenshots): only the window's own keys work
    bool sound = true;                // false: no audio device is opened and nothing is synthesized
    std::filesystem::path soundTable; // the sound table whose clips are made at start-up
    // Where the window's placement is kept (WindowSettings): read before opening, written on
    // closing. Empty: nothing is read or written (scripted runs).
    std::filesystem::path settingsFile;
    bool pauseWhenAway = true; // false (scripted runs): losing the focus does not pause
    // The back key (Escape), given what presses the topmost back or close button; none: just
    // that press. The game puts its pause panel here.
    std::function<void(const std::function<bool()>& pressTopmostBack)> onBackKey;
};

// [SECTION] the object
class GameWindow {
public:
    // Opens everything; throws DisplayError (one line, what to do) when it cannot.
    GameWindow(engine::Engine& engine, GameWindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles what happened since the last frame; false once the window was closed.
    bool ProcessEvents();
    // The screen size and the stick for the coming frame.
    void BeforeStep();
    // Sound for the frame just stepped.
    void AfterStep();
    // Shows the frame presented before, then draws this one.
    FrameStats Draw();
    [[nodiscard]] ImageRgba Capture() const;
    // Hands the drawn frame to the renderer to fill; it is shown when the next frame draws. A
    // software renderer fills it on its own threads while the next frame steps and the pacing
    // waits, instead of after them.
    void Present();
    // Waits for the end of the frame at the render settings' target frame rate.
    void Pace();

private:
    void HandleWindowEvent(const SDL_Event& event);
    void BackKey();
    void PrepareSound();
    [[nodiscard]] static GameWindowOptions WithStoredPlacement(GameWindowOptions options);

    engine::Engine& engine;
    GameWindowOptions options;
    SdlSession session;
    Window window;
    AwayPause away;
    Renderer renderer;
    Gamepads gamepads;
    InputRouter input;
    PausedPointer pausedPointer;
    ClipBank clips;
    Mixer mixer;
    std::unique_ptr<AudioOutput> audio;
    FramePacer pacer;
    bool framePresented = false; // a frame was handed over and is not shown yet
};

} // namespace frontend
