#pragma once
// The consent form's state while it is open: the ten purposes the user may tick one by one, and
// the three answers (accept all, reject all, confirm the choices), with the focus that keys and a
// game controller move. Items are numbered in the order they are drawn: the purposes 0 to 9,
// then acceptAll, rejectAll and confirm.

#include <cstddef>
#include <optional>
#include <string>

namespace sdk {

class ConsentForm {
public:
    static constexpr int purposeItems = 10;
    static constexpr int acceptAll = 10;
    static constexpr int rejectAll = 11;
    static constexpr int confirm = 12;
    static constexpr int itemCount = 13;

    std::string choices = std::string(purposeItems, '0'); // "1": the purpose is ticked
    int focus = acceptAll;

    // Moves the focus by `delta` items, wrapping around.
    void MoveFocus(int delta);
    // Presses an item: a purpose flips its tick; an answer returns the purpose string to store.
    [[nodiscard]] std::optional<std::string> Press(int item);
};

} // namespace sdk
