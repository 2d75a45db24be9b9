#pragma once
// The policy panel's component: its accept button and the button that opens the policy text.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>

namespace engine::ui {
class Button;
}

class SplashPolicyPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Button> m_AcceptBtn;
    engine::Handle<engine::ui::Button> m_PolicyBtn;

    // Adds the actions to the buttons' click listeners; listeners already there stay.
    void SetListeners(std::function<void()> onAccept, std::function<void()> onVisit);
};
