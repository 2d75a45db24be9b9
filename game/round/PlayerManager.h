#pragma once
// The player's ticket count for the round and the bridge from the character's trigger contacts
// to the stations: entering a trigger whose object has an IInteractables component calls its
// Interact with the character's DressUpManager, leaving it calls CancelInteract.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "game/shell/GameConstants.h"

#include <cstdint>

class PlayerManager : public engine::Component {
public:
    // The running scene's one.
    static inline engine::Handle<PlayerManager> instance;

    std::int32_t tickets = GameConstants::MaxTickets;
    engine::Handle<engine::ui::Text> ticketsText;

    // Writes `tickets` into ticketsText; call after every change of `tickets`.
    void RefreshTicketsUI();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
};
