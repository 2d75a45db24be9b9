#pragma once
// The size of the screen (or window) in pixels. The front end sets it when the window is
// created or resized; screen-space canvases scale their layout to it.

#include "engine/EngineModule.h"

#include <glm/glm.hpp>

namespace engine::ui {

class Screen : public EngineModule {
public:
    explicit Screen(Engine& engine) : EngineModule(engine, ModuleOrder::Screen) {}

    int width = 1280;
    int height = 720;

    [[nodiscard]] glm::vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

} // namespace engine::ui
