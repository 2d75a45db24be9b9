/*
 * Ties SDL events, the engine and the frame's output together. Events go to the engine's input,
 * the window's size and the stick are written into it ahead of each step, and after the step its
 * audio sources are read out to the mixer. Drawing spans two frames: Present only marks a frame as
 * handed over, and the next Draw swaps it in before rendering. Sound is optional, and a null audio
 * pointer means a frame's sound work is skipped.
 */
#include "frontend/GameWindow.h"

#include "audio/SoundTable.h"
#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Screen.h"
#include "frontend/audio/AudioSnapshot.h"
#include "frontend/gl/Gl.h"
#include "frontend/input/GamepadHaptics.h"
#include "frontend/ui/FontLocator.h"

#include <chrono>
#include <string>

namespace frontend {

// Members are built in the order the class declares them: options must come before window, which
// opens at the stored placement, and clips before the mixer that draws on them. BeforeStep runs
// here so the engine knows the screen size before its first step.
GameWindow::GameWindow(engine::Engine& engine, GameWindowOptions chosen)
    : engine(engine), options(WithStoredPlacement(std::move(chosen))), window(options.window), away(engine),
      renderer(FontLocator::Find()), input(engine), pausedPointer(engine), mixer(clips, AudioOutput::rate) {
    engine.Module<engine::Haptics>().SetOutput(std::make_unique<GamepadHaptics>(gamepads));
    BeforeStep();
    if (options.sound && session.HasAudio()) {
        PrepareSound();
    }
}

GameWindow::~GameWindow() {
    // The haptics output was built on this window's gamepads, so the engine lets go of it before
    // they are destroyed.
    engine.Module<engine::Haptics>().SetOutput(nullptr);
    if (!options.settingsFile.empty()) {
        (void)WindowSettings(options.settingsFile).Save(window.Placement());
    }
}

GameWindowOptions GameWindow::WithStoredPlacement(GameWindowOptions options) {
    if (!options.settingsFile.empty()) {
        options.window.placement = WindowSettings(options.settingsFile).Load();
    }
    return options;
}

void GameWindow::PrepareSound() {
    audio = std::make_unique<AudioOutput>();
    if (!audio->Open()) {
        audio.reset();
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    try {
        for (const AudioData& record : SoundTable::Load(options.soundTable)) {
            clips.Prepare(record.Clips);
        }
    } catch (const engine::ContentError& error) {
        // A table that fails to load costs only this warning, since ClipBank makes a clip on its
        // first use anyway.
        engine::Log::UserWarning(std::string("sound table: ") + error.what());
    }
    const auto took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info("sound: " + std::to_string(clips.Count()) + " clips synthesized in " +
                      std::to_string(static_cast<int>(took)) + " ms");
}

// [SECTION] events

void GameWindow::HandleWindowEvent(const SDL_Event& event) {
    if (options.pauseWhenAway) {
        away.Handle(event);
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A key or button let go while another window has the focus may not be reported here, so
        // nothing may stay held.
        input.CancelAll();
        break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window.NoteWindowedPlacement();
        break;
    default:
        break;
    }
}

bool GameWindow::ProcessEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            away.Handle(event);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0) {
                window.ToggleFullscreen();
                break;
            }
            // Repeats of Escape are swallowed too, so holding it neither presses twice nor reaches
            // the input below.
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE && options.playerInput) {
                if (event.key.repeat == 0) {
                    BackKey();
                }
                break;
            }
            [[fallthrough]];
        default:
            if (options.playerInput && pausedPointer.Handle(event)) {
                break;
            }
            // Gamepads see the event even with player input off; input gets only what neither
            // pausedPointer nor gamepads took.
            if (!gamepads.Handle(event) && options.playerInput) {
                input.Handle(event, window.DrawableSize());
            }
            break;
        }
    }
    return open;
}

void GameWindow::BackKey() {
    const auto pressTopmostBack = [this] { return input.Back(); };
    if (options.onBackKey) {
        options.onBackKey(pressTopmostBack);
    } else {
        pressTopmostBack();
    }
    if (engine.IsApplicationPauseHeld()) {
        input.CancelAll(); // a drag held when the game paused must not walk on afterwards
    }
}

// [SECTION] frame

void GameWindow::BeforeStep() {
    const glm::ivec2 drawable = window.DrawableSize();
    const glm::ivec2 points = window.Size();
    auto& screen = engine.Module<engine::ui::Screen>();
    screen.width = std::max(drawable.x, 1);
    screen.height = std::max(drawable.y, 1);
    // Pixels per window point: 2560 by 1440 pixels on 1280 by 720 points give 2. The floor of 1
    // avoids dividing by a zero size.
    input.SetPixelScale(glm::vec2(drawable) / glm::max(glm::vec2(points), glm::vec2(1.0f)));
    pausedPointer.SetPixelScale(glm::vec2(drawable) / glm::max(glm::vec2(points), glm::vec2(1.0f)));
    if (options.playerInput) {
        input.UpdateStick(gamepads.LeftStick());
    }
}

void GameWindow::AfterStep() {
    if (audio) {
        mixer.Sync(AudioSnapshot::Take(engine));
        audio->Pump(mixer);
    }
}

FrameStats GameWindow::Draw() {
    if (framePresented) {
        window.Swap();
        framePresented = false;
    }
    return renderer.Render(engine, window.DrawableSize(), engine.Clock().realtimeSinceStartup);
}

ImageRgba GameWindow::Capture() const {
    return renderer.ReadPixels(window.DrawableSize());
}

void GameWindow::Present() {
    glFlush();
    framePresented = true;
}

void GameWindow::Pace() {
    // The rate is read anew each frame, so a changed setting acts on the next wait; -1 gives 60.
    pacer.Wait(FramePacer::RateFor(engine.Module<engine::RenderSettings>().TargetFrameRate()));
}

} // namespace frontend
