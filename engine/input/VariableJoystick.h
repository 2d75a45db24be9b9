#pragma once
// The on-screen joystick: a touch area (this object's RectTransform with a raycast-target
// Image), a round `background` and a `handle` inside it. A finger that goes down on the area
// takes the joystick; its offset from the background's centre, in background radii, is the
// input: zero up to the dead zone, cut to length 1 beyond the rim. The handle shows it.
//
// Placement of the background:
//   Fixed     stays where the layout put it and is always shown
//   Floating  jumps under the finger when it goes down, shown only while held
//   Dynamic   as Floating, and follows a finger that pulls further than moveThreshold radii
//
// Touches come from the input module (engine.Module<Input>()); a press counts only where the
// joystick's area is the topmost UI element, so buttons drawn over it keep their presses.
// Without a finger the keyboard or gamepad stick is the input. Disabling the joystick (or
// deactivating its object) zeroes the input and hides the background until the next press.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

namespace engine::ui {
class RectTransform;
}

namespace engine::input {

enum class JoystickType { Fixed, Floating, Dynamic };
enum class AxisOptions { Both, Horizontal, Vertical };

class VariableJoystick : public Component {
public:
    JoystickType joystickType = JoystickType::Fixed;
    float handleRange = 1.0f; // how far the handle travels, in background radii
    float deadZone = 0.0f;    // input lengths up to this read as zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;         // horizontal value only -1, 0 or 1
    bool snapY = false;         // vertical value only -1, 0 or 1
    float moveThreshold = 1.0f; // Dynamic: radii the finger may pull before the background follows
    Handle<ui::RectTransform> background;
    Handle<ui::RectTransform> handle;

    // While set, the next press, or the first key or stick deflection, clears it and raises
    // onHideHandSwipe (the round's swipe hint). A disabled joystick sees neither.
    bool canHideHandSwipe = false;
    Event<> onHideHandSwipe;

    // Input this frame, each in -1..1 (x right, y up on the screen); zero while disabled.
    [[nodiscard]] float Horizontal();
    [[nodiscard]] float Vertical();
    [[nodiscard]] glm::vec2 Direction() { return {Horizontal(), Vertical()}; }
    // Whether a finger holds the joystick (the touches of this frame are looked at first).
    [[nodiscard]] bool IsHeld();

    void SetMode(JoystickType type);

    // Pointer events in screen pixels (origin top-left, y down); the touch path calls them.
    void OnPointerDown(glm::vec2 screenPoint);
    void OnDrag(glm::vec2 screenPoint);
    void OnPointerUp();

    // Whether a press at the point lands on this joystick's area.
    [[nodiscard]] bool Accepts(glm::vec2 screenPoint) const;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PollTouches();
    void HideHandSwipe();
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius);
    [[nodiscard]] glm::vec2 StickInput() const;
    [[nodiscard]] glm::vec2 FormatInput(glm::vec2 value) const;
    [[nodiscard]] float SnapFloat(float value, AxisOptions snapAxis, glm::vec2 full) const;
    [[nodiscard]] glm::vec2 CurrentInput();
    void Release();
    void ShowBackground(bool shown);

    glm::vec2 input{0.0f};
    glm::vec2 fixedPosition{0.0f};
    std::optional<int> finger;     // the touch holding the joystick
    std::uint64_t fingerPress = 0; // its press
    glm::vec2 fingerPosition{0.0f};
    std::uint64_t seenPress = 0; // the latest press looked at
    bool pressed = false;
    std::uint64_t polledFrame = 0;
};

} // namespace engine::input
