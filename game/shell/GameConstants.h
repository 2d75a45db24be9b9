#pragma once
// Ticket settings of every round. Nothing changes them at run time.

#include <cstdint>

class GameConstants {
public:
    // Tickets the player holds at the start of each round.
    static constexpr std::int32_t MaxTickets = 7;
    // Whether the HUD keeps a more-tickets button after the player declines the offer.
    static constexpr bool MoreTickets = false;
};
