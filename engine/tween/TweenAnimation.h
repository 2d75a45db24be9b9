#pragma once
// A tween described as scene data: the fields say what to animate on this object, to which
// end value, how long and how. With autoPlay it plays whenever it becomes enabled and active
// (from its start value again on later activations), starting in its next per-frame update so
// that fields set right after adding the component count; otherwise it waits for Play().

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimationType.h"

#include <glm/glm.hpp>

namespace engine {

class TweenAnimation : public Component {
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    glm::vec3 endValueV3{0.0f};          // Move, LocalMove, Rotate, LocalRotate, Scale
    float endValueFloat = 0.0f;          // Fade, FillAmount
    glm::vec4 endValueColor{1.0f};       // Color
    Handle<Transform> endValueTransform; // with useTargetAsV3: move to this object instead
    bool useTargetAsV3 = false;
    float duration = 1.0f;
    Ease easeType = DefaultEase;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    bool autoPlay = true;
    bool isRelative = false;
    bool ignoreTimeScale = false;
    Event<> onComplete;

    // Plays the tween: creates it on first use, resumes it when paused; a finished tween stays
    // finished until Restart().
    void Play();
    // Plays from the start value of the first play again.
    void Restart();
    void Pause();
    void Kill();
    // Creates the tween anew from the current fields and object state, and plays it.
    void Rebuild();

    [[nodiscard]] const Tween& CurrentTween() const { return tween; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Tween Create();
    [[nodiscard]] Tween CreateBase();
    [[nodiscard]] Tween CreateMove(bool local);
    [[nodiscard]] glm::vec3 EndPosition(bool local) const;

    Tween tween;
    bool enabledSinceUpdate = false; // autoPlay is decided at the next per-frame update
};

} // namespace engine
