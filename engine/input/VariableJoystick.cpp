/*
 * Turns the input module's touches, or its stick while no finger holds on, into a direction, and
 * moves the background and handle to match. PollTouches drives it: Update and the readers call it,
 * and the first call in a frame does the work by feeding OnPointerDown, OnDrag and OnPointerUp.
 * OnDrag measures the finger against the background, and HandleInput leaves the result in `input`.
 * Horizontal and Vertical read `input` while `pressed` is set and StickInput otherwise, and snap
 * last.
 */
#include "engine/input/VariableJoystick.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

#include <cmath>

namespace engine::input {
namespace {

// The angle in degrees between two non-zero vectors.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
    const float cosine = glm::dot(a, b) / (glm::length(a) * glm::length(b));
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would give NaN,
    // hence the clamp.
    return glm::degrees(std::acos(glm::clamp(cosine, -1.0f, 1.0f)));
}

} // namespace

void VariableJoystick::Start() {
    if (ui::RectTransform* back = background.Get()) {
        // Taken before SetMode, which writes fixedPosition back to the background in Fixed mode;
        // the other way round the layout position would be lost.
        fixedPosition = back->anchoredPosition;
    }
    SetMode(joystickType);
}

void VariableJoystick::Update() {
    PollTouches();
}

void VariableJoystick::OnEnable() {
    seenPress = GetEngine().Module<Input>().LatestPressId(); // fingers already down stay ignored
}

void VariableJoystick::OnDisable() {
    Release();
    ShowBackground(false);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) {
        if (ui::RectTransform* back = background.Get()) {
            back->anchoredPosition = fixedPosition;
        }
        ShowBackground(true);
    } else {
        ShowBackground(false);
    }
}

float VariableJoystick::Horizontal() {
    const glm::vec2 value = CurrentInput();
    return snapX ? SnapFloat(value.x, AxisOptions::Horizontal, value) : value.x;
}

float VariableJoystick::Vertical() {
    const glm::vec2 value = CurrentInput();
    return snapY ? SnapFloat(value.y, AxisOptions::Vertical, value) : value.y;
}

// `pressed` picks the source, not a non-zero value: a finger resting in the dead zone still
// overrides the stick.
glm::vec2 VariableJoystick::CurrentInput() {
    if (!isActiveAndEnabled()) {
        return glm::vec2(0.0f);
    }
    PollTouches(); // readers may run before this component's Update
    return pressed ? input : StickInput();
}

bool VariableJoystick::IsHeld() {
    PollTouches();
    return pressed;
}

void VariableJoystick::PollTouches() {
    if (!isActiveAndEnabled() || polledFrame == GetEngine().Clock().frameCount) {
        return;
    }
    // Set before the handlers run: a listener of onHideHandSwipe that reads the joystick would
    // otherwise start a second poll inside this one.
    polledFrame = GetEngine().Clock().frameCount;
    const Input& touches = GetEngine().Module<Input>();
    if (canHideHandSwipe && touches.stick() != glm::vec2(0.0f)) {
        HideHandSwipe(); // a key or the gamepad's stick is the first touch
    }
    if (finger) {
        const Touch* touch = touches.FindTouch(*finger);
        // The same finger id with another press id means the finger lifted and came down again
        // between polls; the old hold ends here and the loop below looks at the new press.
        if (!touch || touch->pressId != fingerPress || !touch->IsDown()) {
            OnPointerUp();
        } else if (touch->position != fingerPosition) {
            fingerPosition = touch->position;
            OnDrag(touch->position);
        }
    }
    // Presses are told apart by id rather than by phase, so a finger fed in the middle of a
    // frame (after this poll) is still taken in the next one.
    for (const Touch& touch : touches.touches()) {
        if (touch.pressId <= seenPress) {
            continue;
        }
        // Marked as seen even when refused, so a finger that went down elsewhere cannot take the
        // joystick by sliding onto it.
        seenPress = touch.pressId;
        if (!finger && Accepts(touch.position)) {
            finger = touch.fingerId;
            fingerPress = touch.pressId;
            fingerPosition = touch.position;
            OnPointerDown(touch.position);
            if (!touch.IsDown()) {
                OnPointerUp(); // pressed and lifted before the joystick saw it: a tap
            }
        }
    }
}

bool VariableJoystick::Accepts(glm::vec2 screenPoint) const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const ui::Graphic* hit = ui::UiQuery::GraphicAt(GetEngine(), screenPoint);
    return hit && (&hit->gameObject() == &gameObject() || hit->transform().IsChildOf(transform()));
}

