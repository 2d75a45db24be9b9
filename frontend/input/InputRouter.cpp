#include "frontend/input/InputRouter.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiQuery.h"

#include <cctype>
#include <ranges>
#include <string>

namespace frontend {
namespace {

// Whether `word` (lower case) is one of the words of a name like "BackButton" or "btn_close":
// words break at anything but a letter and before a capital that follows a small letter.
bool HasWord(const std::string& name, std::string_view word) {
    std::string current;
    const auto matches = [&] { return current == word; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool boundary = !std::isalpha(c) || (std::isupper(c) && i > 0 &&
                                                   std::islower(static_cast<unsigned char>(name[i - 1])));
        if (boundary) {
            if (matches()) {
                return true;
            }
            current.clear();
        }
        if (std::isalpha(c)) {
            current += static_cast<char>(std::tolower(c));
        }
    }
    return matches();
}

} // namespace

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
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            PointerDown(engine::input::kMouseFinger, MousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
            PointerMove(engine::input::kMouseFinger, MousePoint(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            PointerUp(engine::input::kMouseFinger, MousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        PointerDown(FingerFor(event.tfinger.fingerId), glm::vec2(event.tfinger.x, event.tfinger.y) * size);
        break;
    case SDL_FINGERMOTION:
        PointerMove(FingerFor(event.tfinger.fingerId), glm::vec2(event.tfinger.x, event.tfinger.y) * size);
        break;
    case SDL_FINGERUP:
        PointerUp(FingerFor(event.tfinger.fingerId), glm::vec2(event.tfinger.x, event.tfinger.y) * size);
        fingers.erase(event.tfinger.fingerId);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0 && !keys.Set(event.key.keysym.scancode, true) &&
            event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
            Back();
        }
        break;
    case SDL_KEYUP:
        keys.Set(event.key.keysym.scancode, false);
        break;
    default:
        break;
    }
}

void InputRouter::UpdateStick(glm::vec2 gamepadStick) {
    const glm::vec2 fromKeys = keys.Axes();
    engine.Module<engine::input::Input>().SetStick(fromKeys != glm::vec2(0.0f) ? fromKeys : gamepadStick);
}

void InputRouter::CancelAll() {
    auto& input = engine.Module<engine::input::Input>();
    for (auto& [finger, press] : presses) {
        input.CancelTouch(finger);
        if (engine::ui::ScrollSnap* scroll = press.scroll.Get()) {
            scroll->EndDrag();
        }
    }
    presses.clear();
    fingers.clear();
    keys.ReleaseAll();
    input.SetStick(glm::vec2(0.0f));
}

void InputRouter::PointerDown(int finger, glm::vec2 point) {
    engine.Module<engine::input::Input>().PressTouch(finger, point);
    Press press;
    press.button = engine::ui::UiQuery::ButtonAt(engine, point);
    press.scroll = engine::ui::UiQuery::ScrollSnapAt(engine, point);
    if (engine::ui::ScrollSnap* scroll = press.scroll.Get()) {
        scroll->BeginDrag(point);
    }
    presses[finger] = press;
}

void InputRouter::PointerMove(int finger, glm::vec2 point) {
    engine.Module<engine::input::Input>().MoveTouch(finger, point);
    if (const auto found = presses.find(finger); found != presses.end()) {
        if (engine::ui::ScrollSnap* scroll = found->second.scroll.Get()) {
            scroll->Drag(point);
        }
    }
}

void InputRouter::PointerUp(int finger, glm::vec2 point) {
    engine.Module<engine::input::Input>().ReleaseTouch(finger);
    const auto found = presses.find(finger);
    if (found == presses.end()) {
        return;
    }
    const Press press = found->second;
    presses.erase(found);
    if (engine::ui::ScrollSnap* scroll = press.scroll.Get()) {
        scroll->EndDrag();
    }
    engine::ui::Button* button = press.button.Get();
    if (button && engine::ui::UiQuery::ButtonAt(engine, point) == button) {
        button->Click();
    }
}

bool InputRouter::Back() {
    for (const engine::ui::Canvas* canvas : engine::ui::UiQuery::ScreenCanvases(engine)) {
        const auto buttons = canvas->gameObject().GetComponentsInChildren<engine::ui::Button>();
        for (engine::ui::Button* button : buttons | std::views::reverse) {
            const std::string& name = button->gameObject().name;
            if (button->IsInteractable() && (HasWord(name, "back") || HasWord(name, "close"))) {
                return button->Click();
            }
        }
    }
    return false;
}

} // namespace frontend
