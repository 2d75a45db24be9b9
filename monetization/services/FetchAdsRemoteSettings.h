#pragma once
// Fetches the remote ad settings: the app-services SDK's dependency check, then its remote
// configuration under "AdsSettings" (a JSON text), and hands an accepted value to
// AdsManager::RemoteSettings, which stores it. Every step continues on the main thread
// (through the ThreadDispatcher); nothing waits for the chain. Failures are logged on the
// engine's log and leave the settings in force as they were.

#include "engine/Component.h"
#include "sdk/AppServicesApp.h"

#include <string>

class FetchAdsRemoteSettings : public engine::Component {
public:
    static constexpr const char* remoteKey = "AdsSettings";

    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;
    bool hasInitialized = false;

    // Starts the chain and returns at once.
    void Initialize();
    void ParseData(const std::string& data);

private:
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(bool completed);
};
