#pragma once
// The part of a tween that knows its value: it reads the start value when the tween starts
// and writes the value for a given eased progress.

#include <functional>
#include <glm/glm.hpp>
#include <utility>

namespace engine::detail {

class TweenDriver {
public:
    TweenDriver() = default;
    virtual ~TweenDriver() = default;
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;

    // Reads the start value; a relative tween's end becomes start + the given end.
    virtual void Capture(bool relative) = 0;
    // Writes the value at eased progress `p` (0: start, 1: end; may leave [0, 1] for Back eases).
    virtual void Apply(float p) = 0;
};

// Tweens a float or glm vector read and written through a getter and a setter.
template <class T> class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter(std::move(getter)), setter(std::move(setter)), endValue(end) {}

    void Capture(bool relative) override {
        start = getter();
        end = relative ? start + endValue : endValue;
    }
    // mix gives the exact start and end values at 0 and 1.
    void Apply(float p) override { setter(glm::mix(start, end, p)); }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue;
    T start{};
    T end{};
};

} // namespace engine::detail
