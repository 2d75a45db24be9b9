#pragma once
// Stand-in for the secondary ad network SDK's app-state notifier: tells when the app comes to
// the foreground or goes to the background. On the desktop that is the engine's application
// pause (the window minimised or restored, focus lost or gained), except the pause a full-screen
// ad holds: an ad covers the game inside the app, it does not send the app away.
//
// Contract
//   Implemented:
//     Subscribe(listener) / Unsubscribe(id)   listener(true) on foreground, (false) on
//                                             background; may be called from any thread, raised
//                                             on the main thread (listeners must only queue work).
//     every change is an "android" traffic event "appStateChanged" {"state": "Foreground"|"Background"}.
//   Not implemented: the iOS-only states.

#include "engine/EngineModule.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace sdk {

class StandInHost;

class AppStateNotifier : public engine::EngineModule {
public:
    explicit AppStateNotifier(engine::Engine& engine);
    ~AppStateNotifier() override;

    std::uint64_t Subscribe(std::function<void(bool foreground)> listener);
    void Unsubscribe(std::uint64_t id);

private:
    void OnApplicationPause(bool paused);
    [[nodiscard]] bool AnAdCoversTheApp() const;

    StandInHost& host;
    std::uint64_t pauseSubscription = 0;
    std::mutex mutex;
    std::map<std::uint64_t, std::function<void(bool)>> listeners;
    std::uint64_t nextId = 0;
    bool backgroundIsAnAd = false;
};

} // namespace sdk
