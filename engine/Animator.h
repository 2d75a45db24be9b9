#pragma once
// A character's animator as a parameter store: float, bool, int and trigger parameters by name.
// Game code writes them; the renderer picks the pose from them and tests read them. A parameter
// never written reads as 0 / false.
//
// A trigger stays set until something consumes it (the renderer, when it starts the animation)
// or it is reset; every SetTrigger is also counted, so a test can see triggers fired in one frame.

#include "engine/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Animator : public Component {
public:
    void SetFloat(std::string_view name, float value) { Write(floats, name, value); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return Read(floats, name); }

    void SetBool(std::string_view name, bool value) { Write(bools, name, value); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return Read(bools, name); }

    void SetInteger(std::string_view name, int value) { Write(ints, name, value); }
    [[nodiscard]] int GetInteger(std::string_view name) const { return Read(ints, name); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { Write(triggers, name, false); }
    // Whether the trigger is set and not yet consumed.
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const { return Read(triggers, name); }
    // Clears the trigger and says whether it was set.
    bool ConsumeTrigger(std::string_view name);
    // How many times SetTrigger was called for the name.
    [[nodiscard]] int TriggerCount(std::string_view name) const { return Read(triggerCounts, name); }

private:
    // Parameters are written every frame by walking characters: an existing name is found without
    // building a string for it.
    template <class T>
    static void Write(std::map<std::string, T, std::less<>>& values, std::string_view name, T value) {
        if (const auto found = values.find(name); found != values.end()) {
            found->second = value;
        } else {
            values.emplace(std::string(name), value);
        }
    }

    template <class T>
    static T Read(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
        const auto found = values.find(name);
        return found == values.end() ? T{} : found->second;
    }

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, bool, std::less<>> triggers;
    std::map<std::string, int, std::less<>> triggerCounts;
};

} // namespace engine
