/*
 * Keeps the ticks and the focus of the open form and turns a press into either a flipped tick or a
 * finished ten-character answer.
 */
#include "sdk/ConsentForm.h"

namespace sdk {

void ConsentForm::MoveFocus(int delta) {
    // The added itemCount handles negative remainders: from item 0, a delta of -1 gives -1, then
    // 12, the last item.
    focus = ((focus + delta) % itemCount + itemCount) % itemCount;
}

std::optional<std::string> ConsentForm::Press(int item) {
    if (item >= 0 && item < purposeItems) {
        char& tick = choices[static_cast<std::size_t>(item)];
        tick = tick == '1' ? '0' : '1';
        focus = item;
        return std::nullopt;
    }
    switch (item) {
    case acceptAll:
        return std::string(purposeItems, '1');
    case rejectAll:
        return std::string(purposeItems, '0');
    case confirm:
        // Returns a copy, so the ticks stay as they are.
        return choices;
    default:
        return std::nullopt;
    }
}

} // namespace sdk
