#pragma once
// Unlock state of one selectable face of the player.

struct PlayerFace {
    PlayerFace() = default;
    explicit PlayerFace(bool status) : isUnlocked(status) {}

    bool isUnlocked = false;
};
