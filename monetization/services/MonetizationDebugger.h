#pragma once
// The hidden "Use Logs" control: an invisible button over the bottom-right 20 % x 25 % of the
// screen that lives 10 seconds. Five presses in that time switch the logs on for good
// (AdConstants::EnableLogs: the "Logs Enabled" toast, "UseLogs" = 1 saved, the engine log on at
// once); further presses do nothing more. The count is not kept.
//
// Made at run time on its own object named "MonetizationDebugger" (the policy splash does so on
// the first launch); it draws through the engine's immediate-mode GUI pass.

#include "engine/Component.h"
#include "engine/ui/ImmediateGui.h"

#include <cstdint>
#include <glm/glm.hpp>

class MonetizationDebugger : public engine::Component {
public:
    static constexpr const char* objectName = "MonetizationDebugger";
    static constexpr float lifeSeconds = 10.0f;
    static constexpr int pressesToEnable = 5;

    int logsCount = 0;
    float width = 0.2f;
    float height = 0.25f;
    engine::ui::GuiRect bottomRight; // GUI coordinates, from the screen size at creation
    glm::vec4 transparent{1.0f, 1.0f, 1.0f, 0.0f};

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnGUI();

    std::uint64_t guiHandler = 0;
};
