#pragma once
// Short messages over the game, as Android toasts: a bubble near the bottom for about two
// seconds (short) or three and a half (long).

#include <string>

class MobileToast {
public:
    MobileToast() = delete;

    static void Show(const std::string& message, bool isLong);
};
