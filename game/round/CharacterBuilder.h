#pragma once
// Builds a round character from the character template of content/gameplay/characters.json:
// a body, the whole outfit catalogue as hidden child objects (one per theme and slot the
// template offers), the default garments, hand props and a hidden trophy, and a DressUpManager
// wired to all of them with the template's worn-outfit record.

#include "game/round/GameplayContent.h"

#include <memory>

namespace engine {
class GameObject;
struct Prefab;
} // namespace engine
class DressUpManager;

class CharacterBuilder {
public:
    // Dresses `root` as a template character and returns its outfit state.
    static DressUpManager& Build(engine::GameObject& root, const CharacterData& data);

    // The opponent template: a template character on the "AI" layer with an animator, a
    // path-finding agent that drives it, a body collider and the name-and-flag display over
    // its head.
    [[nodiscard]] static engine::Prefab OpponentPrefab(std::shared_ptr<const GameplayContent> content);
};
