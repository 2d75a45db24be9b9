#pragma once
// Steps a displayed value after a changing one, one margin at a time: the round timer shows a
// new whole second only when the remaining time has moved a full second from the last shown
// step, at most one step per evaluation.

class ValueInterpolater {
public:
    ValueInterpolater() = default;
    ValueInterpolater(float value, float margin) : m_value(value), m_margin(margin) {}

    void UpdateMargin(float newMargin) { m_margin = newMargin; }

    // Moves the step one margin towards `value` when `value` is at least one margin away from
    // it, and tells whether it moved.
    bool Evaluate(float value);

    [[nodiscard]] float Value() const { return m_value; }
    [[nodiscard]] float Margin() const { return m_margin; }

private:
    float m_value = 0.0f;  // the last display step
    float m_margin = 1.0f; // the step size
};
