#pragma once
// The app manager: one copy for the whole process, surviving scene loads (later copies remove
// themselves). It remembers whether the player came from a round, carries the designers'
// switches, gives the soft haptic tap used as feedback everywhere and cleans memory before
// every scene change.

#include "engine/Component.h"
#include "engine/Handle.h"

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> instance;

    // The player left a round (home button, or a finished round moving on); the main menu
    // reads and clears it.
    bool fromGameplay = false;
    // Scene values: the spawned dress needs no rewarded video; the VIP popup's timer never
    // raises it; the third has no reader.
    bool randomSpawnedDress_Hack = false;
    bool itemsPopup_VIP_Hack = false;
    bool itemsPopupButton_VIP_Hack = false;

    // The soft-impact haptic preset, on devices whose profile allows vibration.
    void Haptic_SoftImpact();
    // Releases the engine's unused cached resources.
    void Optimize_Game();

protected:
    void Awake() override;
};
