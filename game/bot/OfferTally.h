#pragma once
// How often each rewarded offer of a round was put in front of the player and how often the
// player took it, by offer kind ("extraTime", "moreTickets", "switchTheme", "moreSteps").

#include <map>
#include <string>

struct OfferCount {
    int shown = 0;
    int taken = 0;
};

using OfferTally = std::map<std::string, OfferCount>;
