/*
 * Runs one GUI pass per frame, in which the handlers rebuild the command list and use up the
 * presses gathered since the previous pass.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

namespace engine::ui {

std::uint64_t ImmediateGui::Register(Handler handler) {
    handlers.push_back({nextId, std::move(handler)});
    return nextId++;
}

void ImmediateGui::Unregister(std::uint64_t id) {
    std::erase_if(handlers, [id](const Registered& entry) { return entry.id == id; });
}

bool ImmediateGui::Button(GuiRect rect, std::string label) {
    commands.push_back({rect, std::move(label), color});
    // The oldest press inside the rect is taken, so a single tap on two overlapping buttons goes
    // to the one declared first.
    const auto press = std::find_if(presses.begin(), presses.end(),
                                    [&rect](glm::vec2 point) { return rect.Contains(point); });
    if (press == presses.end()) {
        return false;
    }
    presses.erase(press);
    return true;
}

void ImmediateGui::AfterLateUpdate() {
    commands.clear();
    // A handler may register or unregister others; those take effect from the next pass.
    const std::vector<Registered> running = handlers;
    for (const Registered& entry : running) {
        color = glm::vec4(1.0f);
        if (entry.handler) {
            entry.handler();
        }
    }
    // Without this, a tap on empty space could press a button that appears there in a later frame.
    presses.clear();
}

} // namespace engine::ui
