/*
 * Dresses a character by switching the visibility of its catalogue pieces while a record keeps
 * which theme is worn in which slot, then turns that record into a score and a podium rating.
 * ChangeDress updates both the visible pieces and the record; WearDressAccoringToEquipped works
 * the other way and shows pieces from the record. CompareDress and PaintPlayerHairColor read the
 * record, not visibility, so code that shows a piece must also write its entry. The record can be
 * shared between managers, and a write through one is then seen by the others.
 */
#include "game/dressup/DressUpManager.h"

#include "engine/Engine.h"
#include "engine/LiveCalls.h"
#include "engine/navigation/NavAgent.h"
#include "game/round/GameplayHandler.h"
#include "game/round/HairDetailsContainer.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"

#include <algorithm>
#include <array>

namespace {

// The first piece of the slot in the theme, or nullptr.
const Dress* FirstPieceOfSlot(const DressTheme& theme, DressType dressType) {
    // The result points into theme.dresses, so it stays valid until that vector changes; the
    // callers here use it at once and do not store it.
    const auto found = std::find_if(theme.dresses.begin(), theme.dresses.end(),
                                    [dressType](const Dress& piece) { return piece.dressType == dressType; });
    return found == theme.dresses.end() ? nullptr : &*found;
}

std::int32_t ThemeValue(DressThemeType theme) {
    return static_cast<std::int32_t>(theme);
}

} // namespace

std::vector<EquippedItems>& DressUpManager::EquippedItemsArray() {
    // The member is public and can be assigned a null pointer, so the record is made on demand and
    // callers can iterate over it without a check.
    if (!equippedItemsArray) {
        equippedItemsArray = std::make_shared<std::vector<EquippedItems>>();
    }
    return *equippedItemsArray;
}

void DressUpManager::ChangeDress(DressThemeType dressThemeType, DressType dressType, bool isVIP) {
    // Hiding comes before showing because UnwearDress also hides the slot's piece of the new
    // theme. With the order swapped, the newly shown piece would be hidden again and the slot left
    // bare.
    UnwearInitialDress(dressType);
    UnwearDress(dressType);
    SetEquippedItems(dressThemeType, dressType, isVIP);
    const auto theme =
        std::find_if(dressThemes.begin(), dressThemes.end(),
                     [dressThemeType](const DressTheme& t) { return t.dressThemeType == dressThemeType; });
    if (theme == dressThemes.end()) {
        return;
    }
    if (const Dress* piece = FirstPieceOfSlot(*theme, dressType)) {
        engine::SetShown(piece->dressGameObject, true);
    }
}

void DressUpManager::UnwearInitialDress(DressType dressType) {
    if (dressType == DressType::Bottoms) {
        engine::SetShown(initialBottoms, false);
    } else if (dressType == DressType::Clothes) {
        engine::SetShown(initialClothes, false);
    }
}

void DressUpManager::UnwearDress(DressType dressType) {
    for (const DressTheme& theme : dressThemes) {
        if (const Dress* piece = FirstPieceOfSlot(theme, dressType)) {
            engine::SetShown(piece->dressGameObject, false);
        }
    }
}

void DressUpManager::SetEquippedItems(DressThemeType dressThemeType, DressType dressType, bool isVIP) {
    // Existing entries are updated and none is added, so a slot without an entry stays out of the
    // record and out of the score.
    for (EquippedItems& entry : EquippedItemsArray()) {
        if (entry.equippedDressType == dressType) {
            entry.isVIP = isVIP;
            entry.indexOfDressThemeType = ThemeValue(dressThemeType);
        }
    }
}

void DressUpManager::WearDressAccoringToEquipped() {
    for (const DressTheme& theme : dressThemes) {
        for (const Dress& piece : theme.dresses) {
            if (WornInRecord(theme, piece)) {
                engine::SetShown(piece.dressGameObject, true);
            }
        }
    }
    for (const EquippedItems& entry : EquippedItemsArray()) {
        // An empty slot keeps its default garment. The test looks at the record alone, so the
        // default is hidden even when the catalogue has no piece for the recorded theme.
        if (entry.indexOfDressThemeType >= 0) {
            UnwearInitialDress(entry.equippedDressType);
        }
    }
}

