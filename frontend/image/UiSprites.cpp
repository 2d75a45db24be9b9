/*
 * Paints one picture per call, chosen by comparing the given name with a chain of literals. Make
 * either calls one of the file's local helpers or paints a small picture inline. Each picture gets
 * a new image of fixed pixel size with a Painter bound to it, and its shapes are laid from back to
 * front, so the order of the paint calls is the layering. Coordinates are pixels with y growing
 * downwards. Nothing is shared or kept between calls, so asking twice for a name paints it twice.
 */
#include "frontend/image/UiSprites.h"

#include "frontend/image/Painter.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

constexpr glm::vec4 white{1, 1, 1, 1};

// The darker slab reaches down to y 94 while the face laid over it ends at y 86, which leaves an 8
// pixel rim below the face that makes the button look raised. Swapping the two calls would bury
// the face.
ImageRgba Button(glm::vec3 color, bool playIcon) {
    ImageRgba image(256, 96);
    Painter paint(image);
    paint.RoundedRect({2, 8}, {254, 94}, 34, glm::vec4(color * 0.62f, 1.0f));
    paint.RoundedRect({2, 2}, {254, 86}, 34, glm::vec4(color, 1.0f));
    // The gloss strip is 22 pixels high, so a radius of 11 makes its ends half circles.
    paint.RoundedRect({18, 8}, {238, 30}, 11, glm::vec4(1, 1, 1, 0.25f));
    if (playIcon) {
        // The disc's y of 44 is the middle of the face, which runs from 2 to 86. The triangle's
        // corners average to (44, 44), so it sits centred in the disc.
        paint.Ellipse({44, 44}, {24, 24}, white);
        paint.Triangle({36, 30}, {36, 58}, {60, 44}, glm::vec4(color * 0.8f, 1.0f));
    }
    return image;
}

// The red disc of radius 40 over a white one of radius 46 leaves a 6 pixel white ring.
ImageRgba Close() {
    ImageRgba image(96, 96);
    Painter paint(image);
    paint.Ellipse({48, 48}, {46, 46}, white);
    paint.Ellipse({48, 48}, {40, 40}, {0.9f, 0.25f, 0.32f, 1});
    paint.Line({32, 32}, {64, 64}, 10, white);
    paint.Line({64, 32}, {32, 64}, 10, white);
    return image;
}

// The white sheet is inset by 4 pixels and its corner radius shrinks by the same 4, so both
// corners share a centre and the grey border keeps its width around them. A radius of 28 gives 24
// inside. Callers must pass a radius above 4 and whole pixel sizes, since fractions are cut off
// for the image but not for the shapes.
ImageRgba Panel(glm::vec2 size, float radius) {
    ImageRgba image(static_cast<int>(size.x), static_cast<int>(size.y));
    Painter paint(image);
    paint.RoundedRect({0, 0}, size, radius, {0.82f, 0.82f, 0.86f, 1});
    paint.RoundedRect({4, 4}, size - glm::vec2(4), radius - 4, white);
    return image;
}

// Only the border band is painted, so the middle stays as the new image had it.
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

// The grey disc ends at y 126 and the white one over it at y 120, which leaves a shaded lower
// edge.
ImageRgba JoystickHandle() {
    ImageRgba image(128, 128);
    Painter paint(image);
    paint.Ellipse({64, 68}, {60, 58}, {0.6f, 0.6f, 0.65f, 1});
    paint.Ellipse({64, 62}, {58, 58}, white);
    paint.Ellipse({52, 46}, {20, 14}, {1, 1, 1, 0.6f});
    return image;
}

// Builds a glow from six nested frames, each 3 pixels further in and more opaque than the last.
// Ring 0 has alpha 0.15 and radius 22; ring 5 has inset 15, alpha 0.15 + 0.14 * 5 = 0.85 and
// radius 14.5. More rings need a smaller alpha step, because a seventh would already reach 0.99.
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
    // The seven dots are centred from x 24 to 24 + 35 * 6 = 234, so they stay inside the border.
    for (int i = 0; i < 7; ++i) {
        paint.Ellipse({24.0f + 35.0f * i, 32}, {7, 7}, {1, 0.9f, 0.5f, 0.9f});
    }
    return image;
}

