#pragma once
// A seat station: standing on its trigger fills its bar in 1.5 s; a full bar seats the player
// and opens the station's popup. The popup's back button puts the player at the exit point;
// the station is ready again only once the player is out of its trigger.
//
// Seating switches the character controller off, which ends its contacts without a leave
// event, so after the popup closes the station itself watches for the player to be clear of
// the trigger instead of waiting for CancelInteract.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/dressup/IInteractables.h"

class DressUpManager;

class SeatStation : public engine::Component, public IInteractables {
public:
    static constexpr float fillSeconds = 1.5f;

    bool canInteract = true;
    engine::Handle<engine::GameObject> canvasGO; // the floating fill bar
    engine::Handle<engine::ui::Image> fillBarImage;
    engine::Handle<engine::Transform> destinationTransform; // the seat
    engine::Handle<engine::Transform> exitTransform;        // where the player stands up
    engine::Handle<engine::Collider> trigger;               // the volume the player stands in

    void Interact(DressUpManager& dressUpManager) override;
    void CancelInteract(DressUpManager& dressUpManager) override;

    [[nodiscard]] float Fill() const { return fillProgress; }

protected:
    // The popup's back button: the player stands up at the exit point.
    void StandUp();

    // Registers the station as the open one and opens its popup, seating the player there.
    // False when the round cannot seat the player.
    virtual bool OpenPopup(engine::Transform& seat) = 0;
    // Closes the popup, putting the player at the exit point.
    virtual bool ClosePopup(engine::Transform& exit) = 0;

private:
    float fillProgress = 0.0f;

    engine::Routine FillRoutine();
    engine::Routine ReadyOnceClear(engine::Handle<engine::Collider> body);
    void SetFill(float amount);
};
