#pragma once
// The name and flag shown over opponent k's head, for opponent slot k of a round.

#include <string>

struct NameAndFlag {
    std::string name;
    std::string flagSprite; // picture id of the flag
};
