#pragma once
// What the two bonus stations (the spawned dress and the required dress) share: dressing the
// player by the worn-outfit record after a slot was given the required theme, then refreshing
// the dress stations, and the small round queries both ask.

#include "game/dressup/DressType.h"

class DressUpManager;
struct EquippedItems;

namespace bonusdress {

inline constexpr float fillSeconds = 1.5f;

// Takes the slot's piece off and dresses the character by its record again. Then the first
// station of the required theme in that slot, if the scene has one, enables the hair-colour
// stations (for a head piece) and refreshes every station; without such a station none is
// refreshed.
void WearDress(DressUpManager& dressUpManager, DressType dressType);

// The first entry of the record that is not in the round's required theme (a VIP piece counts
// as missing); none with a complete outfit or without a round.
[[nodiscard]] EquippedItems* FirstMissing(DressUpManager& dressUpManager);

// The rewards of the bonus stations only put a piece on while the player is playing: once the
// outfit has gone to the podium a late video changes nothing.
[[nodiscard]] bool RewardFitsPlay(const char* reward);

[[nodiscard]] bool IsTutorial();
void SoftHaptic();

} // namespace bonusdress
