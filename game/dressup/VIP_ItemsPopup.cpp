#include "game/dressup/VIP_ItemsPopup.h"

#include "engine/GameObject.h"
#include "game/shell/GameData.h"

void VIP_ItemsPopup::Awake() {
    if (GameData::Instance().isTutorial) {
        gameObject().SetActive(false);
    }
    if (!instance) {
        instance = this;
    }
}
