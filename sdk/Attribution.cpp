#include "sdk/Attribution.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

namespace sdk {

Attribution::Attribution(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& record) {
    nlohmann::ordered_json fields{
        {"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
    // An unset optional leaves its key out of the record altogether, rather than logging a null or
    // an empty text.
    if (record.adRevenueNetwork) {
        fields["adRevenueNetwork"] = *record.adRevenueNetwork;
    }
    if (record.adRevenueUnit) {
        fields["adRevenueUnit"] = *record.adRevenueUnit;
    }
    host.Call("attribution", "trackAdRevenue", fields);
}

void Attribution::TrackThirdPartySharing(const PartnerSharingSettings& settings) {
    // Made an object explicitly, since a default-constructed JSON value is null.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    if (settings.enabled) {
        fields["enabled"] = *settings.enabled;
    }
    fields["partnerSharingSettings"] = settings.partnerOptions;
    host.Call("attribution", "trackThirdPartySharing", fields);
}

} // namespace sdk
