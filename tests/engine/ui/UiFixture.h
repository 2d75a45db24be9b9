#pragma once
// An engine with a 1280x720 screen and helpers that build canvases and laid-out elements.

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace uitest {

inline engine::EngineOptions OptionsIn(const testsupport::TempDir& dir) {
    engine::EngineOptions options;
    options.dataDir = dir.Path();
    return options;
}

class UiFixture : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{OptionsIn(dir)};
    engine::ui::Screen& screen = engine.Module<engine::ui::Screen>();

    engine::GameObject& MakeCanvas(std::string name, int sortingOrder = 0) {
        engine::GameObject& object = engine.CreateGameObject(std::move(name));
        object.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }

    // A point-anchored element: `center` and `size` in its parent's rect, anchored at the
    // parent's lower-left corner.
    engine::GameObject& MakeElement(engine::GameObject& parent, std::string name, glm::vec2 center,
                                    glm::vec2 size) {
        engine::GameObject& object = engine.CreateGameObject(std::move(name), &parent.transform);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
        rect.anchoredPosition = center;
        rect.sizeDelta = size;
        return object;
    }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Step(seconds);
        }
    }
};

} // namespace uitest
