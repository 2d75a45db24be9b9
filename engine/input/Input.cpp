/*
 * Turns queued events into touches that stay steady enough to read for a frame. DeliverQueuedInput
 * runs the queue through the immediate calls, which change the private finger list; Publish then
 * copies that list to the one readers see. AfterLateUpdate closes the frame by dropping finished
 * fingers and moving the others to their next phase. A lift that arrives while a finger is still
 * in Began is kept as a flag until then, so the press is not lost.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine::input {

// The pointer is good only until the finger list next grows or shrinks.
Input::Finger* Input::Find(int fingerId) {
    const auto found = std::find_if(fingers.begin(), fingers.end(),
                                    [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
    return found == fingers.end() ? nullptr : &*found;
}

// Points into the published list, which Publish rebuilds, so look the touch up again instead of
// keeping the pointer.
const Touch* Input::FindTouch(int fingerId) const {
    const auto found = std::find_if(current.begin(), current.end(),
                                    [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return found == current.end() ? nullptr : &*found;
}

void Input::QueuePress(int fingerId, glm::vec2 position) {
    queue.push_back({EventKind::Press, fingerId, position, {}});
}

void Input::QueueMove(int fingerId, glm::vec2 position) {
    queue.push_back({EventKind::Move, fingerId, position, {}});
}

void Input::QueueRelease(int fingerId) {
    queue.push_back({EventKind::Release, fingerId, glm::vec2(0.0f), {}});
}

void Input::QueueCancel(int fingerId) {
    queue.push_back({EventKind::Cancel, fingerId, glm::vec2(0.0f), {}});
}

void Input::QueueStick(glm::vec2 axes) {
    queue.push_back({EventKind::Stick, 0, axes, {}});
}

void Input::QueueAction(std::function<void()> action) {
    queue.push_back({EventKind::Action, 0, glm::vec2(0.0f), std::move(action)});
}

void Input::DeliverQueuedInput() {
    // An action may queue more input (a button that simulates a press): that waits a frame.
    const auto events = std::exchange(queue, {});
    for (const QueuedEvent& event : events) {
        switch (event.kind) {
        case EventKind::Press:
            PressTouch(event.fingerId, event.value);
            break;
        case EventKind::Move:
            MoveTouch(event.fingerId, event.value);
            break;
        case EventKind::Release:
            ReleaseTouch(event.fingerId);
            break;
        case EventKind::Cancel:
            CancelTouch(event.fingerId);
            break;
        case EventKind::Stick:
            SetStick(event.value);
            break;
        case EventKind::Action:
            if (event.action) {
                event.action();
            }
            break;
        }
    }
}

void Input::PressTouch(int fingerId, glm::vec2 position) {
    if (Finger* finger = Find(fingerId); finger && finger->touch.IsDown()) {
        MoveTouch(fingerId, position);
        return;
    }
    // A finger lifted earlier in this frame is still listed as ended. Removing it keeps one entry
    // per id, and the new press joins at the back with its own pressId.
    std::erase_if(fingers, [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
    fingers.push_back({Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began, ++lastPressId}});
    Publish();
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    Finger* finger = Find(fingerId);
    // Once a lift is pending the position is frozen, so later moves in that frame do not shift
    // where the finger ends.
    if (!finger || !finger->touch.IsDown() || finger->liftAfterBegan || finger->cancelAfterBegan) {
        return;
    }
    Touch& touch = finger->touch;
    // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    // A finger that moves in its first frame stays Began, or readers would miss the press; its
    // delta still counts.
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
    // Must run before pending lifts are applied below. A finger pressed and lifted in frame 5
    // turns Ended here at the end of frame 5, is read in frame 6 and is erased at the end of frame
    // 6.
    std::erase_if(fingers, [](const Finger& f) { return !f.touch.IsDown(); });
    for (Finger& finger : fingers) {
        Touch& touch = finger.touch;
        touch.deltaPosition = glm::vec2(0.0f);
        if (finger.liftAfterBegan || finger.cancelAfterBegan) {
            // If both a release and a cancel came in the first frame, the release wins.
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
