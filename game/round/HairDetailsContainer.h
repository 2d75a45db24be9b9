#pragma once
// The hair of a head piece: gives the piece's hair material a colour and takes the colour off
// again when the piece is taken off (its object deactivated).
//
// Our renderers carry one material, so the piece's material list has one entry and
// hairMaterialIndex is 0.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>
#include <vector>

class HairDetailsContainer : public engine::Component {
public:
    std::int32_t hairMaterialIndex = 0;
    engine::Handle<engine::MeshRenderer> skinnedMeshRenderer; // the piece's renderer
    std::vector<engine::Material> materials;                  // the copies after a colour was given
    std::vector<engine::Material> originalMaterials;          // to undo the colour

    // Remembers the renderer and its materials as they are now, as the ones to go back to.
    void StartForceCall();
    // Colours the hair material and records it as the HUD's last painted hair material.
    void ChangeHairColor(glm::vec4 color);

    [[nodiscard]] bool Painted() const { return !materials.empty(); }

protected:
    void Start() override;
    void OnDisable() override;
};
