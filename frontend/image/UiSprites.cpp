#include "frontend/image/UiSprites.h"

#include "frontend/image/Painter.h"

#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

constexpr glm::vec4 white{1, 1, 1, 1};

ImageRgba Button(glm::vec3 color, bool playIcon) {
    ImageRgba image(256, 96);
    Painter paint(image);
    paint.RoundedRect({2, 8}, {254, 94}, 34, glm::vec4(color * 0.62f, 1.0f));
    paint.RoundedRect({2, 2}, {254, 86}, 34, glm::vec4(color, 1.0f));
    paint.RoundedRect({18, 8}, {238, 30}, 11, glm::vec4(1, 1, 1, 0.25f));
    if (playIcon) {
        paint.Ellipse({44, 44}, {24, 24}, white);
        paint.Triangle({36, 30}, {36, 58}, {60, 44}, glm::vec4(color * 0.8f, 1.0f));
    }
    return image;
}

ImageRgba Close() {
    ImageRgba image(96, 96);
    Painter paint(image);
    paint.Ellipse({48, 48}, {46, 46}, white);
    paint.Ellipse({48, 48}, {40, 40}, {0.9f, 0.25f, 0.32f, 1});
    paint.Line({32, 32}, {64, 64}, 10, white);
    paint.Line({64, 32}, {32, 64}, 10, white);
    return image;
}

ImageRgba Panel(glm::vec2 size, float radius) {
    ImageRgba image(static_cast<int>(size.x), static_cast<int>(size.y));
    Painter paint(image);
    paint.RoundedRect({0, 0}, size, radius, {0.82f, 0.82f, 0.86f, 1});
    paint.RoundedRect({4, 4}, size - glm::vec2(4), radius - 4, white);
    return image;
}

ImageRgba Frame(glm::vec4 color, float thickness) {
    ImageRgba image(128, 128);
    Painter paint(image);
    paint.RoundedFrame({0, 0}, {128, 128}, 18, thickness, color);
    return image;
}

ImageRgba JoystickBackground() {
    ImageRgba image(128, 128);
    Painter paint(image);
    paint.Ellipse({64, 64}, {63, 63}, {1, 1, 1, 0.9f});
    paint.Ellipse({64, 64}, {57, 57}, {0.3f, 0.3f, 0.35f, 0.55f});
    return image;
}

ImageRgba JoystickHandle() {
    ImageRgba image(128, 128);
    Painter paint(image);
    paint.Ellipse({64, 68}, {60, 58}, {0.6f, 0.6f, 0.65f, 1});
    paint.Ellipse({64, 62}, {58, 58}, white);
    paint.Ellipse({52, 46}, {20, 14}, {1, 1, 1, 0.6f});
    return image;
}

ImageRgba SlotHighlight() {
    ImageRgba image(128, 128);
    Painter paint(image);
    for (int ring = 0; ring < 6; ++ring) {
        const float inset = static_cast<float>(ring) * 3.0f;
        paint.RoundedFrame(glm::vec2(inset), glm::vec2(128 - inset), 22 - inset * 0.5f, 3,
                           {1, 0.9f, 0.3f, 0.15f + 0.14f * ring});
    }
    return image;
}

ImageRgba WheelCover() {
    ImageRgba image(256, 64);
    Painter paint(image);
    paint.RoundedRect({0, 0}, {256, 64}, 20, {0.95f, 0.76f, 0.22f, 1});
    paint.RoundedRect({4, 4}, {252, 60}, 16, {0.35f, 0.16f, 0.55f, 1});
    for (int i = 0; i < 7; ++i) {
        paint.Ellipse({24.0f + 35.0f * i, 32}, {7, 7}, {1, 0.9f, 0.5f, 0.9f});
    }
    return image;
}

ImageRgba ViewTheme() {
    ImageRgba image(96, 96);
    Painter paint(image);
    paint.Ellipse({48, 48}, {46, 46}, white);
    paint.Ellipse({48, 48}, {28, 17}, {0.35f, 0.16f, 0.55f, 1});
    paint.Ellipse({48, 48}, {24, 13}, white);
    paint.Ellipse({48, 48}, {10, 10}, {0.35f, 0.16f, 0.55f, 1});
    return image;
}

ImageRgba SwipeInfinity() {
    ImageRgba image(256, 112);
    Painter paint(image);
    const glm::vec4 ink{1, 1, 1, 0.95f};
    paint.Arc({84, 56}, 36, 10, -glm::pi<float>(), glm::pi<float>(), ink);
    paint.Arc({172, 56}, 36, 10, -glm::pi<float>(), glm::pi<float>(), ink);
    paint.Ellipse({172, 92}, {14, 14}, {1, 0.85f, 0.7f, 1});
    return image;
}

} // namespace

ImageRgba UiSprites::Make(std::string_view name) {
    if (name == "button_green") {
        return Button({0.3f, 0.78f, 0.36f}, false);
    }
    if (name == "button_video") {
        return Button({0.58f, 0.36f, 0.92f}, true);
    }
    if (name == "close") {
        return Close();
    }
    if (name == "popup") {
        return Panel({256, 128}, 28);
    }
    if (name == "joystick_background") {
        return JoystickBackground();
    }
    if (name == "joystick_handle") {
        return JoystickHandle();
    }
    if (name == "theme_frame") {
        return Frame(white, 10);
    }
    if (name == "selected_frame") {
        return Frame({0.95f, 0.76f, 0.22f, 1}, 12);
    }
    if (name == "slot_highlight") {
        return SlotHighlight();
    }
    if (name == "wheel_cover") {
        return WheelCover();
    }
    if (name == "view_theme") {
        return ViewTheme();
    }
    if (name == "swipe_infinity") {
        return SwipeInfinity();
    }
    return Panel({128, 128}, 20);
}

} // namespace frontend