// Draws an eye: the white ellipse is 4 pixels smaller each way than the purple one, which leaves
// an outline, and the pupil goes on last.
ImageRgba ViewTheme() {
    ImageRgba image(96, 96);
    Painter paint(image);
    paint.Ellipse({48, 48}, {46, 46}, white);
    paint.Ellipse({48, 48}, {28, 17}, {0.35f, 0.16f, 0.55f, 1});
    paint.Ellipse({48, 48}, {24, 13}, white);
    paint.Ellipse({48, 48}, {10, 10}, {0.35f, 0.16f, 0.55f, 1});
    return image;
}

// Two full rings side by side form the figure. The coloured spot is centred at y 92, the bottom of
// the right ring (56 + 36), and is painted last so that it lies on top.
ImageRgba SwipeInfinity() {
    ImageRgba image(256, 112);
    Painter paint(image);
    const glm::vec4 ink{1, 1, 1, 0.95f};
    paint.Arc({84, 56}, 36, 10, -glm::pi<float>(), glm::pi<float>(), ink);
    paint.Arc({172, 56}, 36, 10, -glm::pi<float>(), glm::pi<float>(), ink);
    paint.Ellipse({172, 92}, {14, 14}, {1, 0.85f, 0.7f, 1});
    return image;
}

constexpr glm::vec4 purple{0.35f, 0.16f, 0.55f, 1};

// The centre lies slightly below the middle of the square: for size 64 it is (32, 33.92), with a
// radius of 30.72.
ImageRgba Star(glm::vec4 color, int size) {
    ImageRgba image(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    Painter(image).Star({half, half * 1.06f}, half * 0.96f, color);
    return image;
}

// The lobes span x 7 to 35 and 29 to 57, so they overlap in the middle. The triangle's top edge at
// y 29 lies inside both, which joins the parts into one shape.
ImageRgba Heart() {
    ImageRgba image(64, 64);
    Painter paint(image);
    paint.Ellipse({21, 24}, {14, 14}, white);
    paint.Ellipse({43, 24}, {14, 14}, white);
    paint.Triangle({8, 29}, {56, 29}, {32, 58}, white);
    return image;
}

ImageRgba Ticket() {
    ImageRgba image(96, 64);
    Painter paint(image);
    paint.RoundedRect({4, 8}, {92, 56}, 8, {1.0f, 0.7f, 0.15f, 1});
    paint.Ellipse({4, 32}, {9, 9}, {0, 0, 0, 0});
    paint.RoundedFrame({12, 16}, {84, 48}, 5, 3, {1, 0.95f, 0.75f, 1});
    paint.Star({48, 32}, 11, {1, 1, 1, 1});
    return image;
}

ImageRgba Video() {
    ImageRgba image(96, 96);
    Painter paint(image);
    paint.Ellipse({48, 48}, {46, 46}, {0.58f, 0.36f, 0.92f, 1});
    paint.RoundedRect({20, 32}, {60, 64}, 6, white);
    // The lens tip at x 58 reaches 2 pixels into the body, which ends at x 60, so no gap shows.
    paint.Triangle({58, 48}, {78, 34}, {78, 62}, white);
    return image;
}

// The grey disc ends 3 pixels below the white one and acts as its shadow. Any icon name other than
// "home" and "restart" draws the gear, so a new icon needs its own branch as well as an entry in
// Make.
ImageRgba IconButton(std::string_view icon) {
    ImageRgba image(96, 96);
    Painter paint(image);
    paint.Ellipse({48, 50}, {46, 44}, {0.7f, 0.7f, 0.75f, 1});
    paint.Ellipse({48, 47}, {45, 44}, white);
    if (icon == "home") {
        paint.Triangle({48, 22}, {22, 46}, {74, 46}, purple);
        // The walls start at y 44, 2 pixels above the base of the roof, to avoid a seam. The door
        // comes last because it is cut out in white.
        paint.Rect({30, 44}, {66, 70}, purple);
        paint.Rect({43, 54}, {53, 70}, white);
    } else if (icon == "restart") {
        // The arc sweeps 1.75 pi, which leaves an eighth of the circle open near the arrowhead.
        paint.Arc({48, 48}, 20, 8, -glm::pi<float>() * 0.35f, glm::pi<float>() * 1.4f, purple);
        paint.Triangle({56, 18}, {70, 34}, {50, 38}, purple);
    } else { // settings: a gear
        // Eight teeth stand 45 degrees apart. Each line runs from 14 to 27 pixels from the centre,
        // and the hub of radius 20 painted afterwards hides the inner ends.
        for (int i = 0; i < 8; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
            const glm::vec2 dir{std::cos(a), std::sin(a)};
            paint.Line(glm::vec2(48, 48) + dir * 14.0f, glm::vec2(48, 48) + dir * 27.0f, 9, purple);
        }
        paint.Ellipse({48, 48}, {20, 20}, purple);
        paint.Ellipse({48, 48}, {8, 8}, white);
    }
    return image;
}

ImageRgba Locked() {
    ImageRgba image(96, 96);
    Painter paint(image);
    paint.Arc({48, 40}, 16, 8, glm::pi<float>(), glm::two_pi<float>(), white);
    // This strip bridges the shackle and the body, whose top edge is at y 40, so the rounded
    // corners of the body leave no notch.
    paint.Rect({28, 38}, {68, 44}, white);
    paint.RoundedRect({24, 40}, {72, 80}, 8, white);
    return image;
}

ImageRgba Pad() {
    ImageRgba image(128, 128);
    Painter paint(image);
    paint.Ellipse({64, 64}, {63, 63}, {0.25f, 0.75f, 0.7f, 0.9f});
    paint.Ellipse({64, 64}, {52, 52}, {0.85f, 1.0f, 0.95f, 0.95f});
    paint.Ellipse({64, 64}, {40, 40}, {0.35f, 0.85f, 0.75f, 0.9f});
    return image;
}

} // namespace

