#include "engine/input/Input.h"

#include <algorithm>

namespace engine::input {

Input::Finger* Input::Find(int fingerId) {
    const auto found = std::find_if(fingers.begin(), fingers.end(),
                                    [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
    return found == fingers.end() ? nullptr : &*found;
}

const Touch* Input::FindTouch(int fingerId) const {
    const auto found = std::find_if(current.begin(), current.end(),
                                    [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return found == current.end() ? nullptr : &*found;
}

void Input::PressTouch(int fingerId, glm::vec2 position) {
    if (Finger* finger = Find(fingerId); finger && finger->touch.IsDown()) {
        MoveTouch(fingerId, position);
        return;
    }
    std::erase_if(fingers, [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
    fingers.push_back({Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began, ++lastPressId}});
    Publish();
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    Finger* finger = Find(fingerId);
    if (!finger || !finger->touch.IsDown() || finger->liftAfterBegan || finger->cancelAfterBegan) {
        return;
    }
    Touch& touch = finger->touch;
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
    }
    Publish();
}

void Input::ReleaseTouch(int fingerId) {
    Lift(fingerId, TouchPhase::Ended);
}

void Input::CancelTouch(int fingerId) {
    Lift(fingerId, TouchPhase::Canceled);
}

void Input::Lift(int fingerId, TouchPhase phase) {
    Finger* finger = Find(fingerId);
    if (!finger || !finger->touch.IsDown()) {
        return;
    }
    if (finger->touch.phase == TouchPhase::Began) {
        (phase == TouchPhase::Ended ? finger->liftAfterBegan : finger->cancelAfterBegan) = true;
        return;
    }
    finger->touch.phase = phase;
    Publish();
}

void Input::AfterLateUpdate() {
    std::erase_if(fingers, [](const Finger& f) { return !f.touch.IsDown(); });
    for (Finger& finger : fingers) {
        Touch& touch = finger.touch;
        touch.deltaPosition = glm::vec2(0.0f);
        if (finger.liftAfterBegan || finger.cancelAfterBegan) {
            touch.phase = finger.liftAfterBegan ? TouchPhase::Ended : TouchPhase::Canceled;
            finger.liftAfterBegan = finger.cancelAfterBegan = false;
        } else {
            touch.phase = TouchPhase::Stationary;
        }
    }
    Publish();
}

void Input::Publish() {
    current.clear();
    for (const Finger& finger : fingers) {
        current.push_back(finger.touch);
    }
}

} // namespace engine::input
