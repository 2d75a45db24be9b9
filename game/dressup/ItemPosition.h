#pragma once
// A marker under a holder container: its world position and rotation are where the container
// creates one dress station.

#include "engine/Component.h"

class ItemPosition : public engine::Component {};
