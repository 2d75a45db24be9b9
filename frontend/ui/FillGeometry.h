#pragma once
// The triangles of an image's visible part for its fill method and amount, in canvas units,
// with texture coordinates across the whole rect (so a fill bar uncovers the picture rather
// than squeezing it). A radial fill sweeps by angle around the centre from its origin side.

#include "engine/ui/Image.h"
#include "frontend/ui/UiFrame.h"

#include <vector>

namespace frontend {

class FillGeometry {
public:
    [[nodiscard]] static std::vector<UiVertex> Triangles(const engine::ui::Rect& rect,
                                                         engine::ui::FillMethod method, int origin,
                                                         bool clockwise, float amount);
    // Area of a triangle list (for checks).
    [[nodiscard]] static float Area(const std::vector<UiVertex>& triangles);
};

} // namespace frontend
