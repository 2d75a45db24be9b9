#pragma once
// The headless player's visits to the seat stations, when it watches ads: once per normal
// round it walks onto the face station and, once the hair-colour stations show, onto one of
// them (StationSeeker sends it there while a rewarded video is ready). Seated, it reads the
// popup for a moment, presses the first locked face or colour (a video unlocks it; with all
// unlocked, the next one along), waits for the choice to take, looks at it for a moment, and
// presses the back button,
// all through queued button presses as the window's pointer would.
//
// It lives beside StationSeeker on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ChangeHairColor;
class ChangePlayerFace;
class GameplayHandler;
class SeatStation;

class SeatVisitor : public engine::Component {
public:
    bool watchAds = false;
    float readSeconds = 0.5f; // real time the bot looks at a popup before choosing
    float waitSeconds = 3.0f; // game time it waits for a chosen video to pay before standing up
    float lookSeconds = 2.0f; // game time it looks at the new face or colour before standing up

    // A seat station to walk onto now; nullptr: none is due.
    [[nodiscard]] engine::Transform* Destination() const;
    // The player sits at a seat station's popup: the legs rest.
    [[nodiscard]] bool Seated() const { return visit.station != nullptr; }

protected:
    void Update() override;

private:
    // One visit: which popup is open, what was pressed and when.
    struct Visit {
        const char* station = nullptr;
        std::int32_t choice = -1;
        double seenAt = 0.0;
        double pressedAt = 0.0;  // game time: a video showing holds it still
        double appliedAt = -1.0; // game time the choice took; negative: not yet
        bool standingUp = false; // back was pressed; the popup is about to go
    };
    void AtPopup(const engine::Handle<engine::GameObject>& panel, const char* station,
                 const char* buttonPrefix, const std::function<bool(std::int32_t)>& unlocked,
                 std::size_t count, const std::function<bool(std::int32_t)>& applied, bool& done);
    bool Press(const engine::GameObject& panel, const std::string& name);
    // The round's seat stations, looked up once per round rather than on every question.
    void FindStations(const engine::GameObject& stations);

    engine::Handle<GameplayHandler> round;
    engine::Handle<ChangePlayerFace> faceStation;
    std::vector<engine::Handle<ChangeHairColor>> hairStations;
    bool stationsFound = false;
    Visit visit;
    bool faceDone = false;
    bool hairDone = false;
};
