#pragma once
// Stand-in for the app-services SDK's analytics.
//
// Contract
//   Implemented (each an "appServices" traffic line with every argument):
//     SetLogLevel(level)                       "setLogLevel" {level}
//     LogEvent(name, parameters)               "logEvent" {name, parameters: {key: value, ...}}
//                                              in the given order; numbers stay numbers
//     SetAnalyticsCollectionEnabled(enabled)   "setAnalyticsCollectionEnabled" {enabled}
//     SetConsent(consent)                      "setConsent" {consent: {type: "granted"|"denied"}}
//   Not implemented: user properties, sessions, upload.

#include "engine/EngineModule.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

class StandInHost;

enum class AppServicesLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, long long> value;
};

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

[[nodiscard]] std::string_view ConsentTypeName(ConsentType type);

class AppServicesAnalytics : public engine::EngineModule {
public:
    explicit AppServicesAnalytics(engine::Engine& engine);

    void SetLogLevel(AppServicesLogLevel level);
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent);

private:
    StandInHost& host;
};

} // namespace sdk
