#pragma once
// An arena's red carpet: at its first frame it hands its arrows to the round orchestrator,
// which scrolls them when the player should walk to the podium.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/render/MeshRenderer.h"

class RedCarpet : public engine::Component {
public:
    engine::Handle<engine::GameObject> redCarpetArrowsGO;
    // Materials are data held by their renderer; this is the renderer of the arrows' material.
    engine::Handle<engine::MeshRenderer> redCarpetArrowMaterial;

protected:
    void Start() override;
};
