#pragma once
// The splash's policy gate. On the first launch it shows the policy panel (the template at
// resourcePath) and the hidden logs control; Accept starts the ads layer and the loading,
// then stores the acceptance (saved at once) and hides the panel. On later launches it goes
// straight on at its first frame.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class GameObject;
}

class SplashCallback;

class SplashManager : public engine::Component {
public:
    static constexpr const char* policyPanelPath = "Prefabs/PolicyPanel (Landscape)";

    engine::Handle<SplashCallback> Callback;
    std::string resourcePath = policyPanelPath;
    bool ShowAppopenOnLoad = true; // passed to the ads facade's app-open auto-show switch
    engine::Handle<engine::GameObject> PolicyPanel;

    void Accept();
    void VisitWebsite();
    void OnPolicyAccepted();

protected:
    void Start() override;

private:
    void ShowPolicyPanel();
};
