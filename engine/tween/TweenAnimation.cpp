/*
 * Turns the component's fields into one tween and keeps its handle for later control. Enabling
 * only raises a flag; the next Update starts the tween, if autoPlay is set, through Restart().
 * Create() asks CreateBase() for a tween on the right property and then applies the shared
 * settings, so the fields are read at that moment and later edits need Rebuild() to count.
 * OnDestroy kills the tween.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TweenAnimation::Play() {
    if (tween.IsActive()) {
        // A finished tween is still active because Create() turns auto-kill off, so this only
        // clears its pause.
        tween.Play();
    } else {
        tween = Create();
    }
}

void TweenAnimation::Restart() {
    if (tween.IsActive()) {
        tween.Restart();
    } else {
        tween = Create();
    }
}

void TweenAnimation::Pause() {
    tween.Pause();
}

void TweenAnimation::Kill() {
    tween.Kill();
    tween = {};
}

void TweenAnimation::Rebuild() {
    Kill();
    tween = Create();
}

void TweenAnimation::OnEnable() {
    enabledSinceUpdate = true;
}

void TweenAnimation::OnDisable() {
    // Cancels a start still pending: enabling and disabling between two updates plays nothing.
    enabledSinceUpdate = false;
}

void TweenAnimation::Update() {
    if (enabledSinceUpdate) {
        enabledSinceUpdate = false;
        if (autoPlay) {
            // Replays the kept tween on later activations, where Play() would leave a finished one
            // at its end.
            Restart();
        }
    }
}

void TweenAnimation::OnDestroy() {
    Kill();
}

Tween TweenAnimation::Create() {
    // When no suitable component exists this is an empty handle; the setters below then do
    // nothing, and the next Play() tries again.
    Tween created = CreateBase();
    // Kept after it completes, so Restart() can replay it; stops with this component.
    return created.SetEase(easeType)
        .SetLoops(loops, loopType)
        .SetDelay(delay)
        .SetRelative(isRelative)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetAutoKill(false)
        .SetLink(*this)
        .OnComplete([this] { onComplete.Invoke(); });
}

Tween TweenAnimation::CreateBase() {
    TweenManager& tweens = GetEngine().Module<TweenManager>();
    auto* graphic = gameObject().GetComponent<ui::Graphic>();
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    switch (animationType) {
    case TweenAnimationType::Move:
        return CreateMove(false);
    case TweenAnimationType::LocalMove:
        return CreateMove(true);
    case TweenAnimationType::Rotate:
        return tweens.Rotate(transform(), endValueV3, duration);
    case TweenAnimationType::LocalRotate:
        return tweens.LocalRotate(transform(), endValueV3, duration);
    case TweenAnimationType::Scale:
        return tweens.Scale(transform(), endValueV3, duration);
    case TweenAnimationType::Fade:
        if (graphic) {
            return tweens.Fade(*graphic, endValueFloat, duration);
        }
        return renderer ? tweens.Fade(renderer->material, endValueFloat, duration).SetLink(*renderer)
                        : Tween();
    case TweenAnimationType::Color:
        if (graphic) {
            return tweens.Color(*graphic, endValueColor, duration);
        }
        return renderer ? tweens.Color(renderer->material, endValueColor, duration).SetLink(*renderer)
                        : Tween();
    case TweenAnimationType::FillAmount: {
        auto* image = gameObject().GetComponent<ui::Image>();
        return image ? tweens.FillAmount(*image, endValueFloat, duration) : Tween();
    }
    }
    return {};
}

Tween TweenAnimation::CreateMove(bool local) {
    TweenManager& tweens = GetEngine().Module<TweenManager>();
    auto* rect = gameObject().GetComponent<ui::RectTransform>();
    if (!rect) {
        return local ? tweens.LocalMove(transform(), EndPosition(true), duration)
                     : tweens.Move(transform(), EndPosition(false), duration);
    }
    // A UI element moves by its anchored position; a target element is reached pivot on pivot.
    glm::vec2 end(endValueV3);
    if (useTargetAsV3 && endValueTransform) {
        const auto* targetRect = endValueTransform->gameObject().GetComponent<ui::RectTransform>();
        // Without a RectTransform on the target, its world x and y serve as the anchored position:
        // (3, 4, 5) gives (3, 4).
        end = targetRect ? rect->AnchoredPositionFor(targetRect->PivotInCanvas())
                         : glm::vec2(endValueTransform->position());
    }
    return tweens.AnchorPos(*rect, end, duration);
}

glm::vec3 TweenAnimation::EndPosition(bool local) const {
    // The target's position is sampled once, when the tween is created, so the end does not follow
    // a target that moves later.
    if (useTargetAsV3 && endValueTransform) {
        return local ? endValueTransform->localPosition() : endValueTransform->position();
    }
    return endValueV3;
}

} // namespace engine
