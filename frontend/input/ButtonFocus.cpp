/*
 * Keeps one button focused and its image brightened. The list of candidates is rebuilt on every
 * query, and the stored handle counts as focus only while its button is in that list. FocusOn
 * makes every change of focus, undoing the old highlight first.
 */
#include "frontend/input/ButtonFocus.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>

namespace frontend {
namespace {

constexpr float brighten = 0.45f; // towards white

// Alpha is kept. A channel of 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56, while pure white does not
// change.
glm::vec4 Brighter(glm::vec4 colour) {
    return {glm::mix(glm::vec3(colour), glm::vec3(1.0f), brighten), colour.a};
}

} // namespace

std::vector<engine::ui::Button*> ButtonFocus::Candidates() const {
    // The first canvas with an interactable button wins, so this relies on ScreenCanvases listing
    // the topmost first.
    for (const engine::ui::Canvas* canvas : engine::ui::UiQuery::ScreenCanvases(engine)) {
        std::vector<engine::ui::Button*> buttons;
        for (engine::ui::Button* button :
             canvas->gameObject().GetComponentsInChildren<engine::ui::Button>()) {
            if (button->IsInteractable()) {
                buttons.push_back(button);
            }
        }
        if (!buttons.empty()) {
            return buttons;
        }
    }
    return {};
}

engine::ui::Button* ButtonFocus::Focused() const {
    engine::ui::Button* button = focused.Get();
    if (!button) {
        return nullptr;
    }
    const auto candidates = Candidates();
    return std::ranges::find(candidates, button) != candidates.end() ? button : nullptr;
}

void ButtonFocus::Move(int step) {
    const auto candidates = Candidates();
    if (candidates.empty()) {
        FocusOn(nullptr);
        return;
    }
    const auto count = static_cast<int>(candidates.size());
    const auto at = std::ranges::find(candidates, focused.Get());
    int index = 0;
    if (at != candidates.end()) {
        // The remainder of a negative number is negative in C++, hence the second one: with 3
        // buttons, index 0 and step -1 give -1, then 2.
        index = ((static_cast<int>(at - candidates.begin()) + step) % count + count) % count;
    } else if (step < 0) {
        index = count - 1;
    }
    FocusOn(candidates[static_cast<size_t>(index)]);
}

void ButtonFocus::Refresh() {
    if (highlighted && !Focused()) {
        FocusOn(nullptr);
    }
}

bool ButtonFocus::Press() {
    engine::ui::Button* button = Focused();
    if (!button) {
        Move(1);
        return false;
    }
    return engine::ui::QueueClick(engine, *button);
}

void ButtonFocus::FocusOn(engine::ui::Button* button) {
    // This must come before the colour is read below. Refocusing the same button would otherwise
    // save the brightened colour as its own.
    Unhighlight();
    focused = button;
    engine::ui::Image* image = button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    if (!image) {
        return;
    }
    highlighted = image;
    ownColour = image->color;
    shownColour = Brighter(ownColour);
    image->color = shownColour;
}

void ButtonFocus::Unhighlight() {
    // Exact comparison works because shownColour is the very value that was assigned.
    if (engine::ui::Image* image = highlighted.Get(); image && image->color == shownColour) {
        image->color = ownColour;
    }
    highlighted = nullptr;
}

} // namespace frontend
