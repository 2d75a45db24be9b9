#pragma once
// Tweens: values that move from where they are to an end value over a duration, with an
// ease, loops, a delay and callbacks. Reached through engine.Module<TweenManager>(); ticks
// once per frame after all per-frame updates, on scaled time unless a tween ignores the time
// scale. A tween created before that point of a frame already moves by that frame's time.
//
// Tweens bound to an engine object (a transform, a component, a game object) stop silently
// when the object is destroyed and can be killed with Kill(object).

#include "engine/EngineModule.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;

namespace ui {
class Graphic;
class Image;
class RectTransform;
} // namespace ui

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4>;

class TweenManager : public EngineModule {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    void AfterUpdate() override;

    // Transforms; the target is the transform.
    Tween Move(Transform& transform, glm::vec3 end, float duration);
    Tween LocalMove(Transform& transform, glm::vec3 end, float duration);
    Tween Rotate(Transform& transform, glm::vec3 endEulerDegrees, float duration);
    Tween LocalRotate(Transform& transform, glm::vec3 endEulerDegrees, float duration);
    Tween Scale(Transform& transform, glm::vec3 end, float duration); // local scale
    Tween Scale(Transform& transform, float end, float duration);

    // Materials are plain data: the target is the material; SetLink to its renderer so the
    // tween stops with it.
    Tween TextureOffset(Material& material, glm::vec2 end, float duration);
    Tween Color(Material& material, glm::vec4 end, float duration);
    Tween Fade(Material& material, float endAlpha, float duration);

    // UI elements; the target is the element.
    Tween Color(ui::Graphic& graphic, glm::vec4 end, float duration);
    Tween Fade(ui::Graphic& graphic, float endAlpha, float duration);
    Tween FillAmount(ui::Image& image, float end, float duration);
    Tween AnchorPos(ui::RectTransform& rect, glm::vec2 end, float duration);

    // Any value through a getter and a setter; bind a target with SetTarget when it has one.
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Add(std::make_unique<detail::ValueDriver<T>>(std::move(getter), std::move(setter), end),
                   duration, {});
    }
    // A field of an engine object, e.g. To(camera, camera.offsetVector, {0, 11, -12}, 1.0f);
    // the object is the target.
    template <class Owner, TweenValue T>
    requires std::is_base_of_v<Object, Owner> Tween To(Owner& owner, T& field, std::type_identity_t<T> end,
                                                       float duration) {
        T* value = &field;
        return Add(std::make_unique<detail::ValueDriver<T>>([value] { return *value; },
                                                            [value](T v) { *value = v; }, end),
                   duration, TweenTarget::Of(owner));
    }

    // Kills every tween bound to `target`, completing each first when asked. Returns how many.
    template <class T> std::size_t Kill(const T& target, bool complete = false) {
        return KillTarget(TweenTarget::IdOf(target), complete);
    }
    template <class T> std::size_t Kill(const Handle<T>& target, bool complete = false) {
        const T* alive = target.Get();
        return alive ? Kill(*alive, complete) : 0;
    }
    std::size_t KillAll(bool complete = false);

    template <class T> [[nodiscard]] bool IsTweening(const T& target) const {
        return CountTarget(TweenTarget::IdOf(target)) > 0;
    }
    // Tweens not yet killed (playing, paused, waiting or kept after completion).
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    Tween Add(std::unique_ptr<detail::TweenDriver> driver, float duration, TweenTarget target);
    std::size_t KillTarget(const void* id, bool complete);
    [[nodiscard]] std::size_t CountTarget(const void* id) const;

    std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

} // namespace engine
