#include "sdk/AppServicesApp.h"
#include "sdk/BVMonetization.h"
#include "sdk/Connectivity.h"
#include "sdk/ConsentSdk.h"
#include "sdk/MediationSdk.h"
#include "sdk/ReviewManager.h"
#include "sdk/SecondarySdk.h"
#include "sdk/StandInConfig.h"
#include "sdk/SystemLanguage.h"

namespace sdk {

// A stand-in with configurable behaviour adds its section here, once.
std::vector<ConfigKey> StandInSections() {
    // MediationSdk and SecondarySdk both get their section from AdNetworkSdk::ConfigSection,
    // differing only in the name and flag they pass.
    return {
        Connectivity::ConfigSection(),   MediationSdk::ConfigSection(),   SecondarySdk::ConfigSection(),
        ConsentSdk::ConfigSection(),     AppServicesApp::ConfigSection(), BVMonetization::ConfigSection(),
        ReviewManager::ConfigSection(),
        SystemLanguage::ConfigSection(),
    };
}

} // namespace sdk
