/*
 * Loads the podium's and then the road's JSON and hands each root to its builder; each document is
 * kept in a local, so it stays alive while the builder reads from its root.
 */
#include "game/ranking/RankingSceneBuilder.h"

#include "engine/JsonField.h"
#include "game/ranking/PodiumBuilder.h"
#include "game/ranking/RoadRankBuilder.h"
#include "game/shell/ShellSceneParts.h"

void RankingSceneBuilder::Build(engine::Engine& engine, const GameplayContent& content, UIManager& hud,
                                GameplayHandler& handler) {
    const auto podium = engine::JsonDocument::Load(shell::ContentFile(engine, PodiumBuilder::contentFile));
    PodiumBuilder::Build(engine, podium.Root(), content, hud, handler);
    const auto road = engine::JsonDocument::Load(shell::ContentFile(engine, RoadRankBuilder::contentFile));
    RoadRankBuilder::Build(engine, road.Root(), handler);
}
