#pragma once
// The popup that offers VIP pieces during play. Its timer stands still until the round starts
// play and whenever a popup of the round stops it. Never used in the tutorial.
//
// The offer itself (the timer running out, the picture buttons, the rewarded pick) comes with
// the VIP feature; this is the switch the round throws.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

class ItemHolder;

class VIP_ItemsPopup : public engine::Component {
public:
    static inline engine::Handle<VIP_ItemsPopup> instance;

    // Every VIP station of the scene, appended by the VIP holder containers at their creation.
    std::vector<engine::Handle<ItemHolder>> itemHolders_VIP;

    // True: the timer is stopped and cannot raise the popup; false: it runs.
    bool CanShow = false;

    // true starts the timer, false stops it.
    void StartOrStop(bool status) { CanShow = !status; }

protected:
    void Awake() override;
    void Start() override { CanShow = true; }
    void OnDisable() override { CanShow = false; }
};
