#pragma once
// A group of dress stations of one slot. At the start of play the round asks for the video
// stations to be chosen among all ordinary stations.
//
// The stations themselves come with the dress-station feature; until then a round has none,
// and choosing video stations has nothing to choose from.

#include "engine/Component.h"

class HoldersContainer : public engine::Component {
public:
    // Marks some ordinary stations to be paid with a rewarded video instead of a ticket.
    static void AssignVideo() {}
};
