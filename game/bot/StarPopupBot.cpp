/*
 * Answers the star popup in three steps kept in `step`: Waiting until it shows, Reading until a
 * star is tapped, StarTapped until submit is pressed. Update moves at most one step per frame, and
 * a popup that disappears sends it back to Waiting from anywhere. The times are real seconds,
 * because game time stands still while the popup is up.
 */
#include "game/bot/StarPopupBot.h"

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "monetization/services/FakeRating.h"

#include <string>

namespace {

constexpr std::int32_t maxStars = 5;
// Keeps the bot's draws apart from the engine's and the podium rating's.
constexpr std::uint64_t popupStream = 0x504F505550ULL;

// Buttons that can't be pressed yet are treated as absent; the caller stays in its step and looks
// again on the next frame.
engine::ui::Button* NamedButton(const FakeRating& rating, const std::string& name) {
    const engine::GameObject* popup = rating.Popup.Get();
    if (!popup) {
        return nullptr;
    }
    for (engine::ui::Button* button : popup->GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().name == name && button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

void StarPopupBot::Awake() {
    draws.Seed(GetEngine().Options().seed ^ popupStream);
}

void StarPopupBot::Update() {
    FakeRating* rating = FakeRating::instance.Get();
    if (!rating || !rating->IsShown()) {
        step = Step::Waiting;
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    switch (step) {
    case Step::Waiting:
        step = Step::Reading;
        seenAt = now;
        engine::Log::Report("bot: the star popup is up at " + engine::Log::Seconds(engine::Time::time()) +
                            " of game time");
        break;
    case Step::Reading:
        if (now - seenAt < readSeconds) {
            break;
        }
        // The upper bound is exclusive: Range(1, 6) gives 1 to 5. A value set in `stars` is used
        // as it is and takes no draw.
        tapped = stars > 0 ? stars : draws.Range(1, maxStars + 1);
        if (engine::ui::Button* star = NamedButton(*rating, "StarButton_" + std::to_string(tapped))) {
            engine::Log::Report("bot: tapping " + std::to_string(tapped) + " stars on the star popup");
            engine::ui::QueueClick(GetEngine(), *star);
            step = Step::StarTapped;
            tappedAt = -1.0;
        }
        break;
    case Step::StarTapped:
        if (rating->StarsCount != tapped) {
            break; // the tap lands at the next frame's input point
        }
        // The look starts when the popup shows the tapped count, not when the click was queued.
        // Seen at 12.0, the stars are submitted from 12.4 on with the default wait.
        if (tappedAt < 0.0) {
            tappedAt = now;
        }
        if (now - tappedAt < submitSeconds) {
            break;
        }
        if (engine::ui::Button* submit = NamedButton(*rating, "SubmitButton")) {
            engine::Log::Report("bot: submitting the star popup");
            engine::ui::QueueClick(GetEngine(), *submit);
            ++answered;
            step = Step::Waiting;
        }
        break;
    }
}
