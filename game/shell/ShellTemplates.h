#pragma once
// The templates the app loads by resource path at run time: the privacy-policy panel of the
// splash ("Prefabs/PolicyPanel (Landscape)") and the no-internet panel ("Prefabs/InternetPanel").
// Each is a screen canvas of its own. Their look: content/shell/panels.json.

#include <string>

namespace engine {
class Engine;
}

namespace shelltemplates {

inline constexpr const char* contentFile = "shell/panels.json";
// Button names, for the bot and the tests.
inline constexpr const char* acceptButtonName = "AcceptButton";
inline constexpr const char* policyButtonName = "PolicyButton";
inline constexpr const char* retryButtonName = "RetryButton";

// Reads the panels' content and registers both templates with the engine.
void Register(engine::Engine& engine);

} // namespace shelltemplates
