#pragma once
// Every texture the renderer shows, painted from its id (no art files):
//   "faces"            the face sheet: 4 x 4 faces on a clear background (see FaceSheet)
//   "carpet_arrows"    chevrons pointing along +v, for a scrolling carpet
//   "flags/<code>"     a country flag by ISO code (a few drawn by hand, others striped by code)
//   "themes/<name>"    a theme card: a figure dressed in the theme, in its colours
//   "ui/<name>"        buttons, panels, frames, the joystick, icons (UiSprites)
//   "white"            plain white
// Any other id gets a checker in a colour drawn from the id, so a missing picture shows up
// without breaking the frame.

#include "frontend/image/ImageRgba.h"

#include <string_view>

namespace frontend {

class ProceduralTextures {
public:
    [[nodiscard]] static ImageRgba Make(std::string_view id);

    [[nodiscard]] static ImageRgba FaceSheet();
    [[nodiscard]] static ImageRgba CarpetArrows();
    [[nodiscard]] static ImageRgba Flag(std::string_view code);
    [[nodiscard]] static ImageRgba ThemeCard(std::string_view theme);
    [[nodiscard]] static ImageRgba Checker(std::string_view seed);
};

} // namespace frontend
