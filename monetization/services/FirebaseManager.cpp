/*
 * Brings up analytics in two independent parts: a dependency check that enables collection and
 * raises hasInitialized, and a consent update built from the stored preference. Other code reads
 * the flag to learn whether the service is ready.
 */
#include "monetization/services/FirebaseManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/AppServicesAnalytics.h"
#include "sdk/AppServicesApp.h"

namespace {

// The consent answer stored by the consent flow; a device that never completed one counts as
// personalised.
bool IsPersonalized(engine::Engine& engine) {
    // Only a stored 1 counts as personalised; 0 or another number means denied.
    return engine.Prefs().GetInt("UMP_isPersonalized", 1) == 1;
}

} // namespace

void FirebaseManager::Initialize() {
    hasInitialized.store(false, std::memory_order_release);
    InitFirebase();
}

void FirebaseManager::InitFirebase() {
    engine::Engine& engine = engine::Engine::Current();
    auto& analytics = engine.Module<sdk::AppServicesAnalytics>();
    analytics.SetLogLevel(sdk::AppServicesLogLevel::Error);
    engine.Module<sdk::AppServicesApp>().CheckAndFixDependenciesAsync(
        [&analytics](sdk::DependencyStatus status) {
            if (status != sdk::DependencyStatus::Available) {
                // Leaves hasInitialized false, as Initialize set it.
                return;
            }
            engine::Log::Info("Enabling firebase Analytics");
            analytics.SetAnalyticsCollectionEnabled(true);
            // Set after collection is enabled; the release order lets a thread that reads true
            // with acquire also see the work done before it.
            hasInitialized.store(true, std::memory_order_release);
        });
}

void FirebaseManager::UpdateConsentStatus() {
    engine::Engine& engine = engine::Engine::Current();
    const auto status = IsPersonalized(engine) ? sdk::ConsentStatus::Granted : sdk::ConsentStatus::Denied;
    engine.Module<sdk::AppServicesAnalytics>().SetConsent({
        {sdk::ConsentType::AdStorage, status},
        {sdk::ConsentType::AnalyticsStorage, status},
        {sdk::ConsentType::AdUserData, status},
        {sdk::ConsentType::AdPersonalization, status},
    });
}
