#pragma once
// The spawned dress: a bonus piece of the round's required theme for the first slot the player
// does not wear in that theme yet, shown as a floating icon of the slot at that slot's spawn
// point. It appears 6 s into play and again 6 s after each time it is taken; standing on it for
// 1.5 s asks for a rewarded video that puts the piece on. Stations ask it to choose the offered
// slot again after every payment outside the tutorial, which can show it earlier. In the
// tutorial it is hidden for the whole round.
//
// The 6 s count only while the round is in play: the theme wheel and the entrance before it do
// not bring the first offer closer.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressTheme.h"
#include "game/dressup/DressThemeType.h"
#include "game/dressup/DressType.h"
#include "game/dressup/DressTypeIcon.h"
#include "game/dressup/IInteractables.h"

#include <vector>

class DressUpManager;

class RandomSpawnedDress : public engine::Component, public IInteractables {
public:
    static constexpr const char* rewardedPlacement = "GamePlay_RandomSpawnedDress";

    bool canInteract = false;                    // the bonus piece can be taken
    engine::Handle<engine::GameObject> canvasGO; // the floating fill bar
    engine::Handle<engine::ui::Image> fillBarImage;
    engine::Handle<engine::GameObject> itemsContainerGO; // the parent of the slot icons
    engine::Handle<engine::GameObject> selectedMeshGO;   // the icon shown now
    DressThemeType selectedDressThemeType = DressThemeType::SquidGame;
    DressType selectedDressType = DressType::Head;
    std::vector<DressTheme> dressThemes;                           // catalogue data; not read
    std::vector<engine::Handle<engine::Transform>> spawnPositions; // each with a RandomSpawnedDressPosition
    float spawnDelay = 6.0f; // from the start of play, or from being taken, to the next offer
    bool isSpawned = false;  // the piece has appeared and not been taken
    float timer = 0.0f;      // play time counted towards spawnDelay
    std::vector<DressTypeIcon> dressTypeIcons; // one per slot

    void Interact(DressUpManager& dressUpManager) override;
    void CancelInteract(DressUpManager& dressUpManager) override;

    // Offers the first slot of the player's worn-outfit record that is not in the required
    // theme, showing its icon at its spawn point; with every slot in the required theme the
    // offer stays closed.
    void UpdateSpawnDress();
    // Without a video under the test switch, else once the rewarded video pays.
    void WearSpawnedDress();
    void WearDress(DressUpManager& dressUpManager, DressType dressType);
    void CanInteract(bool status);
    void UpdateDressMesh();
    void RandomizePosition();

    [[nodiscard]] float Fill() const { return fillProgress; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float fillProgress = 0.0f; // 0 to 1, mirrored to fillBarImage

    engine::Routine FillRoutine();
    void SetFill(float amount);
    void PutOn();
};
