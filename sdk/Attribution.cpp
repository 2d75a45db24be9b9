#include "sdk/Attribution.h"

#include "engine/Engine.h"
#include "sdk/StandInHost.h"

namespace sdk {

Attribution::Attribution(engine::Engine& engine)
    : engine::EngineModule(engine), host(engine.Module<StandInHost>()) {}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& record) {
    nlohmann::ordered_json fields{
        {"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
    if (record.adRevenueNetwork) {
        fields["adRevenueNetwork"] = *record.adRevenueNetwork;
    }
    if (record.adRevenueUnit) {
        fields["adRevenueUnit"] = *record.adRevenueUnit;
    }
    host.Call("attribution", "trackAdRevenue", fields);
}

} // namespace sdk