void VariableJoystick::HideHandSwipe() {
    if (canHideHandSwipe) {
        // Cleared before the event, so a listener that leads back here does not raise it twice.
        canHideHandSwipe = false;
        onHideHandSwipe.Invoke();
    }
}

void VariableJoystick::OnPointerDown(glm::vec2 screenPoint) {
    HideHandSwipe();
    ui::RectTransform* back = background.Get();
    const ui::Canvas* canvas = ui::Canvas::RootOf(gameObject());
    if (back && canvas && joystickType != JoystickType::Fixed) {
        back->anchoredPosition = back->AnchoredPositionFor(canvas->ScreenToCanvas(screenPoint));
    }
    ShowBackground(true); // also brings back a background hidden while disabled
    // OnDrag ignores calls without `pressed` and must find the background at its new place, so
    // both come first.
    pressed = true;
    OnDrag(screenPoint);
}

void VariableJoystick::OnDrag(glm::vec2 screenPoint) {
    ui::RectTransform* back = background.Get();
    const ui::Canvas* canvas = ui::Canvas::RootOf(gameObject());
    if (!pressed || !back || !canvas) {
        return;
    }
    const glm::vec2 radius = back->DisplayedRect().size() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) {
        return;
    }
    const glm::vec2 offset = canvas->ScreenToCanvas(screenPoint) - back->PivotInCanvas();
    // The unused axis is dropped before the length is taken: with radius 50, an offset of (30, 40)
    // is (0.6, 0.8) with length 1, but in Horizontal mode (0.6, 0) with length 0.6.
    const glm::vec2 value = FormatInput(offset / radius);
    const float magnitude = glm::length(value);
    HandleInput(magnitude, magnitude > 0.0f ? value / magnitude : glm::vec2(0.0f), radius);
}

void VariableJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) {
    ui::RectTransform* back = background.Get();
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold && back) {
        // Moves the centre by the excess: at magnitude 1.5, threshold 1 and radius 80 the
        // background shifts 40 units, which leaves the finger 80 from it.
        const glm::vec2 pull = normalised * (magnitude - moveThreshold) * radius;
        back->anchoredPosition = back->AnchoredPositionFor(back->PivotInCanvas() + pull);
    }
    if (magnitude > deadZone) {
        input = magnitude > 1.0f ? normalised : normalised * magnitude;
    } else {
        input = glm::vec2(0.0f);
    }
    if (ui::RectTransform* knob = handle.Get()) {
        knob->anchoredPosition = input * radius * handleRange;
    }
}

void VariableJoystick::OnPointerUp() {
    if (joystickType != JoystickType::Fixed) {
        ShowBackground(false);
    }
    Release();
}

void VariableJoystick::Release() {
    pressed = false;
    finger.reset();
    input = glm::vec2(0.0f);
    if (ui::RectTransform* knob = handle.Get()) {
        knob->anchoredPosition = glm::vec2(0.0f);
    }
}

void VariableJoystick::ShowBackground(bool shown) {
    if (ui::RectTransform* back = background.Get()) {
        back->gameObject().SetActive(shown);
    }
}

glm::vec2 VariableJoystick::StickInput() const {
    const glm::vec2 value = FormatInput(GetEngine().Module<Input>().stick());
    const float magnitude = glm::length(value);
    if (magnitude <= deadZone) {
        return glm::vec2(0.0f);
    }
    // A stick value of (1, 1) has length 1.41 and becomes about (0.71, 0.71), the same limit a
    // finger has.
    return magnitude > 1.0f ? value / magnitude : value;
}

glm::vec2 VariableJoystick::FormatInput(glm::vec2 value) const {
    if (axisOptions == AxisOptions::Horizontal) {
        value.y = 0.0f;
    } else if (axisOptions == AxisOptions::Vertical) {
        value.x = 0.0f;
    }
    return value;
}

float VariableJoystick::SnapFloat(float value, AxisOptions snapAxis, glm::vec2 full) const {
    if (value == 0.0f) {
        return 0.0f;
    }
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) {
        return sign;
    }
    // Measured from straight up, 0 to 180 degrees. Either axis reads zero within 22.5 degrees of
    // the other one, which makes eight directions: (0.3, 0.9) lies at 18.4 degrees and snaps to
    // (0, 1), while (0.6, 0.8) at 36.9 gives (1, 1).
    const float angle = AngleBetween(full, glm::vec2(0.0f, 1.0f));
    if (snapAxis == AxisOptions::Horizontal) {
        return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    }
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

} // namespace engine::input
