#pragma once
// The small world-space display over an opponent's head. The round fills in the name and the
// flag; the podium's comment bubble and the road rank's position tag join with those features.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AIDisplayedUIManager : public engine::Component {
public:
    engine::Handle<engine::GameObject> nameAndFlagContainer; // shown once the character is named
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Image> flagImage;
};
