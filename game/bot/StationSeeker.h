#pragma once
// Where the headless player heads in a normal round: the nearest open station of the
// required theme for a slot the player does not wear in that theme yet (never a VIP station,
// and a video station only when the bot watches ads; then the bonus stations' offers count
// too). Like a player finding their way, it
// first tries on `warmUpPieces` pieces of other themes in empty slots and replaces them later,
// so its tickets run out into the more-tickets offer. With the outfit complete, or no such
// station left, it heads for the podium entrance (watching ads, only once the VIP offer has
// come, when it comes before the time is up); without tickets it stands and waits for the
// timer. A SeatVisitor beside it sends the player to the seat stations first when one is due.
// The tutorial is guided by its arrow instead, so there it has no destination.
//
// BotWalker, beside it on the bot's object, walks the player there through the joystick.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/TransformChain.h"
#include "game/bot/KeptComponent.h"
#include "game/dressup/DressType.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <set>
#include <vector>

class EnterPodiumTrigger;
class GameplayHandler;
class ItemHolder;
class SeatVisitor;

class StationSeeker : public engine::Component {
public:
    bool watchAds = false; // video stations count as open while a rewarded video is ready
    int warmUpPieces = 2;  // off-theme pieces tried on per round before the required ones

    // The destination now; nullptr: stand still.
    [[nodiscard]] engine::Transform* Destination() const;

protected:
    void Update() override;

private:
    // The theme worn in each slot (negative: nothing), read once per query rather than per station.
    struct WornThemes {
        std::array<std::int32_t, 5> themes{-1, -1, -1, -1, -1}; // by slot value

        [[nodiscard]] std::int32_t In(DressType slot) const;
    };
    // What every station is weighed against in one query: the same for all of them.
    struct Wants {
        WornThemes worn;
        std::int32_t requiredTheme = 0;
        bool videosOpen = false; // video stations count: the bot watches ads and one is ready
        bool warmingUp = false;  // off-theme pieces are still tried on in empty slots
    };
    // A station and its world position, kept while its transform chain is unchanged.
    struct Station {
        ItemHolder* holder = nullptr;
        engine::TransformChain placement;
        glm::vec3 position{0.0f};
        bool placed = false;

        [[nodiscard]] glm::vec3 Position();
    };
    [[nodiscard]] static WornThemes WornThemesOf(const GameplayHandler& round);
    [[nodiscard]] Wants WantsOf(const GameplayHandler& round) const;
    [[nodiscard]] static bool Wanted(const ItemHolder& station, const Wants& wants);
    [[nodiscard]] engine::Transform* Entrance(const GameplayHandler& round) const;
    [[nodiscard]] bool VipOfferDue(const GameplayHandler& current) const;
    // The ItemHolder of each of the round's live stations, in the registry's order. Read again
    // only when the registry or the engine's structure changed: no component or object is freed
    // without moving the structure version, so the pointers stay valid until it moves, as in
    // the engine's own per-type lists.
    void RefreshStations() const;

    // What the lookups above found, each with the structure version it was read at.
    mutable std::vector<Station> stations;
    mutable std::uint64_t stationsVersion = 0;
    mutable const void* stationsRegistry = nullptr; // the registry's storage when read
    mutable std::size_t stationsCount = 0;
    mutable bool stationsRead = false;
    // Every podium entrance under the arena, inactive ones included, in depth-first order.
    mutable std::vector<engine::Handle<EnterPodiumTrigger>> entrances;
    mutable engine::Handle<engine::GameObject> entrancesArena;
    mutable std::uint64_t entrancesVersion = 0;

    KeptComponent<SeatVisitor> seatVisitor; // beside it on the bot's object
    engine::Handle<GameplayHandler> round;
    std::set<DressType> triedSlots; // slots that have worn an off-theme piece this round
    bool vipOfferSeen = false;      // the VIP popup opened this round
};
