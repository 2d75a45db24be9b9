#pragma once
// Turns window input into the engine's model, between frames:
//   - the left mouse button and every finger become touches of the input module (the mouse is
//     mouseFinger), so the on-screen joystick follows a drag or a tap;
//   - a press and release on the same button presses it (Button::Click); a drag that starts on
//     a scroll view drags it and snaps on release;
//   - WASD / arrows, or else the first game controller's left stick, give the stick values;
//   - while the consent SDK's form is open it takes the presses, keys and controller buttons
//     (ConsentOverlay) and the stick stays still;
//   - while the store's review dialog shows it takes the presses and keys (ReviewDialogOverlay);
//   - Escape goes back: it presses the topmost interactable button its builder marked as a
//     back control (Button::isBack), as a phone's back key would; digits 1..9 press the topmost
//     button with that digit key (Button::digitKey, the star popup's stars); neither reaches
//     below a modal canvas (Canvas::modal), which is answered first;
//   - Tab / Shift+Tab or a controller's D-pad move a focus over the topmost buttons, Enter, Space
//     or the controller's A button press the focused one (ButtonFocus);
//   - F3 held puts three extra fingers down in the screen's top-left corner (a three-finger
//     touch, for gestures a desktop cannot make otherwise); they press no button.
// Everything is queued in the input module and takes effect at the next frame's input point;
// hit tests run when the event comes, on the frame the player saw.
// Points are screen pixels (origin top-left, y down) of the drawable, as the engine expects.

#include "engine/Handle.h"
#include "frontend/input/ButtonFocus.h"
#include "frontend/input/KeyboardStick.h"

#include <SDL.h>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>

namespace engine {
class Engine;
namespace ui {
class Button;
class ScrollSnap;
} // namespace ui
} // namespace engine

namespace frontend {

class InputRouter {
public:
    explicit InputRouter(engine::Engine& engine) : engine(engine), focus(engine) {}

    // Pixels of the drawable per window point (high-DPI screens have more than one).
    void SetPixelScale(glm::vec2 scale) { pixelScale = scale; }
    // `drawable` is the drawable size in pixels, for finger positions (which come as 0..1).
    void Handle(const SDL_Event& event, glm::ivec2 drawable);
    // Feeds the stick: the keys if any is held, else the controller's stick.
    void UpdateStick(glm::vec2 gamepadStick);
    // Lifts every finger as cancelled and forgets held keys (the window lost the focus).
    void CancelAll();

    void PointerDown(int finger, glm::vec2 point);
    void PointerMove(int finger, glm::vec2 point);
    void PointerUp(int finger, glm::vec2 point);
    // Presses the back button; returns whether there was one.
    bool Back();
    // Presses the button with that digit key; returns whether there was one.
    bool PressDigit(int digit);

    [[nodiscard]] const KeyboardStick& Keys() const { return keys; }
    [[nodiscard]] ButtonFocus& Focus() { return focus; }

private:
    struct Press {
        engine::Handle<engine::ui::Button> button;
        engine::Handle<engine::ui::ScrollSnap> scroll;
    };

    [[nodiscard]] int FingerFor(SDL_FingerID id);
    void HoldThreeFingers(bool down);
    void HandleKeyDown(const SDL_KeyboardEvent& key);
    void HandleControllerButton(std::uint8_t button);
    // Presses the topmost interactable button that `wanted` picks, stopping below a modal canvas.
    bool PressTopmost(const std::function<bool(const engine::ui::Button&)>& wanted);
    glm::vec2 viewport{0.0f}; // the drawable size of the last event, for the ads' close button
    [[nodiscard]] glm::vec2 MousePoint(int x, int y) const { return glm::vec2(x, y) * pixelScale; }

    engine::Engine& engine;
    glm::vec2 pixelScale{1.0f};
    KeyboardStick keys;
    ButtonFocus focus;
    std::map<int, Press> presses;
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 0;
};

} // namespace frontend
