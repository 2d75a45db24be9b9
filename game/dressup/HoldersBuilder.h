#pragma once
// Builds the dress stations of the "Gameplay" scene from content/gameplay/holders.json: the
// round's station template and the object the stations gather under, then one holder container
// per entry with its marker positions. The containers create the stations as they are created,
// so the orchestrator and the VIP popup must exist already.

namespace engine {
class Engine;
}
class GameplayContent;
class GameplayHandler;

class HoldersBuilder {
public:
    static void Build(engine::Engine& engine, const GameplayContent& content, GameplayHandler& handler);
};
