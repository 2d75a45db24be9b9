#pragma once
// A trigger volume that switches off every character of the opponents' physics layer ("AI")
// that walks into it; characters of other layers pass.

#include "engine/Component.h"

class AIDeactivatorAndTrigger : public engine::Component {
public:
    static constexpr const char* aiLayerName = "AI";

    void OnTriggerEnter(engine::Collider& other) override;
};
