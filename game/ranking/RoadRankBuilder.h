#pragma once
// The road-rank set (content/gameplay/road.json): five roads of step bricks laid out from
// their start points with a fixed spacing, the camera pose, the trophy and the winner's
// particles, all wired into the round's orchestrator.

#include "engine/JsonField.h"

namespace engine {
class Engine;
}
class GameplayHandler;

class RoadRankBuilder {
public:
    static constexpr const char* contentFile = "gameplay/road.json";

    static void Build(engine::Engine& engine, const engine::JsonField& root, GameplayHandler& handler);
};
