#pragma once
// The required dress: a bonus station that, once per round and for a rewarded video, puts on
// the first piece of the player's outfit that is not in the round's required theme. The dress
// stations show it only while the outfit is incomplete; once used it stays hidden for the round.
// Its object must be active at scene start: it registers itself at its first frame.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressType.h"
#include "game/dressup/IInteractables.h"

class DressUpManager;

class GetRequiredDress : public engine::Component, public IInteractables {
public:
    static constexpr const char* rewardedPlacement = "GamePlay_OneRequiredDress";

    bool canInteract = true;
    engine::Handle<engine::GameObject> canvasGO; // the floating fill bar
    engine::Handle<engine::ui::Image> fillBarImage;

    void Interact(DressUpManager& dressUpManager) override;
    void CancelInteract(DressUpManager& dressUpManager) override;

    // Asks for the rewarded video whose reward puts the first missing piece on.
    void CheckMissingDress(DressUpManager& dressUpManager);
    void WearDress(DressUpManager& dressUpManager, DressType dressType);

    [[nodiscard]] float Fill() const { return fillProgress; }

protected:
    void Start() override;

private:
    float fillProgress = 0.0f; // 0 to 1, mirrored to fillBarImage

    engine::Routine FillRoutine(engine::Handle<DressUpManager> dressUpManager);
    void SetFill(float amount);
    void OnRewarded(DressUpManager& dressUpManager);
};
