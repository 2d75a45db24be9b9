/*
 * Turns analytics calls into "appServices" traffic lines on the host. Each method converts its
 * enums or parameters to JSON and passes them on at once, and the class keeps no analytics state
 * of its own.
 */
#include "sdk/AppServicesAnalytics.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

#include <array>

namespace sdk {
namespace {

// Indexed by the numeric value of AppServicesLogLevel, so the order must match the enum.
constexpr std::array<std::string_view, 6> logLevelNames{"Verbose", "Debug", "Info",
                                                        "Warning", "Error", "Assert"};

} // namespace

std::string_view ConsentTypeName(ConsentType type) {
    switch (type) {
    case ConsentType::AdStorage:
        return "AdStorage";
    case ConsentType::AnalyticsStorage:
        return "AnalyticsStorage";
    case ConsentType::AdUserData:
        return "AdUserData";
    // Leaves the switch for the final return, which also gives the function a result for values
    // outside the enum.
    case ConsentType::AdPersonalization:
        break;
    }
    return "AdPersonalization";
}

AppServicesAnalytics::AppServicesAnalytics(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

void AppServicesAnalytics::SetLogLevel(AppServicesLogLevel level) {
    host.Call("appServices", "setLogLevel", {{"level", logLevelNames[static_cast<size_t>(level)]}});
}

void AppServicesAnalytics::LogEvent(std::string_view name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    // An ordered object keeps the parameters in the caller's order; a repeated name overwrites the
    // earlier value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Visiting stores the held type itself, so a number reaches the log as a number, not as
        // text.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    host.Call("appServices", "logEvent", {{"name", name}, {"parameters", values}});
}

void AppServicesAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    host.Call("appServices", "setAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void AppServicesAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [type, status] : consent) {
        values[std::string(ConsentTypeName(type))] = status == ConsentStatus::Granted ? "granted" : "denied";
    }
    host.Call("appServices", "setConsent", {{"consent", values}});
}

} // namespace sdk
