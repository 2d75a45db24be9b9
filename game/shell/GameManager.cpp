#include "game/shell/GameManager.h"

#include "device/PerformanceSettings.h"
#include "engine/Engine.h"
#include "engine/FirstCopyWins.h"
#include "engine/Haptics.h"
#include "engine/ResourceCache.h"

void GameManager::Awake() {
    (void)engine::KeepFirstCopy(*this, instance);
}

void GameManager::Haptic_SoftImpact() {
    if (!PerformanceSettings::CurrentProfile().EnableVibration) {
        return;
    }
    GetEngine().Module<engine::Haptics>().Play(engine::HapticPreset::SoftImpact);
}

void GameManager::Optimize_Game() {
    // Resources are freed as they are released; there is no collector to run afterwards.
    GetEngine().Module<engine::ResourceCache>().UnloadUnusedAssets();
}
