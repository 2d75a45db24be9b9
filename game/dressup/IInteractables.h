#pragma once
// A standable station the player's character talks to: entering its trigger volume calls
// Interact, leaving it calls CancelInteract, each with the character's own DressUpManager.
// Stations are components that also implement this interface; the player's PlayerManager
// finds them on the object of the trigger it touches.

class DressUpManager;

class IInteractables {
public:
    virtual ~IInteractables() = default;

    virtual void Interact(DressUpManager& dressUpManager) = 0;
    virtual void CancelInteract(DressUpManager& dressUpManager) = 0;

protected:
    IInteractables() = default;
    IInteractables(const IInteractables&) = default;
    IInteractables& operator=(const IInteractables&) = default;
};
