#pragma once
// The connectivity watch. Hide(online) is its one decision point: online removes the no-internet
// panel, offline shows it (the template at resourcePath, kept across scene loads) unless ads are
// removed, the remote settings switch the popup off, or one is already up. When it decides:
//   OnSceneChange  at every change of the active scene while the manager is enabled (this
//                  subscription does not wait for Initialize);
//   OnUpdateLoop   at every change seen by a CheckInternetOverTime that Initialize adds;
//   NeverShow      never.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class InternetPanelManager : public engine::Component {
public:
    enum class PopupStatus : std::int32_t { NeverShow = 0, OnUpdateLoop = 1, OnSceneChange = 2 };

    static constexpr const char* internetPanelPath = "Prefabs/InternetPanel";

    PopupStatus Visibility = PopupStatus::OnSceneChange;
    std::string resourcePath = internetPanelPath;
    engine::Handle<engine::GameObject> Panel; // the panel while it is shown

    // Called once by the ads facade when it starts the ads layer.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return initialized; }

    void Hide(bool internetStatus);
    void ActiveSceneChanged(engine::Scene& previous, engine::Scene& next);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPanel();

    bool initialized = false;
    std::uint64_t sceneSubscription = 0;
};
