/*
 * Sorts SDL events into touches, stick values, focus moves and button presses. Handle is the
 * entry: the consent and review overlays are offered an event first, then mouse and finger events
 * meet in PointerDown, PointerMove and PointerUp, which share the presses map keyed by finger
 * number. Touches, stick values and scroll drags are queued in the Input module; a queued drag
 * carries a handle and is dropped if its view is gone by then. Back and the digit keys find their
 * button through PressTopmost.
 */
#include "frontend/input/InputRouter.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiQuery.h"
#include "frontend/ui/AdOverlay.h"
#include "frontend/ui/ConsentOverlay.h"
#include "frontend/ui/ReviewDialogOverlay.h"

#include <ranges>

namespace frontend {
// Gives each SDL finger id a small number, counted from 0. Handle erases the id on release but
// nextFinger never steps back, so a finger that lifts and touches again goes from 0 to 1 and
// cannot be mixed up with its earlier touch.
int InputRouter::FingerFor(SDL_FingerID id) {
    if (const auto found = fingers.find(id); found != fingers.end()) {
        return found->second;
    }
    const int finger = nextFinger++;
    fingers.emplace(id, finger);
    return finger;
}

void InputRouter::Handle(const SDL_Event& event, glm::ivec2 drawable) {
    const glm::vec2 size(drawable);
    viewport = size;
    if (ConsentOverlay::Handle(engine, event) || ReviewDialogOverlay::Handle(engine, event)) {
        return; // the consent form or the store's review dialog covers the game
    }
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID; without this test one
        // touch would arrive twice, as a finger and as the mouse.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            PointerDown(engine::input::mouseFinger, MousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // motion.state holds the buttons that are down during the move, so plain hovering moves no
        // touch.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
            PointerMove(engine::input::mouseFinger, MousePoint(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            PointerUp(engine::input::mouseFinger, MousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        // Scales 0..1 positions to pixels: (0.5, 0.25) on a 1080 x 1920 drawable becomes (540,
        // 480).
        PointerDown(FingerFor(event.tfinger.fingerId), glm::vec2(event.tfinger.x, event.tfinger.y) * size);
        break;
    case SDL_FINGERMOTION:
        PointerMove(FingerFor(event.tfinger.fingerId), glm::vec2(event.tfinger.x, event.tfinger.y) * size);
        break;
    case SDL_FINGERUP:
        PointerUp(FingerFor(event.tfinger.fingerId), glm::vec2(event.tfinger.x, event.tfinger.y) * size);
        // Must follow PointerUp: with the id erased first, FingerFor would hand out a new number
        // and the press would not be found.
        fingers.erase(event.tfinger.fingerId);
        break;
    case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
    case SDL_KEYUP:
        keys.Set(event.key.keysym.scancode, false);
        if (event.key.keysym.scancode == SDL_SCANCODE_F3) {
            HoldThreeFingers(false);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        HandleControllerButton(event.cbutton.button);
        break;
    default:
        break;
    }
}

void InputRouter::HandleKeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    // Repeats must not reach keys.Set, which counts presses: a held W would count up many times
    // and its single release would leave the stick pushed.
    if (key.repeat != 0) {
        if (code == SDL_SCANCODE_TAB) {
            focus.Move((key.keysym.mod & KMOD_SHIFT) != 0 ? -1 : 1); // held Tab keeps moving
        }
        return;
    }
    // Set stands first in the condition so that it runs for every fresh key press, not just for
    // Escape.
    if (!keys.Set(code, true) && code == SDL_SCANCODE_ESCAPE) {
        Back();
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        // The scancodes of 1 to 9 are consecutive, so key 3 gives 1 + 2 = 3.
        PressDigit(1 + static_cast<int>(code - SDL_SCANCODE_1));
        return;
    }
    switch (code) {
    case SDL_SCANCODE_F3:
        HoldThreeFingers(true);
        break;
    case SDL_SCANCODE_TAB:
        focus.Move((key.keysym.mod & KMOD_SHIFT) != 0 ? -1 : 1);
        break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
        (void)focus.Press();
        break;
    default:
        break;
    }
}

void InputRouter::HandleControllerButton(std::uint8_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        focus.Move(1);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        focus.Move(-1);
        break;
    case SDL_CONTROLLER_BUTTON_A:
        (void)focus.Press();
        break;
    default:
        break;
    }
}

// Finger ids below the mouse's, so they never meet a real finger's; only the touch list sees them.
void InputRouter::HoldThreeFingers(bool down) {
    constexpr int firstFinger = engine::input::mouseFinger - 1;
    auto& input = engine.Module<engine::input::Input>();
    for (int i = 0; i < 3; ++i) {
        if (down) {
            // Goes to the input module directly instead of through PointerDown, so there is no hit
            // test and no entry in presses. The points are (1, 1), (2, 2) and (3, 3).
            input.QueuePress(firstFinger - i, glm::vec2(static_cast<float>(i + 1)));
        } else {
            input.QueueRelease(firstFinger - i);
        }
    }
}

void InputRouter::UpdateStick(glm::vec2 gamepadStick) {
    // Runs ahead of the consent check, so the focus is refreshed even while the form is open.
    focus.Refresh();
    if (ConsentOverlay::Covers(engine)) {
        engine.Module<engine::input::Input>().QueueStick(glm::vec2(0.0f)); // nobody walks behind the form
        return;
    }
    const glm::vec2 fromKeys = keys.Axes();
    // Opposite keys cancel to zero, so holding W and S together also lets the controller's stick
    // through.
    engine.Module<engine::input::Input>().QueueStick(fromKeys != glm::vec2(0.0f) ? fromKeys : gamepadStick);
}

void InputRouter::CancelAll() {
    auto& input = engine.Module<engine::input::Input>();
    for (auto& [finger, press] : presses) {
        input.QueueCancel(finger);
        // The action keeps its own copy of the handle, because presses is cleared below before the
        // action runs.
        input.QueueAction([scroll = press.scroll] {
            if (engine::ui::ScrollSnap* live = scroll.Get()) {
                live->EndDrag();
            }
        });
    }
    presses.clear();
    fingers.clear();
    // A key-up that still arrives after this does no harm, as the counts stop at zero.
    keys.ReleaseAll();
    HoldThreeFingers(false);
    input.QueueStick(glm::vec2(0.0f));
}

// The hit tests run now, on the frame the player saw; the presses take effect at the next
// frame's input point, like every other source of input.
void InputRouter::PointerDown(int finger, glm::vec2 point) {
    // A press taken here leaves no entry in presses, so the matching PointerUp ends at its lookup
    // and clicks nothing.
    if (ConsentOverlay::Press(engine, point, viewport) || AdOverlay::Press(engine, point, viewport) ||
        ReviewDialogOverlay::Press(engine, point, viewport)) {
        return; // the consent form, a full-screen ad or the store's review dialog covers the game
    }
    auto& input = engine.Module<engine::input::Input>();
    input.QueuePress(finger, point);
    engine.Module<engine::ui::ImmediateGui>().Press(point);
    Press press;
    // Button and scroll view are looked up separately, so one press can hold both. They are kept
    // as handles because either may be destroyed before the finger lifts.
    press.button = engine::ui::UiQuery::ButtonAt(engine, point);
    press.scroll = engine::ui::UiQuery::ScrollSnapAt(engine, point);
    if (press.scroll) {
        input.QueueAction([scroll = press.scroll, point] {
            if (engine::ui::ScrollSnap* live = scroll.Get()) {
                live->BeginDrag(point);
            }
        });
    }
    presses[finger] = press;
}

void InputRouter::PointerMove(int finger, glm::vec2 point) {
    auto& input = engine.Module<engine::input::Input>();
    input.QueueMove(finger, point);
    if (const auto found = presses.find(finger); found != presses.end() && found->second.scroll) {
        input.QueueAction([scroll = found->second.scroll, point] {
            if (engine::ui::ScrollSnap* live = scroll.Get()) {
                live->Drag(point);
            }
        });
    }
}

void InputRouter::PointerUp(int finger, glm::vec2 point) {
    auto& input = engine.Module<engine::input::Input>();
    input.QueueRelease(finger);
    const auto found = presses.find(finger);
    if (found == presses.end()) {
        return;
    }
    // Copied, since erasing the entry would leave a reference dangling.
    const Press press = found->second;
    presses.erase(found);
    if (press.scroll) {
        input.QueueAction([scroll = press.scroll] {
            if (engine::ui::ScrollSnap* live = scroll.Get()) {
                live->EndDrag();
            }
        });
    }
    // The button must still exist before the two are compared; otherwise a release over empty
    // space could match a destroyed button, null against null.
    if (press.button && engine::ui::UiQuery::ButtonAt(engine, point) == press.button.Get()) {
        engine::ui::QueueClick(engine, *press.button);
    }
}

// Walks the canvases in the order UiQuery gives them and each canvas's buttons from last to first,
// so a later child wins over an earlier one. A wanted button that is not interactable is passed
// over and the search goes on.
bool InputRouter::PressTopmost(const std::function<bool(const engine::ui::Button&)>& wanted) {
    for (const engine::ui::Canvas* canvas : engine::ui::UiQuery::ScreenCanvases(engine)) {
        const auto buttons = canvas->gameObject().GetComponentsInChildren<engine::ui::Button>();
        for (engine::ui::Button* button : buttons | std::views::reverse) {
            if (wanted(*button) && button->IsInteractable()) {
                return engine::ui::QueueClick(engine, *button);
            }
        }
        if (canvas->modal) {
            return false; // the prompt is answered before anything below it
        }
    }
    return false;
}

// Also returns true while the consent form covers the game, although no button is pressed then, so
// the caller treats the request as dealt with.
bool InputRouter::Back() {
    if (ConsentOverlay::Covers(engine)) {
        return true; // answered only through its own buttons; nothing under it is pressed
    }
    if (ReviewDialogOverlay::Back(engine)) {
        return true;
    }
    return PressTopmost([](const engine::ui::Button& button) { return button.isBack; });
}

bool InputRouter::PressDigit(int digit) {
    return PressTopmost([digit](const engine::ui::Button& button) { return button.digitKey == digit; });
}

} // namespace frontend
