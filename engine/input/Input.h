#pragma once
// The current touches and the stick axes. Whoever plays — the window (touches, the mouse as one
// more finger, keyboard and gamepad as the stick), the bot and tests — queues its events with
// the Queue* calls, at any time; the engine delivers the queue in order at one point of the
// frame, right after the clocks, so every source is seen with the same clock at the same point.
// Presses of UI buttons and scroll drags are queued as actions and run at that point too.
// Game code reads touches during the frame; at the end of the frame phases move on: a touch
// that began or moved becomes stationary, an ended one is removed. A finger pressed and lifted
// between two frames is still seen as Began for one frame and Ended in the next.
//
// The immediate calls (PressTouch, ...) are what delivery runs; they are public for the
// module's own tests.
//
// Reached with engine.Module<Input>().

#include "engine/EngineModule.h"
#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace engine::input {

class Input : public EngineModule {
public:
    explicit Input(Engine& engine) : EngineModule(engine, ModuleOrder::Input) {}

    // Queued events, delivered in the order queued at the next frame's input point.
    void QueuePress(int fingerId, glm::vec2 position);
    void QueueMove(int fingerId, glm::vec2 position);
    void QueueRelease(int fingerId);
    void QueueCancel(int fingerId);
    void QueueStick(glm::vec2 axes);
    // A press of a UI element (a button, a scroll drag, the back key), run at the input point.
    void QueueAction(std::function<void()> action);
    [[nodiscard]] size_t QueuedCount() const { return queue.size(); }
    void DeliverQueuedInput() override;

    // Finger events. Pressing a finger that is already down moves it; moving or lifting a finger
    // that is not down does nothing.
    void PressTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void ReleaseTouch(int fingerId);
    void CancelTouch(int fingerId);

    [[nodiscard]] const std::vector<Touch>& touches() const { return current; }
    [[nodiscard]] int touchCount() const { return static_cast<int>(current.size()); }
    [[nodiscard]] const Touch* FindTouch(int fingerId) const;
    // The pressId of the latest press (0 before the first).
    [[nodiscard]] std::uint64_t LatestPressId() const { return lastPressId; }

    // Keyboard or gamepad direction, each axis in -1..1 (x right, y up); zero when nothing is held.
    void SetStick(glm::vec2 axes) { stickAxes = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f)); }
    [[nodiscard]] glm::vec2 stick() const { return stickAxes; }

    void AfterLateUpdate() override;

private:
    enum class EventKind { Press, Move, Release, Cancel, Stick, Action };
    struct QueuedEvent {
        EventKind kind;
        int fingerId = 0;
        glm::vec2 value{0.0f};
        std::function<void()> action;
    };

    struct Finger {
        Touch touch;
        bool liftAfterBegan = false; // lifted in the frame it went down: end it next frame
        bool cancelAfterBegan = false;
    };

    [[nodiscard]] Finger* Find(int fingerId);
    void Lift(int fingerId, TouchPhase phase);

    std::vector<Finger> fingers; // in the order they went down
    std::vector<Touch> current;  // mirror of fingers, what readers see
    glm::vec2 stickAxes{0.0f};
    std::uint64_t lastPressId = 0;
    std::vector<QueuedEvent> queue;

    void Publish();
};

} // namespace engine::input
