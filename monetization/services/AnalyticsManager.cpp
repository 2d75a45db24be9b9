#include "monetization/services/AnalyticsManager.h"

#include "engine/Engine.h"
#include "sdk/SecondAnalytics.h"

#include <cstdio>

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
    if (IsNullOrEmpty(data)) {
        return;
    }
    engine::Engine::Current().Module<sdk::SecondAnalytics>().ReportEvent(AnalyticsTypeName(type),
                                                                         GetJsonFromParams(data));
}

std::string AnalyticsManager::GetJsonFromParams(const std::vector<std::string>& data) {
    std::string json;
    if (data.empty()) {
        return json;
    }
    for (size_t i = 0; i + 1 < data.size(); ++i) {
        json += '{';
        AppendQuoted(json, data[i]);
        json += ':';
    }
    AppendQuoted(json, data.back());
    json.append(data.size() - 1, '}');
    return json;
}
