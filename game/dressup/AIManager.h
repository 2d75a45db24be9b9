#pragma once
// An opponent's behaviour in the arena: it walks to a random station of an ordinary theme,
// and wherever it stands inside a station's trigger volume for two uninterrupted seconds of
// game time it puts that station's piece on and picks the next target. Opponents pay nothing,
// ignore whether a station is open and never touch its fill bar.
//
// Targets come from a candidate list built at the first frame: every station whose theme is in
// the round's wheel list, once per equal entry of the list. Picking cycles through it without
// repeats; from the second cycle on, the very first station ever picked is left out (the
// refill step moves the element at the previous draw's index, always 0 at the end of a cycle,
// straight back to the used list). With no candidate the opponent stands still; with a single
// one it keeps that station as its target.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/navigation/NavAgent.h"
#include "game/dressup/DressThemeType.h"
#include "game/dressup/DressType.h"

#include <cstdint>
#include <vector>

class DressUpManager;

class AIManager : public engine::Component {
public:
    static constexpr float dressSeconds = 2.0f;

    engine::Handle<engine::nav::NavAgent> aiDestinationSetter; // its target is where the opponent walks
    engine::Handle<DressUpManager> dressUpManager;
    std::int32_t randomValue = 0;                                         // the index drawn at the last pick
    std::vector<engine::Handle<engine::GameObject>> itemsGameObjects;     // not yet visited this cycle
    std::vector<engine::Handle<engine::GameObject>> itemsGameObjectsUsed; // picked this cycle, in order

    // Builds the candidate list and picks the first target (it does not wait).
    void DelayOnStart();
    // Picks the next target.
    void SetRandomTarget();
    // Waits two seconds of game time, then puts the piece on.
    engine::Routine FillBar(DressThemeType dressThemeType, DressType dressType, bool isVIP);
    // Puts the piece on and picks the next target.
    void ChangeDress(DressThemeType dressThemeType, DressType dressType, bool isVIP);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;

private:
    void StartNewCycle();
    void SetTarget(const engine::Handle<engine::GameObject>& station);
};
