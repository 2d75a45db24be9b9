#pragma once
// A scene marker for the saved-data object; it has no behaviour and nothing depends on it.

#include "engine/Component.h"

namespace DataManagementX {

class DataVisualizer : public engine::Component {};

} // namespace DataManagementX
