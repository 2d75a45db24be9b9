#pragma once
// A screen-space canvas with a floating joystick over the whole screen, worked by one finger
// through the input module, the way the window and the bot feed it.

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/VariableJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace roundtest {

class JoystickRig {
public:
    static constexpr float backgroundRadius = 100.0f; // background radius in screen pixels (canvas scale 1)
    static constexpr glm::vec2 pressPoint{640.0f, 500.0f}; // screen pixels, y down

    explicit JoystickRig(engine::Engine& engine) : engine(engine) {
        engine::GameObject& canvas = engine.CreateGameObject("JoystickCanvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::RectTransform>();
        area = &engine.CreateGameObject("Joystick", &canvas.transform);
        area->AddComponent<engine::ui::RectTransform>().Stretch();
        area->AddComponent<engine::ui::Image>().color.a = 0.0f;
        engine::GameObject& back = engine.CreateGameObject("Background", &area->transform);
        auto& backRect = back.AddComponent<engine::ui::RectTransform>();
        backRect.sizeDelta = glm::vec2(2.0f * backgroundRadius);
        engine::GameObject& knob = engine.CreateGameObject("Handle", &back.transform);
        auto& knobRect = knob.AddComponent<engine::ui::RectTransform>();
        knobRect.sizeDelta = glm::vec2(backgroundRadius);
        joystick = &area->AddComponent<engine::input::VariableJoystick>();
        joystick->joystickType = engine::input::JoystickType::Floating;
        joystick->background = &backRect;
        joystick->handle = &knobRect;
    }

    // Puts the finger down (one frame) and drags it so the joystick reads `deflection`
    // (x right, y up); the drag is seen from the next frame on.
    void Hold(glm::vec2 deflection) {
        auto& input = engine.Module<engine::input::Input>();
        if (!input.FindTouch(fingerId)) {
            input.PressTouch(fingerId, pressPoint);
            engine.Step(1.0f / 60.0f);
        }
        input.MoveTouch(fingerId, pressPoint + glm::vec2(deflection.x, -deflection.y) * backgroundRadius);
    }
    void Release() { engine.Module<engine::input::Input>().ReleaseTouch(fingerId); }

    engine::input::VariableJoystick& Joystick() { return *joystick; }
    engine::GameObject& Object() { return *area; }

private:
    static constexpr int fingerId = 0;
    engine::Engine& engine;
    engine::GameObject* area = nullptr;
    engine::input::VariableJoystick* joystick = nullptr;
};

} // namespace roundtest
