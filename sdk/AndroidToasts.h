#pragma once
// Stand-in for Android toasts: short messages in a bubble near the bottom of the screen.
//
// Contract
//   Implemented:
//     Show(message, isLong)   an "android" traffic line "showToast"; the bubble stays about 2 s
//                             (short) or 3.5 s (long) of unscaled time, fading out over its last
//                             half second. A new toast replaces the one on screen, as on a phone.
//     Current()               the toast on screen now, with its opacity, for whoever draws it.
//   Not implemented: toast positions other than the bottom centre.

#include "engine/EngineModule.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class StandInHost;

struct ShownToast {
    std::string message;
    float opacity = 1.0f; // 0..1
};

class AndroidToasts : public engine::EngineModule {
public:
    static constexpr double shortSeconds = 2.0;
    static constexpr double longSeconds = 3.5;
    static constexpr double fadeSeconds = 0.5;

    explicit AndroidToasts(engine::Engine& engine);

    void Show(std::string_view message, bool isLong);
    [[nodiscard]] std::optional<ShownToast> Current() const;

private:
    StandInHost& host;
    mutable std::mutex mutex;
    std::string message;
    double shownAt = 0.0;
    double until = -1.0;
};

} // namespace sdk
