#pragma once
// The privacy-options entry of a settings screen: its button shows only while the consent SDK
// says the privacy options are required, and pressing it opens them (LoadingPanel shows until the
// form has closed). After a change the stored consent switches are pushed to the other SDKs.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

class ConsentPreferences : public engine::Component {
public:
    engine::Handle<engine::GameObject> LoadingPanel;
    engine::Handle<engine::GameObject> SettingsBtn;

    void SetActiveBtn();
    // The settings button's handler.
    void OpenSettings();

protected:
    void Start() override;

private:
    void OnPrivacyOptionsClosed(const std::optional<std::string>& error);
};
