/*
 * Filters trigger entries by layer and passes the arriving object to the round's GameplayHandler;
 * without a live handler the entry is dropped.
 */
#include "game/ranking/RatingActivatorTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/round/GameplayHandler.h"

void RatingActivatorTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer != engine::Physics::NameToLayer(aiLayer)) {
        return;
    }
    if (GameplayHandler* round = GameplayHandler::instance.Get()) {
        round->OnRatingSpotReached(other.gameObject());
    }
}
