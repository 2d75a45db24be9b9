#pragma once
// The secondary ad network's paid-event value: an amount in micro-units of a currency.

#include <cstdint>
#include <string>

namespace sdk {

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

struct AdValue {
    std::int64_t Value = 0;   // micro-units: 500000 is 0.5
    std::string CurrencyCode; // ISO 4217, "EUR"
    AdValuePrecision Precision = AdValuePrecision::Unknown;
};

} // namespace sdk
