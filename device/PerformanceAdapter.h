#pragma once
// Applies one setting of the current device profile to its own object: decorative bulbs are
// shown only where the profile allows them; fog takes the environment's colour and the
// camera's range ends where the fog does.

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

class PerformanceAdapter : public engine::Component {
public:
    enum class PerfromanceType : std::int32_t { BulbSettings = 0, FogSettingsWithCameraClamping = 1 };

    bool OnAwake = true; // apply the profile at creation
    PerfromanceType m_PerfromanceType = PerfromanceType::BulbSettings;
    std::vector<glm::vec4> fogColors; // fog colour per environment index

    // The environment in use (the saved game record's), wired by the scene that holds the
    // adapter; the device layer does not know the game's record. Unset: environment 0.
    std::function<int()> environmentIndex;

    // Applies the profile to this object.
    void Optimize();

protected:
    void Awake() override;

private:
    void ApplyBulbs();
    void ApplyFog();
};
