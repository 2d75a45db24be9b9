#include "game/round/HairDetailsContainer.h"

#include "engine/GameObject.h"
#include "game/round/UIManager.h"

void HairDetailsContainer::Start() {
    // A colour given in the frame the piece was put on has already remembered the originals.
    if (originalMaterials.empty()) {
        StartForceCall();
    }
}

void HairDetailsContainer::StartForceCall() {
    skinnedMeshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (const engine::MeshRenderer* renderer = skinnedMeshRenderer.Get(); renderer && !Painted()) {
        originalMaterials = {renderer->material};
    }
}

void HairDetailsContainer::ChangeHairColor(glm::vec4 color) {
    if (originalMaterials.empty()) {
        StartForceCall();
    }
    engine::MeshRenderer* renderer = skinnedMeshRenderer.Get();
    const auto index = static_cast<std::size_t>(hairMaterialIndex);
    if (!renderer || index != 0) {
        return;
    }
    std::vector<engine::Material> copies{renderer->material};
    copies[index].color = color;
    copies[index].overridesPalette = true;
    renderer->material = copies[0];
    materials = copies;
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->selectedHairColorMaterial = copies[index];
    }
}

void HairDetailsContainer::OnDisable() {
    engine::MeshRenderer* renderer = skinnedMeshRenderer.Get();
    if (renderer && !originalMaterials.empty()) {
        renderer->material = originalMaterials.front();
    }
    // The painted piece itself taken off (not its character hidden for the podium), by any
    // station: the colour no longer applies, so the podium double does not recolour the next.
    UIManager* hud = UIManager::instance.Get();
    if (Painted() && !gameObject().activeSelf() && hud) {
        hud->selectedHairColorMaterial.reset();
    }
    materials.clear();
}
