/*
 * Draws the consent form and feeds it presses, keys and controller buttons. The ticks and the
 * focus live in the ConsentSdk module: Collect reads them from the form it returns, while Press
 * and Handle only pass input on, so a change shows at the next Collect. ItemRect places each item
 * for both drawing and hit testing, which keeps the two in step as long as they get the same
 * viewport.
 */
#include "frontend/ui/ConsentOverlay.h"

#include "engine/Engine.h"
#include "frontend/ui/OverlayElements.h"
#include "sdk/ConsentSdk.h"

#include <algorithm>
#include <string>

namespace frontend {
namespace {

// Sizes of a screen 720 pixels high, scaled to the viewport.
constexpr float referenceHeight = 720.0f;
constexpr float cardWidth = 1000.0f;
// The heights have to add up: 96 for the title and ten rows of 40 take 496 from the top, the
// answers with their margin take 84 from the bottom, and 80 of the 660 remain between them. More
// or taller rows must fit into that.
constexpr float cardHeight = 660.0f;
constexpr float titleHeight = 96.0f;
constexpr float rowHeight = 40.0f;
constexpr float answerWidth = 270.0f;
constexpr float answerHeight = 60.0f;
constexpr float margin = 24.0f;

constexpr glm::vec4 ink{0.15f, 0.12f, 0.25f, 1.0f};
constexpr glm::vec4 focusColour{0.98f, 0.75f, 0.2f, 1.0f};

float Scale(glm::vec2 viewport) {
    return viewport.y / referenceHeight;
}

// Centred on the screen: 1280×720 gives a 1000×660 card from (140, 30) to (1140, 690). The 96%
// limit takes over when the viewport is narrower than about 1.45 times its height; the height
// needs no limit, as 660 of 720 units always fit.
engine::ui::Rect Card(glm::vec2 viewport) {
    const float scale = Scale(viewport);
    const glm::vec2 size{std::min(viewport.x * 0.96f, cardWidth * scale), cardHeight * scale};
    const glm::vec2 min = (viewport - size) * 0.5f;
    return {min, min + size};
}

} // namespace

// Items below purposeItems are rows, the rest answers from left to right. The answers must be
// numbered one after another from acceptAll, because their column is the difference to it. The
// item is not range-checked.
engine::ui::Rect ConsentOverlay::ItemRect(int item, glm::vec2 viewport) {
    const float scale = Scale(viewport);
    const engine::ui::Rect card = Card(viewport);
    if (item < sdk::ConsentForm::purposeItems) {
        // With y up, later rows have a smaller top. On 1280×720 row 0 spans 594 down to 554 and
        // row 1 follows at 554 without a gap.
        const float top = card.max.y - titleHeight * scale - static_cast<float>(item) * rowHeight * scale;
        return {{card.min.x + margin * scale, top - rowHeight * scale}, {card.max.x - margin * scale, top}};
    }
    const int answer = item - sdk::ConsentForm::acceptAll;
    const float width = answerWidth * scale;
    // Four equal gaps, around and between three answers: (1000 - 810) / 4 = 47.5 on the full-width
    // card, so on 1280×720 the first answer starts at x = 187.5 and the second at 505.
    const float gap = (card.max.x - card.min.x - 3.0f * width) / 4.0f;
    const float x = card.min.x + gap + static_cast<float>(answer) * (width + gap);
    const float y = card.min.y + margin * scale;
    return {{x, y}, {x + width, y + answerHeight * scale}};
}

namespace {

// A negative `by` shrinks the rect instead.
engine::ui::Rect Grown(const engine::ui::Rect& rect, float by) {
    return {rect.min - glm::vec2(by), rect.max + glm::vec2(by)};
}

// `item` must be a purpose, as it indexes both the choices, one character each with '1' for
// ticked, and the purpose names. Only the printed number starts at one.
void AddPurpose(const sdk::ConsentForm& form, int item, glm::vec2 viewport, UiLayer& layer) {
    const float scale = Scale(viewport);
    const engine::ui::Rect row = ConsentOverlay::ItemRect(item, viewport);
    const bool ticked = form.choices[static_cast<std::size_t>(item)] == '1';
    layer.elements.push_back(OverlayPanel(row, item % 2 == 0 ? glm::vec4(0.93f, 0.92f, 0.97f, 1.0f)
                                                             : glm::vec4(0.97f, 0.96f, 1.0f, 1.0f)));
    // A 28-unit box in a 40-unit row leaves 6 units above and below it.
    const float box = rowHeight * scale * 0.7f;
    const glm::vec2 boxMin{row.min.x + box * 0.4f, row.min.y + (row.max.y - row.min.y - box) * 0.5f};
    const engine::ui::Rect tick{boxMin, boxMin + glm::vec2(box)};
    layer.elements.push_back(OverlayPanel(tick, ink));
    // Shrinking the fill by 2 units leaves the ink panel beneath as the box's frame.
    layer.elements.push_back(OverlayPanel(Grown(tick, -2.0f * scale),
                                          ticked ? glm::vec4(0.2f, 0.65f, 0.35f, 1.0f) : glm::vec4(1.0f)));
    if (ticked) {
        layer.elements.push_back(OverlayLabel(tick, "x", static_cast<int>(20.0f * scale), {1, 1, 1, 1}));
    }
    const std::string name = std::to_string(item + 1) + ". " +
                             std::string(sdk::ConsentSdk::PurposeNames()[static_cast<std::size_t>(item)]);
    layer.elements.push_back(OverlayLabel({{tick.max.x + box * 0.4f, row.min.y}, row.max}, name,
                                          static_cast<int>(17.0f * scale), ink));
}

void AddAnswer(int item, const char* label, glm::vec4 colour, glm::vec2 viewport, UiLayer& layer) {
    const engine::ui::Rect rect = ConsentOverlay::ItemRect(item, viewport);
    layer.elements.push_back(OverlayPanel(rect, colour));
    layer.elements.push_back(
        OverlayLabel(rect, label, static_cast<int>(24.0f * Scale(viewport)), {1, 1, 1, 1}));
}

} // namespace

void ConsentOverlay::Collect(engine::Engine& engine, glm::vec2 viewport, UiLayer& layer) {
    const auto form = engine.Module<sdk::ConsentSdk>().Form();
    if (!form) {
        return;
    }
    const float scale = Scale(viewport);
    // Partly transparent, so the game stays dimly visible around the card.
    layer.elements.push_back(OverlayPanel({{0.0f, 0.0f}, viewport}, {0.05f, 0.03f, 0.1f, 0.75f}));
    const engine::ui::Rect card = Card(viewport);
    layer.elements.push_back(OverlayPanel(card, {1.0f, 1.0f, 1.0f, 1.0f}));
    const engine::ui::Rect title{{card.min.x, card.max.y - 52.0f * scale},
                                 {card.max.x, card.max.y - 8.0f * scale}};
    layer.elements.push_back(
        OverlayLabel(title, "Your privacy choices", static_cast<int>(32.0f * scale), ink));
    const engine::ui::Rect subtitle{{card.min.x, title.min.y - 36.0f * scale}, {card.max.x, title.min.y}};
    layer.elements.push_back(OverlayLabel(subtitle,
                                          "We and our partners would like your consent to use your data for "
                                          "these purposes. Tick those you allow:",
                                          static_cast<int>(17.0f * scale), {0.35f, 0.32f, 0.45f, 1.0f}));
    // Added before the items so that their own panels cover its middle and leave a 4-unit ring.
    // Rows touch each other, so between two rows the neighbours cover the ring too and only the
    // strips at the sides remain.
    layer.elements.push_back(OverlayPanel(Grown(ItemRect(form->focus, viewport), 4.0f * scale), focusColour));
    for (int item = 0; item < sdk::ConsentForm::purposeItems; ++item) {
        AddPurpose(*form, item, viewport, layer);
    }
    AddAnswer(sdk::ConsentForm::acceptAll, "Accept all", {0.2f, 0.55f, 0.3f, 1.0f}, viewport, layer);
    AddAnswer(sdk::ConsentForm::rejectAll, "Reject all", {0.55f, 0.25f, 0.25f, 1.0f}, viewport, layer);
    AddAnswer(sdk::ConsentForm::confirm, "Confirm choices", {0.3f, 0.35f, 0.7f, 1.0f}, viewport, layer);
}

bool ConsentOverlay::Covers(engine::Engine& engine) {
    return engine.Module<sdk::ConsentSdk>().ShowingForm();
}

bool ConsentOverlay::Press(engine::Engine& engine, glm::vec2 point, glm::vec2 viewport) {
    auto& consent = engine.Module<sdk::ConsentSdk>();
    if (!consent.ShowingForm()) {
        return false;
    }
    const glm::vec2 up{point.x, viewport.y - point.y};
    // Stops at the first hit, so one press reaches at most one item, even on the edge shared by
    // two rows.
    for (int item = 0; item < sdk::ConsentForm::itemCount; ++item) {
        if (ItemRect(item, viewport).Contains(up)) {
            consent.PressFormItem(item);
            break;
        }
    }
    // Also true for a press beside every item: the open form keeps it from the game.
    return true;
}

// Focus moves along a single line of items, so left and right do the same as up and down. Key
// repeats are let through for moving, which lets a held arrow walk through the form.
bool ConsentOverlay::Handle(engine::Engine& engine, const SDL_Event& event) {
    auto& consent = engine.Module<sdk::ConsentSdk>();
    if (!consent.ShowingForm()) {
        return false;
    }
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            consent.MoveFormFocus(-1);
            return true;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_TAB:
            consent.MoveFormFocus(1);
            return true;
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // A held key answers once; its repeats are still taken, so they do not reach the game.
            if (event.key.repeat == 0) {
                consent.PressFocusedFormItem();
            }
            return true;
        default:
            // Keys the form has no use for are left to the caller, unlike controller buttons
            // below.
            return false;
        }
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            consent.MoveFormFocus(-1);
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            consent.MoveFormFocus(1);
            return true;
        case SDL_CONTROLLER_BUTTON_A:
            consent.PressFocusedFormItem();
            return true;
        default:
            return true; // the form covers the game: no other button reaches it
        }
    }
    // Everything else, key releases and mouse events included, is reported as not taken even while
    // the form is open; pointer presses come in through Press.
    return false;
}

} // namespace frontend
