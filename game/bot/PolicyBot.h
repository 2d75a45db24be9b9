#pragma once
// The headless player at the splash's privacy-policy panel: once the panel has been up for a
// moment of real time it reads it, logs what it shows, optionally presses the policy button
// first, and then presses accept, through the input queue, as the window's pointer does. It
// waits while the no-internet panel covers the screen.
//     bot: policy panel shows "PRIVACY POLICY"; accepting

#include "engine/Component.h"
#include "engine/Handle.h"

class SplashPolicyPanel;

struct PolicyBotOptions {
    float readSeconds = 0.5f;     // real time the bot reads the panel before answering
    bool openPolicyFirst = false; // press the policy button once before accepting
};

class PolicyBot : public engine::Component {
public:
    PolicyBotOptions options;

    [[nodiscard]] int Accepted() const { return accepted; }

protected:
    void Update() override;

private:
    void Answer(SplashPolicyPanel& panel);

    engine::Handle<SplashPolicyPanel> panelSeen;
    double seenAt = 0.0; // real time
    bool answered = false;
    bool policyOpened = false;
    int accepted = 0;
};
