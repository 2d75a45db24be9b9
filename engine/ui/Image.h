#pragma once
// A picture (or a plain colour rect) on a canvas. With a fill method it shows only the part
// given by fillAmount: bars, countdown rings.

#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>
#include <string>

namespace engine::ui {

enum class FillMethod {
    None,       // the whole picture
    Horizontal, // fillOrigin 0: from the left, 1: from the right
    Vertical,   // fillOrigin 0: from the bottom, 1: from the top
    Radial360,  // fillOrigin 0: bottom, 1: right, 2: top, 3: left; sweeps clockwise or not
};

class Image : public Graphic {
public:
    std::string sprite; // picture id; empty: a plain rect in `color`
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // The part of the picture shown, in texture coordinates (v up), as a material's
    // textureOffset and textureScale select it: one cell of a sheet, say.
    glm::vec2 uvOffset{0.0f};
    glm::vec2 uvScale{1.0f};

    [[nodiscard]] float fillAmount() const { return fill; }
    // Kept within [0, 1]; a value that is not a number counts as 0.
    void SetFillAmount(float amount);

private:
    float fill = 1.0f;
};

} // namespace engine::ui
