#pragma once
// Starts the app-services SDK's analytics and hands it the user's consent. Revenue records for
// that service are sent only while hasInitialized is true.
//
// The dependency check answers on a worker thread (the stand-in thread); its continuation only
// logs, enables collection and sets the atomic flag, so it touches no game state.

#include <atomic>

class FirebaseManager {
public:
    FirebaseManager() = delete;

    // The app-services analytics is usable. Written by the dependency-check continuation on a
    // worker thread, read on the main thread.
    static inline std::atomic<bool> hasInitialized{false};

    // Clears hasInitialized, then InitFirebase. Called once by the ads start-up.
    static void Initialize();
    // Log level errors only, then the dependency check; "Available" enables analytics.
    static void InitFirebase();
    // The four consent types granted when ads may be personalised, else denied.
    static void UpdateConsentStatus();
};
