#pragma once
// The UI pictures ("ui/<name>"), painted: buttons, popups, frames, the joystick, icons. Most
// are white or grey so that the image's colour tints them; the green and video buttons and the
// close button carry their own colours. An unknown "ui/" name gets a plain rounded panel.

#include "frontend/image/ImageRgba.h"

#include <string_view>

namespace frontend {

class UiSprites {
public:
    [[nodiscard]] static ImageRgba Make(std::string_view name);
};

} // namespace frontend
