#pragma once
// A character's animator as a parameter store: float, bool, int and trigger parameters by name.
// Game code writes them; the renderer picks the pose from them and tests read them. A parameter
// never written reads as 0 / false.
//
// A trigger stays set until something consumes it (the renderer, when it starts the animation)
// or it is reset; every SetTrigger is also counted, so a test can see triggers fired in one frame.

#include "engine/Component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    template <class T> using Parameters = std::vector<std::pair<std::string, T>>;

    // Parameters are written every frame by walking characters, and an animator has a handful: a
    // short list searched in order finds a name sooner than a tree does, and without building a
    // string for it. Find gives the value kept under `name`, or null; const when `values` is.
    template <class Values> static auto* Find(Values& values, std::string_view name) {
        decltype(&values.front().second) found = nullptr;
        for (auto& [key, value] : values) {
            if (key == name) {
                found = &value;
                break;
            }
        }
        return found;
    }

    template <class T> static T& Slot(Parameters<T>& values, std::string_view name) {
        if (T* found = Find(values, name)) {
            return *found;
        }
        return values.emplace_back(std::string(name), T{}).second;
    }

    template <class T> static void Write(Parameters<T>& values, std::string_view name, T value) {
        Slot(values, name) = value;
    }

    template <class T> static T Read(const Parameters<T>& values, std::string_view name) {
        const T* found = Find(values, name);
        return found ? *found : T{};
    }

    Parameters<float> floats;
    Parameters<bool> bools;
    Parameters<int> ints;
    Parameters<bool> triggers;
    Parameters<int> triggerCounts;
};

} // namespace engine
