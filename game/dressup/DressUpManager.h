#pragma once
// Every character's outfit: its catalogue (all pieces it can wear, as hidden child objects),
// its worn-outfit record and the scores the podium and road rank compute for it.
//
// Wearing only shows and hides objects that already exist under the character and writes the
// record; nothing is created or destroyed. The record, not the visible objects, is what the
// outfit is scored by. Every operation acts on the first matching piece only, so with at most
// one piece per slot and theme at most one piece of a slot is visible after ChangeDress.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/dressup/DressTheme.h"
#include "game/dressup/DressThemeType.h"
#include "game/dressup/DressType.h"
#include "game/dressup/EquippedItems.h"

#include <cstdint>
#include <memory>
#include <vector>

class DressUpManager : public engine::Component {
public:
    std::int32_t earnedRatingScore = 0;   // this round: matching pieces, later the podium rating
    std::int32_t previousRatingScore = 0; // road-rank steps before this round
    std::int32_t totalRatingScore = 0;    // previous plus earned
    std::int32_t earnedPopularity = 0;    // followers earned this round
    std::int32_t previousPopularity = 0;  // followers before this round
    std::int32_t totalPopularity = 0;     // previous plus earned
    // The worn-outfit record, one entry per slot in the template's order. Shared, because a
    // podium character wears the very record of the arena character it stands for.
    std::shared_ptr<std::vector<EquippedItems>> equippedItemsArray =
        std::make_shared<std::vector<EquippedItems>>();
    engine::Handle<engine::GameObject> initialClothes;              // shown until a Clothes piece is put on
    engine::Handle<engine::GameObject> initialBottoms;              // shown until a Bottoms piece is put on
    std::vector<DressTheme> dressThemes;                            // the catalogue
    std::vector<engine::Handle<engine::GameObject>> allItemsInHand; // hidden when the character wins
    engine::Handle<engine::GameObject> trophyInHand;                // shown when the character wins
    std::int32_t curentGottenRating = 0;   // the last rating drawn for this character
    std::int32_t previousGottenRating = 0; // the one drawn before

    // The worn-outfit record itself; a character left without one gets an empty record.
    [[nodiscard]] std::vector<EquippedItems>& EquippedItemsArray();

    // Puts on the piece of `dressThemeType` for the slot: hides the slot's default garment and
    // its piece of every theme, writes the record, then shows the piece of the first catalogue
    // entry of that theme, if it has one. The record is written even when nothing is shown.
    void ChangeDress(DressThemeType dressThemeType, DressType dressType, bool isVIP);
    // Hides the default garment of the slot (Clothes and Bottoms have one).
    void UnwearInitialDress(DressType dressType);
    // Hides the first piece of the slot in every theme; default garments are left alone.
    void UnwearDress(DressType dressType);
    // Writes the theme and VIP mark into every record entry of the slot.
    void SetEquippedItems(DressThemeType dressThemeType, DressType dressType, bool isVIP);
    // Shows every piece the record names and hides the default garments of dressed slots. It
    // never hides a piece: to switch a slot, hide it with UnwearDress first.
    void WearDressAccoringToEquipped();
    // The outfit's score: the worn pieces of the round's required theme plus those taken from VIP
    // stations (5: a complete outfit). Also stored in earnedRatingScore.
    std::int32_t CompareDress();
    // A rating for an outfit with `ActualRating` matching pieces (0 to 5; any other count gives
    // 0): drawn from that count's range, once more when it repeats the previous draw.
    std::int32_t RandomizeRating(int ActualRating);
    // A uniform integer in [minRandomValue, maxRandomValue).
    [[nodiscard]] std::int32_t GenerateRandomValue(int minRandomValue, int maxRandomValue);
    // The winner's celebration, started on the round's orchestrator: after 0.5 s the props make
    // way for the trophy, the character cheers, the road's trophy gives way to the particles,
    // and every competitor's saved steps restart from 0.
    engine::Routine OnWinningCompetetion();
    // Gives this character's worn hair the colour the player chose this round, when a colour
    // still applies to the hair piece worn (the podium double of the player).
    void PaintPlayerHairColor();
    // Whether the record names `piece` of `theme` as worn.
    [[nodiscard]] bool WornInRecord(const DressTheme& theme, const Dress& piece);
};
