#pragma once
// The check a builder runs once, when it has wired a component's references: every reference
// that is still empty is logged as one error naming the class, the field and the builder, so a
// missed wire shows at creation instead of hiding behind the guards that keep the game running.
//
//   engine::WiringCheck("GameplayHandler", "GameplaySceneBuilder")
//       .Field("playerObject", handler.playerObject)
//       .Fields("environments", handler.environments);

#include "engine/Handle.h"
#include "engine/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class WiringCheck {
public:
    WiringCheck(std::string owner, std::string builder)
        : owner(std::move(owner)), builder(std::move(builder)) {}

    template <class T> WiringCheck& Field(const char* name, const Handle<T>& reference) {
        if (!reference) {
            Report(name);
        }
        return *this;
    }
    // A list is wired when it has entries and none of them is empty.
    template <class T> WiringCheck& Fields(const char* name, const std::vector<Handle<T>>& references) {
        bool wired = !references.empty();
        for (const Handle<T>& reference : references) {
            wired = wired && static_cast<bool>(reference);
        }
        if (!wired) {
            Report(name);
        }
        return *this;
    }

    [[nodiscard]] int Missing() const { return missing; }

private:
    void Report(const char* name) {
        ++missing;
        Log::Error("wiring: " + owner + "." + name + " is empty (built by " + builder + ")");
    }

    std::string owner;
    std::string builder;
    int missing = 0;
};

} // namespace engine
