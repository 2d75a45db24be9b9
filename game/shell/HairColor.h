#pragma once
// Unlock state of one hair colour. Which colour is selected is not saved.

struct HairColor {
    HairColor() = default;
    explicit HairColor(bool status) : isUnlocked(status) {}

    bool isUnlocked = false;
};
