/*
 * Draws the review dialog and turns presses, keys and controller buttons into calls on the
 * ReviewManager, which holds the state: whether the dialog shows and how many stars are chosen.
 * Nothing is kept here between calls. Collect and Press both derive their rectangles from LayOut,
 * so with the same viewport the areas that react are those drawn. Press, Back and Handle first ask
 * Showing and return false without a dialog, leaving the input to the caller. CloseDialog gets
 * true for a submitted rating and false for "Not now".
 */
#include "frontend/ui/ReviewDialogOverlay.h"

#include "engine/Engine.h"
#include "frontend/ui/OverlayElements.h"
#include "sdk/ReviewManager.h"

#include <algorithm>
#include <string>

namespace frontend {
namespace {

// Sizes on a screen 720 pixels high, scaled to the viewport.
constexpr float referenceHeight = 720.0f;
constexpr glm::vec2 cardSize{540.0f, 330.0f};
constexpr float starSize = 58.0f;
constexpr float starGap = 16.0f;
constexpr glm::vec2 buttonSize{150.0f, 56.0f};

const glm::vec4 ink{0.12f, 0.12f, 0.14f, 1.0f};
const glm::vec4 muted{0.38f, 0.38f, 0.42f, 1.0f};
const glm::vec4 accent{0.0f, 0.45f, 0.35f, 1.0f};

// The dialog's parts in screen pixels, y up.
struct Layout {
    float scale = 1.0f;
    engine::ui::Rect card;
    engine::ui::Rect icon;
    engine::ui::Rect name;
    engine::ui::Rect prompt;
    engine::ui::Rect stars[sdk::ReviewManager::maxStars];
    engine::ui::Rect notNow;
    engine::ui::Rect submit;
};

// The scale comes from the height alone, and the card is centred. For 1280 by 720 the scale is 1
// and the card spans (370, 195) to (910, 525). Everything else is placed from the card's corners,
// except the star row, which is centred on the viewport.
Layout LayOut(glm::vec2 viewport) {
    Layout layout;
    const float s = viewport.y / referenceHeight;
    layout.scale = s;
    const glm::vec2 min = (viewport - cardSize * s) * 0.5f;
    const glm::vec2 max = min + cardSize * s;
    layout.card = {min, max};
    const float pad = 28.0f * s;
    layout.icon = {{min.x + pad, max.y - pad - 64.0f * s}, {min.x + pad + 64.0f * s, max.y - pad}};
    layout.name = {{layout.icon.max.x + 16.0f * s, layout.icon.min.y + 30.0f * s},
                   {max.x - pad, layout.icon.max.y}};
    // The prompt takes the lower 30 units beside the icon and the name the 34 above, so together
    // they match the icon's height of 64.
    layout.prompt = {{layout.icon.max.x + 16.0f * s, layout.icon.min.y},
                     {max.x - pad, layout.icon.min.y + 30.0f * s}};
    // There is one gap fewer than stars: five stars take 5 * 58 + 4 * 16 = 354 units, so on a
    // viewport 1280 wide at scale 1 the row starts at x 463.
    const float rowWidth =
        (starSize * sdk::ReviewManager::maxStars + starGap * (sdk::ReviewManager::maxStars - 1)) * s;
    const float rowY = min.y + 110.0f * s;
    for (int i = 0; i < sdk::ReviewManager::maxStars; ++i) {
        const float x = (viewport.x - rowWidth) * 0.5f + static_cast<float>(i) * (starSize + starGap) * s;
        layout.stars[i] = {{x, rowY}, {x + starSize * s, rowY + starSize * s}};
    }
    const glm::vec2 button = buttonSize * s;
    layout.submit = {{max.x - pad - button.x, min.y + pad * 0.6f},
                     {max.x - pad, min.y + pad * 0.6f + button.y}};
    // Placed leftwards from the submit button, with a gap of 12 units, so moving or resizing that
    // button carries this one along.
    layout.notNow = {{layout.submit.min.x - 12.0f * s - button.x, layout.submit.min.y},
                     {layout.submit.min.x - 12.0f * s, layout.submit.max.y}};
    return layout;
}

// The panel's colour tints the star sprite, so one picture serves for both chosen and unchosen
// stars.
UiElement Star(const engine::ui::Rect& rect, bool filled) {
    UiElement star = OverlayPanel(rect, filled ? glm::vec4(0.98f, 0.72f, 0.05f, 1.0f)
                                               : glm::vec4(0.82f, 0.82f, 0.85f, 1.0f));
    star.image.sprite = "ui/star";
    star.image.preserveAspect = true;
    return star;
}

// Truncates to whole pixels: 18 points at scale 1.25 give 22, not 22.5.
int FontSize(float points, float scale) {
    return static_cast<int>(points * scale);
}

} // namespace

void ReviewDialogOverlay::Collect(engine::Engine& engine, glm::vec2 viewport, UiLayer& layer) {
    const auto shown = engine.Module<sdk::ReviewManager>().Showing();
    if (!shown) {
        return;
    }
    const Layout layout = LayOut(viewport);
    const float s = layout.scale;
    // The half-transparent black sheet over the whole viewport must come first, since later
    // elements draw on top of it; likewise the card precedes its contents.
    layer.elements.push_back(OverlayPanel({{0.0f, 0.0f}, viewport}, {0.0f, 0.0f, 0.0f, 0.5f}));
    layer.elements.push_back(OverlayPanel(layout.card, {1.0f, 1.0f, 1.0f, 1.0f}));
    layer.elements.push_back(OverlayPanel(layout.icon, {1.0f, 0.42f, 0.71f, 1.0f}));
    layer.elements.push_back(OverlayLabel(layout.icon, "OA", FontSize(28, s), {1, 1, 1, 1}));
    UiElement name = OverlayLabel(layout.name, "Outfit Arena", FontSize(28, s), ink);
    name.label.alignment = engine::ui::TextAnchor::MiddleLeft;
    layer.elements.push_back(name);
    UiElement prompt = OverlayLabel(layout.prompt, "Rate this app", FontSize(20, s), muted);
    prompt.label.alignment = engine::ui::TextAnchor::MiddleLeft;
    layer.elements.push_back(prompt);
    // The hint sits just above the stars and is placed from their top edge, so it follows the row
    // if that moves.
    const engine::ui::Rect hint{{layout.card.min.x, layout.stars[0].max.y + 6.0f * s},
                                {layout.card.max.x, layout.stars[0].max.y + 36.0f * s}};
    layer.elements.push_back(OverlayLabel(hint, "Tell others what you think", FontSize(18, s), muted));
    for (int i = 0; i < sdk::ReviewManager::maxStars; ++i) {
        // With 3 stars chosen, indices 0 to 2 are filled and the rest stay grey; with 0 none is
        // filled.
        layer.elements.push_back(Star(layout.stars[i], i < shown->stars));
    }
    layer.elements.push_back(OverlayLabel(layout.notNow, "Not now", FontSize(22, s), accent));
    // Grey shows that submitting does nothing yet. The condition matches the one in Press and in
    // Handle's submit, and the three should change together.
    const glm::vec4 submitColour = shown->stars > 0 ? accent : glm::vec4(0.7f, 0.7f, 0.72f, 1.0f);
    layer.elements.push_back(OverlayLabel(layout.submit, "Submit", FontSize(22, s), submitColour));
}

bool ReviewDialogOverlay::Press(engine::Engine& engine, glm::vec2 point, glm::vec2 viewport) {
    auto& review = engine.Module<sdk::ReviewManager>();
    const auto shown = review.Showing();
    if (!shown) {
        return false;
    }
    const Layout layout = LayOut(viewport);
    // The layout is y up while presses are y down. On a viewport 720 high, a press at y 400
    // becomes 320, inside the star row at 305 to 363.
    const glm::vec2 at{point.x, viewport.y - point.y};
    for (int i = 0; i < sdk::ReviewManager::maxStars; ++i) {
        if (layout.stars[i].Contains(at)) {
            review.ChooseStars(i + 1);
        }
    }
    // The buttons lie below the star row, so one press cannot both choose stars and close the
    // dialog.
    if (layout.notNow.Contains(at)) {
        review.CloseDialog(false);
    } else if (layout.submit.Contains(at) && shown->stars > 0) {
        review.CloseDialog(true);
    }
    // A press that hits no control, even one outside the card, is still taken, so it does not
    // reach the game underneath.
    return true;
}

bool ReviewDialogOverlay::Back(engine::Engine& engine) {
    auto& review = engine.Module<sdk::ReviewManager>();
    if (!review.Showing()) {
        return false;
    }
    review.CloseDialog(false);
    return true;
}

bool ReviewDialogOverlay::Handle(engine::Engine& engine, const SDL_Event& event) {
    auto& review = engine.Module<sdk::ReviewManager>();
    const auto shown = review.Showing();
    if (!shown) {
        return false;
    }
    // The lower bound is 1, so with nothing chosen a step in either direction gives one star, and
    // stepping left can't return to zero. At the top, a further step right keeps the maximum.
    const auto step = [&](int delta) {
        review.ChooseStars(std::clamp(shown->stars + delta, 1, sdk::ReviewManager::maxStars));
    };
    const auto submit = [&] {
        if (shown->stars > 0) {
            review.CloseDialog(true);
        }
    };
    // Only the first event of a held key acts, so holding an arrow moves one star and holding the
    // confirm key submits once.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        const SDL_Scancode key = event.key.keysym.scancode;
        // SDL numbers the scancodes of the digits 1 to 9 consecutively, so the distance from the 1
        // key gives the choice: the 3 key is 2 away and chooses 3 stars.
        if (key >= SDL_SCANCODE_1 && key < SDL_SCANCODE_1 + sdk::ReviewManager::maxStars) {
            review.ChooseStars(1 + static_cast<int>(key - SDL_SCANCODE_1));
        } else if (key == SDL_SCANCODE_LEFT || key == SDL_SCANCODE_A) {
            step(-1);
        } else if (key == SDL_SCANCODE_RIGHT || key == SDL_SCANCODE_D) {
            step(1);
        } else if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_SPACE) {
            submit();
        } else if (key == SDL_SCANCODE_ESCAPE) {
            review.CloseDialog(false);
        }
        // Keys without a meaning here are taken as well, so they don't act on the game behind the
        // dialog.
        return true;
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            step(-1);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            step(1);
            break;
        case SDL_CONTROLLER_BUTTON_A:
            submit();
            break;
        case SDL_CONTROLLER_BUTTON_B:
            review.CloseDialog(false);
            break;
        // Other buttons do nothing but are still reported as taken.
        default:
            break;
        }
        return true;
    }
    return event.type == SDL_KEYDOWN; // a repeat; releases still reach the stick keys
}

} // namespace frontend
