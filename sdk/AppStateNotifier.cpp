/*
 * Relays the engine's pause changes to subscribed listeners as foreground (true) or background
 * (false), after logging them as host events. A pause that begins while either ad SDK is showing
 * an ad is swallowed together with the resume that ends it, so listeners see neither half.
 */
#include "sdk/AppStateNotifier.h"

#include "engine/Engine.h"
#include "sdk/MediationSdk.h"
#include "sdk/SecondarySdk.h"
#include "sdk/StandInHost.h"

#include <vector>

namespace sdk {

AppStateNotifier::AppStateNotifier(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {
    pauseSubscription =
        engine.applicationPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

AppStateNotifier::~AppStateNotifier() {
    engine.applicationPause.Unsubscribe(pauseSubscription);
}

std::uint64_t AppStateNotifier::Subscribe(std::function<void(bool foreground)> listener) {
    std::lock_guard lock(mutex);
    listeners.emplace(++nextId, std::move(listener));
    return nextId;
}

void AppStateNotifier::Unsubscribe(std::uint64_t id) {
    std::lock_guard lock(mutex);
    listeners.erase(id);
}

bool AppStateNotifier::AnAdCoversTheApp() const {
    return engine.Module<MediationSdk>().Showing().has_value() ||
           engine.Module<SecondarySdk>().Showing().has_value();
}

void AppStateNotifier::OnApplicationPause(bool paused) {
    if (paused) {
        // The decision is kept for the matching resume, because the ad may no longer be showing by
        // then.
        backgroundIsAnAd = AnAdCoversTheApp();
        if (backgroundIsAnAd) {
            return;
        }
    } else if (backgroundIsAnAd) {
        backgroundIsAnAd = false;
        return;
    }
    host.Event("android", "appStateChanged", {{"state", paused ? "Background" : "Foreground"}});
    // Listeners are copied under the lock and called after its release, so a listener may itself
    // subscribe or unsubscribe without deadlocking on the non-recursive mutex.
    std::vector<std::function<void(bool)>> toRaise;
    {
        std::lock_guard lock(mutex);
        for (const auto& [id, listener] : listeners) {
            toRaise.push_back(listener);
        }
    }
    for (const auto& listener : toRaise) {
        listener(!paused);
    }
}

} // namespace sdk