// Names are matched exactly, case included, and without the "ui/" prefix. The literals are all
// different, so the order of the tests does not affect the result.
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
    if (name == "button_grey") {
        return Button({0.62f, 0.62f, 0.66f}, false);
    }
    if (name == "fill_bar" || name == "badge") {
        // At 32 pixels high, a radius of 15 is almost half the height, which gives nearly round
        // ends.
        return Panel({128, 32}, 15);
    }
    if (name == "ticket") {
        return Ticket();
    }
    if (name == "video") {
        return Video();
    }
    if (name == "star") {
        return Star(white, 64);
    }
    if (name == "heart") {
        return Heart();
    }
    if (name == "home" || name == "restart" || name == "settings") {
        return IconButton(name);
    }
    if (name == "locked") {
        return Locked();
    }
    if (name == "star_empty") {
        ImageRgba image(96, 96);
        Painter paint(image);
        // Both stars share a centre, so the smaller pale one leaves a gold outline.
        paint.Star({48, 51}, 46, {0.95f, 0.76f, 0.22f, 1});
        paint.Star({48, 51}, 34, {1, 1, 1, 0.92f});
        return image;
    }
    if (name == "rating_number" || name == "rating_circle") {
        ImageRgba image(96, 96);
        Painter paint(image);
        paint.Ellipse({48, 48}, {47, 47}, white);
        if (name == "rating_circle") {
            paint.Arc({48, 48}, 40, 5, -glm::pi<float>(), glm::pi<float>(), {1, 1, 1, 0.6f});
        }
        return image;
    }
    if (name == "hand_tap") {
        ImageRgba image(96, 96);
        Painter paint(image);
        paint.Arc({40, 22}, 16, 4, -glm::pi<float>(), glm::pi<float>(), {1, 1, 1, 0.7f});
        // The finger runs down to y 58 and the palm starts at y 50, so the two overlap and read as
        // one hand.
        paint.Line({40, 24}, {40, 58}, 16, white);
        paint.RoundedRect({30, 50}, {76, 92}, 14, white);
        return image;
    }
    if (name == "polaroid") {
        ImageRgba image(96, 112);
        Painter paint(image);
        paint.Rect({0, 0}, {96, 112}, white);
        // The margin is 8 pixels on three sides and 28 at the bottom (112 - 84), as on an instant
        // photo.
        paint.Rect({8, 8}, {88, 84}, {0.82f, 0.84f, 0.9f, 1});
        return image;
    }
    if (name == "level_marker") {
        ImageRgba image(64, 64);
        Painter(image).Ellipse({32, 32}, {30, 30}, white);
        return image;
    }
    if (name == "pad") {
        return Pad();
    }
    return Panel({128, 128}, 20);
}

} // namespace frontend
