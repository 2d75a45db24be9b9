#include "game/round/LookAtCamera.h"

#include "engine/GameObject.h"
#include "game/round/GameplayHandler.h"

void LookAtCamera::Start() {
    GameplayHandler* handler = GameplayHandler::instance.Get();
    if (handler && handler->playerCamera) {
        target = &handler->playerCamera->transform;
    }
}

void LookAtCamera::FixedUpdate() {
    if (const engine::Transform* camera = target.Get()) {
        transform().LookAt(camera->position());
    }
}