bool DressUpManager::WornInRecord(const DressTheme& theme, const Dress& piece) {
    const std::vector<EquippedItems>& record = EquippedItemsArray();
    return std::any_of(record.begin(), record.end(), [&](const EquippedItems& entry) {
        // Slot and theme must match in the same entry: with Clothes of theme 2 and Bottoms of
        // theme 4 recorded, Bottoms of theme 2 does not count as worn.
        return entry.equippedDressType == piece.dressType &&
               entry.indexOfDressThemeType == ThemeValue(theme.dressThemeType);
    });
}

std::int32_t DressUpManager::CompareDress() {
    const GameplayHandler* round = GameplayHandler::instance.Get();
    earnedRatingScore = 0;
    for (const EquippedItems& item : EquippedItemsArray()) {
        // Without a round no theme can match and just the VIP marks count. An entry that is both
        // matching and VIP adds one point, not two: three matching entries, one of them VIP, plus
        // a VIP entry of another theme score 4.
        const bool matches = round && item.indexOfDressThemeType == ThemeValue(round->requiredDressThemeType);
        if (matches || item.isVIP) {
            ++earnedRatingScore;
        }
    }
    return earnedRatingScore;
}

namespace {

struct RatingRange {
    int lower; // inclusive
    int upper; // exclusive
};

// Indexed by the number of matching pieces.
constexpr std::array<RatingRange, 6> ratingRanges{{{1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 6}, {4, 6}}};

constexpr float celebrationDelaySeconds = 0.5f;

} // namespace

std::int32_t DressUpManager::RandomizeRating(int ActualRating) {
    RatingRange range{0, 0};
    if (ActualRating >= 0 && ActualRating < static_cast<int>(ratingRanges.size())) {
        range = ratingRanges[static_cast<size_t>(ActualRating)];
    }
    previousGottenRating = curentGottenRating;
    curentGottenRating = GenerateRandomValue(range.lower, range.upper);
    // One redraw makes a repeat rarer but does not rule it out. For 2 matching pieces the range
    // {2, 4} gives 2 or 3; after an earlier 3, another 3 comes out with a chance of 1/2 * 1/2 =
    // 1/4.
    if (curentGottenRating == previousGottenRating) {
        curentGottenRating = GenerateRandomValue(range.lower, range.upper);
    }
    return curentGottenRating;
}

std::int32_t DressUpManager::GenerateRandomValue(int minRandomValue, int maxRandomValue) {
    return GetEngine().Rng().Range(minRandomValue, maxRandomValue);
}

engine::Routine DressUpManager::OnWinningCompetetion() {
    // Started on the orchestrator, so the character may be gone when the wait is over.
    const engine::Handle<DressUpManager> self(this);
    co_await engine::WaitForSeconds(celebrationDelaySeconds);
    // After the wait, members are reached through this resolved pointer, because using the
    // implicit object would be invalid if the character had been destroyed.
    DressUpManager* winner = self.Get();
    if (!winner) {
        co_return;
    }
    for (const auto& item : winner->allItemsInHand) {
        engine::SetShown(item, false);
    }
    if (auto* agent = winner->gameObject().GetComponent<engine::nav::NavAgent>()) {
        if (engine::Animator* animator = agent->animator.Get()) {
            animator->SetTrigger("isWon");
        }
    }
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        engine::SetShown(round->roadRankTrophy, false);
        engine::SetShown(winner->trophyInHand, true);
        engine::SetShown(round->winningParticle, true);
    } else {
        engine::SetShown(winner->trophyInHand, true);
    }
    // The reset has to come before Save, or the old step counts would be the ones stored.
    for (PlayerDetail& detail : GameData::Instance().playerDetails) {
        detail.stepsCovered = 0;
    }
    GameData::Save();
}

void DressUpManager::PaintPlayerHairColor() {
    const UIManager* hud = UIManager::instance.Get();
    if (!hud || !hud->selectedHairColorMaterial) {
        return;
    }
    // A negative index wraps to a huge unsigned value, so the single bound test below rejects it
    // together with indexes past the end: -1 becomes the largest size_t.
    const auto index = static_cast<std::size_t>(hud->selectedHairColorIndex);
    if (index >= hud->hairColors.size()) {
        return;
    }
    for (const DressTheme& theme : dressThemes) {
        for (const Dress& piece : theme.dresses) {
            engine::GameObject* object = piece.dressGameObject.Get();
            auto* hair = object ? object->GetComponent<HairDetailsContainer>() : nullptr;
            // Hair pieces of several themes can carry the container, so the record decides which
            // of them is painted.
            if (hair && WornInRecord(theme, piece)) {
                hair->StartForceCall();
                hair->ChangeHairColor(hud->hairColors[index].color);
            }
        }
    }
}
