#pragma once
// The pause panel of a round: resume, the music and sound toggles, and home. While it shows it
// holds the engine's application pause and the audio pause as the holder "pause panel", so no
// game frame runs and nothing plays; both are released before home starts the scene change
// (the loading bar advances with game frames).
//
// The back key reaches it through OnBackKey: it resumes a shown panel, else presses the
// topmost back button, else opens the panel where a round may pause (the wheel or play, with
// no popup holding the time scale and nothing else holding the application pause).

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>

namespace engine {
class GameObject;
class JsonField;
} // namespace engine

class PausePanel : public engine::Component {
public:
    static constexpr const char* holder = "pause panel";

    // The panel of the current gameplay scene; empty elsewhere.
    static inline engine::Handle<PausePanel> instance;

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> musicOnButton, musicOffButton;
    engine::Handle<engine::GameObject> sfxOnButton, sfxOffButton;

    // Builds the panel's canvas (hidden) from its layout and returns the component.
    static PausePanel& Build(engine::Engine& engine, const engine::JsonField& data);
    // The back key's rule; `pressTopmostBack` presses the topmost back or close button and
    // returns whether there was one.
    static void OnBackKey(const std::function<bool()>& pressTopmostBack);

    // Whether the round may pause now.
    [[nodiscard]] bool CanOpen() const;
    // Opens the panel if the round may pause; returns whether it opened.
    bool Open();
    void Resume();
    void Home();
    void SetMusic(bool on);
    void SetSound(bool on);
    [[nodiscard]] bool IsShown() const { return shown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Release();
    void ShowToggles();

    bool shown = false;
};
