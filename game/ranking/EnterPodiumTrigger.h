#pragma once
// The podium entrance at the end of the arena's red carpet: a station without a price. The
// player standing in it fills its bar over 2.5 s of game time, then the round goes to the
// podium; leaving it stops the fill and empties the bar.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "game/dressup/IInteractables.h"

class EnterPodiumTrigger : public engine::Component, public IInteractables {
public:
    static constexpr float fillSeconds = 2.5f;

    engine::Handle<engine::ui::Image> fillBarImage;

    void Interact(DressUpManager& dressUpManager) override;
    void CancelInteract(DressUpManager& dressUpManager) override;
    // Starts the same fill as standing in the entrance.
    void StartInteract();

private:
    engine::Routine FillRoutine();
    void SetFill(float amount) const;
};
