#pragma once
// The game's icon, painted at any size: a dress on a spotlit rose tile with a star, the picture
// the desktop shows in its launcher.

#include "frontend/image/ImageRgba.h"

namespace frontend {

class AppIcon {
public:
    [[nodiscard]] static ImageRgba Paint(int size);
};

} // namespace frontend
