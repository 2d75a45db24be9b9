/*
 * Keeps a single toast, which each new one overwrites, and works out its expiry and fading from
 * the host clock whenever it is queried.
 */
#include "sdk/AndroidToasts.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <algorithm>

namespace sdk {

AndroidToasts::AndroidToasts(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

void AndroidToasts::Show(std::string_view text, bool isLong) {
    host.Call("android", "showToast", {{"message", text}, {"long", isLong}});
    std::lock_guard lock(mutex);
    message = text;
    shownAt = host.Now();
    until = shownAt + (isLong ? longSeconds : shortSeconds);
}

std::optional<ShownToast> AndroidToasts::Current() const {
    const double now = host.Now();
    std::lock_guard lock(mutex);
    if (now >= until) {
        return std::nullopt;
    }
    // With 0.25 seconds left the opacity is 0.5; earlier than the last half second the ratio
    // exceeds 1 and is clamped.
    const double opacity = std::clamp((until - now) / fadeSeconds, 0.0, 1.0);
    return ShownToast{message, static_cast<float>(opacity)};
}

} // namespace sdk
