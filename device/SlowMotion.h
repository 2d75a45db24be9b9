#pragma once
// Debug time-scale settings kept on a scene object. Nothing reads them; the keys are the
// window's key names.

#include "engine/Component.h"

#include <string>

class SlowMotion : public engine::Component {
public:
    std::string resetKey = "R";
    std::string combination = "LeftShift";
    float timeScaleMultiplier = 1.0f;
    float timeScaleCurrent = 0.0f;
    float scale = 1.0f;
};
