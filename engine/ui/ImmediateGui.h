#pragma once
// An immediate-mode GUI pass: controls are declared anew every frame by code, not kept as
// objects. A component that draws this way registers a handler; once per frame, after the
// after-frame pass, the module runs every handler, and each Button() call both draws the
// control and answers whether it was pressed.
//
//     gui.color = {1, 1, 1, 0};                          // tint of what follows (alpha 0: invisible)
//     if (gui.Button({{x, y}, {x + w, y + h}}, "Use Logs")) { ... }
//
// GUI coordinates are screen pixels with the origin at the top-left corner, y down, as touches
// are. Presses come between frames from the window (a click or tap) or from the bot, with
// Press(point); one press answers one Button under it, at the next pass. What the last pass
// drew stays in Commands() for the window to draw.
//
// Main thread only. Reached with engine.Module<ImmediateGui>().

#include "engine/EngineModule.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::ui {

// A rectangle in GUI coordinates (pixels, origin top-left, y down).
struct GuiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

struct GuiCommand {
    GuiRect rect;
    std::string label;
    glm::vec4 color{1.0f}; // the tint when it was drawn
};

class ImmediateGui : public EngineModule {
public:
    using Handler = std::function<void()>;

    explicit ImmediateGui(Engine& engine) : EngineModule(engine) {}

    // The tint of the controls drawn after it; set back to white before every handler.
    glm::vec4 color{1.0f};

    // Returns an id for Unregister. Handlers run in the order they were registered.
    std::uint64_t Register(Handler handler);
    void Unregister(std::uint64_t id);

    // Draws a button; true when a press waiting for this pass lies inside it (that press is
    // then used up).
    bool Button(GuiRect rect, std::string label);

    // A click or tap at `point` (GUI coordinates), answered at the next pass.
    void Press(glm::vec2 point) { presses.push_back(point); }

    [[nodiscard]] const std::vector<GuiCommand>& Commands() const { return commands; }

    // The pass: every handler, then presses nobody answered are dropped.
    void AfterLateUpdate() override;

private:
    struct Registered {
        std::uint64_t id;
        Handler handler;
    };

    std::vector<Registered> handlers;
    std::uint64_t nextId = 1;
    std::vector<glm::vec2> presses;
    std::vector<GuiCommand> commands;
};

} // namespace engine::ui
