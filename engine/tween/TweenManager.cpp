/*
 * Owns the list of tween states, advances them once per frame and builds the tweens for
 * transforms, materials and UI elements. Each factory pairs a driver, which reads and writes one
 * value, with a target, and Add() stores the new state and hands back a weak handle. Killing only
 * marks a state; the sweep at the end of AfterUpdate drops it from the list. This keeps indices
 * valid while callbacks create or kill tweens in the middle of a pass.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/tween/RotationDriver.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager(Engine& owner) : EngineModule(owner, ModuleOrder::Tweens) {}

TweenManager::~TweenManager() = default;

void TweenManager::AfterUpdate() {
    const FrameClock& clock = engine.Clock();
    // Tweens created by callbacks during this pass wait for the next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copies the pointer rather than referring into the vector, whose storage may move when a
        // callback adds a tween.
        const auto tween = tweens[i];
        tween->Advance(tween->ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->ShouldRemove(); });
}

// The start value is not read here but when the tween starts, so relative and delay settings
// chained on the result still count.
Tween TweenManager::Add(std::unique_ptr<detail::TweenDriver> driver, float duration, TweenTarget target) {
    auto state = std::make_shared<detail::TweenState>(std::move(driver), duration, std::move(target));
    tweens.push_back(state);
    return Tween(state);
}

Tween TweenManager::Move(Transform& transform, glm::vec3 end, float duration) {
    // The lambdas keep a bare pointer. Binding the transform as the target lets the state notice
    // its destruction and stop before it calls them again.
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, end,
                         duration)
        .SetTarget(transform);
}

Tween TweenManager::LocalMove(Transform& transform, glm::vec3 end, float duration) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); },
                         end, duration)
        .SetTarget(transform);
}

Tween TweenManager::Rotate(Transform& transform, glm::vec3 endEulerDegrees, float duration) {
    using detail::RotationDriver;
    // Rotation needs its own driver, since a component-wise mix of angles would not take the
    // shortest way.
    return Add(std::make_unique<RotationDriver>(transform, endEulerDegrees, RotationDriver::Space::World),
               duration, TweenTarget::Of(transform));
}

Tween TweenManager::LocalRotate(Transform& transform, glm::vec3 endEulerDegrees, float duration) {
    using detail::RotationDriver;
    return Add(std::make_unique<RotationDriver>(transform, endEulerDegrees, RotationDriver::Space::Local),
               duration, TweenTarget::Of(transform));
}

Tween TweenManager::Scale(Transform& transform, glm::vec3 end, float duration) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end,
                         duration)
        .SetTarget(transform);
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

Tween TweenManager::TextureOffset(Material& material, glm::vec2 end, float duration) {
    // A material has no life to watch, so the target serves only for finding the tween by id; the
    // material must outlive the tween unless a link stops it first.
    Material* m = &material;
    return To<glm::vec2>([m] { return m->textureOffset; }, [m](glm::vec2 v) { m->textureOffset = v; }, end,
                         duration)
        .SetTarget(material);
}

Tween TweenManager::Color(Material& material, glm::vec4 end, float duration) {
    Material* m = &material;
    return To<glm::vec4>([m] { return m->color; }, [m](glm::vec4 v) { m->color = v; }, end, duration)
        .SetTarget(material);
}

Tween TweenManager::Fade(Material& material, float endAlpha, float duration) {
    Material* m = &material;
    // Writes alpha alone, leaving red, green and blue to other code.
    return To<float>([m] { return m->color.a; }, [m](float a) { m->color.a = a; }, endAlpha, duration)
        .SetTarget(material);
}

Tween TweenManager::Color(ui::Graphic& graphic, glm::vec4 end, float duration) {
    return To(graphic, graphic.color, end, duration);
}

Tween TweenManager::Fade(ui::Graphic& graphic, float endAlpha, float duration) {
    return To(graphic, graphic.color.a, endAlpha, duration);
}

Tween TweenManager::FillAmount(ui::Image& image, float end, float duration) {
    ui::Image* i = &image;
    return To<float>([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end, duration)
        .SetTarget(image);
}

Tween TweenManager::AnchorPos(ui::RectTransform& rect, glm::vec2 end, float duration) {
    return To(rect, rect.anchoredPosition, end, duration);
}

std::size_t TweenManager::KillTarget(const void* id, bool complete) {
    std::size_t killed = 0;
    // Completion callbacks may add tweens; iterate over the ones present now.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = tweens[i];
        // Killed tweens stay listed until the next sweep, so they are skipped to keep the count
        // right: three matches with one already killed give 2.
        if (tween->target.id == id && !tween->IsKilled()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::KillAll(bool complete) {
    std::size_t killed = 0;
    // Fixed before the loop, so a tween that a completion callback adds is left running.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = tweens[i];
        if (!tween->IsKilled()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::CountTarget(const void* id) const {
    return static_cast<std::size_t>(std::ranges::count_if(tweens, [id](const auto& tween) {
        // A tween whose target has been destroyed is left out even before the sweep removes it.
        return tween->target.id == id && !tween->IsKilled() && tween->TargetAlive();
    }));
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        tweens, [](const auto& tween) { return !tween->IsKilled() && tween->TargetAlive(); }));
}

} // namespace engine
