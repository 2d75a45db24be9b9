#pragma once
// An engine with one object and its tween manager; steps frames at a fixed rate.

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tweentest {

inline engine::EngineOptions OptionsIn(const testsupport::TempDir& dir) {
    engine::EngineOptions options;
    options.dataDir = dir.Path();
    return options;
}

// A component with plain fields to tween.
class Gauge : public engine::Component {
public:
    float value = 0.0f;
    glm::vec3 offset{0.0f};
};

class TweenFixture : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Engine engine{OptionsIn(dir)};
    engine::TweenManager& tweens = engine.Module<engine::TweenManager>();
    engine::GameObject& object = engine.CreateGameObject("tweened");
    Gauge& gauge = object.AddComponent<Gauge>();

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Step(seconds);
        }
    }
};

} // namespace tweentest
