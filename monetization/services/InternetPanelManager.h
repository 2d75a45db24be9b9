#pragma once
// The connectivity watch, in its minimal form: it starts with the ads layer and holds the
// watch's settings. The no-internet panel itself comes with the connectivity flow; until then a
// lost connection shows nothing, and the rewarded calls still tell the player with a toast.

#include "engine/Component.h"

class InternetPanelManager : public engine::Component {
public:
    // Called once by the ads facade when it starts the ads layer.
    void Initialize() { initialized = true; }
    [[nodiscard]] bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
};
