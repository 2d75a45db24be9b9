/*
 * Gives front-end tests a running engine and short builders for scene objects. Each builder
 * creates a game object, adds its components and returns a reference to the part a test will most
 * likely adjust; the engine holds the objects, so the references are good only while the fixture
 * lives and the object is not destroyed. Elements build on each other: a canvas is the parent of
 * images, and a button is an image with a Button added.
 */
#pragma once
// A real engine with a 1280 x 720 screen, and builders for the bits of scene the front end
// reads: cameras, mesh renderers, characters, canvases and their elements.

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace frontendtest {

class FrontendFixture : public ::testing::Test {
protected:
    // Declared before the engine, which takes its path while being constructed; it is also
    // destroyed after the engine.
    testsupport::TempDir dir;
    engine::Engine engine{engine::EngineOptions(dir.Path())};

    // Sets the size before the test body runs, so element positions and pointer coordinates in
    // tests can count on it.
    FrontendFixture() {
        auto& screen = engine.Module<engine::ui::Screen>();
        screen.width = 1280;
        screen.height = 720;
    }

    engine::Camera& MakeCamera(glm::vec3 position = {0, 2, -10}) {
        engine::GameObject& object = engine.CreateGameObject("Camera");
        object.transform.SetLocalPosition(position);
        return object.AddComponent<engine::Camera>();
    }

    // Without a parent the mesh becomes a root object; the colour defaults to opaque white.
    engine::MeshRenderer& MakeMesh(const std::string& name, engine::MeshKind kind,
                                   engine::Transform* parent = nullptr, glm::vec4 color = glm::vec4(1.0f)) {
        engine::GameObject& object = engine.CreateGameObject(name, parent);
        engine::Material material;
        material.color = color;
        return object.AddComponent<engine::MeshRenderer>(kind, material);
    }

    engine::GameObject& MakeCharacter(const std::string& name) {
        engine::GameObject& object = engine.CreateGameObject(name);
        object.AddComponent<engine::Animator>();
        return object;
    }

    // A canvas with a higher sorting order lies in front, which matters for tests that stack
    // panels.
    engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject& object = engine.CreateGameObject(name);
        object.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }

    // An image centred at `center` (canvas units from the lower-left corner) of `size`.
    engine::ui::Image& MakeImage(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                 glm::vec2 size) {
        engine::GameObject& object = engine.CreateGameObject(name, &parent.transform);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        // Both anchors on one point make sizeDelta the element's actual size rather than an
        // addition to a stretched one.
        rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
        rect.anchoredPosition = center;
        rect.sizeDelta = size;
        return object.AddComponent<engine::ui::Image>();
    }

    engine::ui::Button& MakeButton(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                   glm::vec2 size, int& clicks) {
        engine::ui::Image& image = MakeImage(parent, name, center, size);
        auto& button = image.gameObject().AddComponent<engine::ui::Button>();
        // The handler keeps a reference to the caller's counter, so the counter must outlive any
        // click on the button. It is counted up from whatever value it has.
        button.onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
};

} // namespace frontendtest
