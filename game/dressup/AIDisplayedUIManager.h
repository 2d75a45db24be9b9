#pragma once
// The small world-space display over an opponent-template character's head: its name and flag
// (filled by the round), the speech bubble with the player's rating comment (podium) and the
// rank tag (podium and road rank). All of it is scene data wired by the character template.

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
    engine::Handle<engine::GameObject> commentBoxContainer; // shown while the rating comment is displayed
    engine::Handle<engine::ui::Text> commentBoxText;
    engine::Handle<engine::GameObject> positionTagBG; // the rank tag, shown on the road rank
    engine::Handle<engine::ui::Text> positionTagText; // the rank number
};
