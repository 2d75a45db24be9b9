/*
 * Follows a value by at most one margin per call: from 60 with margin 1, a value of 57.5 gives 59,
 * then 58 on the next call.
 */
#include "game/round/ValueInterpolater.h"

bool ValueInterpolater::Evaluate(float value) {
    if (value >= m_value + m_margin) {
        m_value += m_margin;
        return true;
    }
    if (value <= m_value - m_margin) {
        m_value -= m_margin;
        return true;
    }
    return false;
}
