/*
 * Builds two rating objects from the splash's JSON data. The first is a star popup whose canvas is
 * a child of its FakeRating component's object, filled with a backdrop, texts, a row of star
 * buttons and a submit button, then hidden. The second is a plain object whose AppRating component
 * just receives its store settings. The star row is added before the submit button and the wiring
 * check, because the check walks the finished star list.
 */
#include "game/shell/RatingPromptsBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/LiveCalls.h"
#include "engine/WiringCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiParts.h"
#include "monetization/services/AppRating.h"
#include "monetization/services/FakeRating.h"

#include <string>

namespace shell {
namespace {

// Adds one button per rating, numbered from 1, each with its own star picture on top. That number
// is passed to Rate and doubles as the button's digit key, so a pointer and a key press give the
// same rating.
void AddStars(engine::GameObject& popup, const engine::JsonField& data, FakeRating& rating) {
    const int count = data.Get("starCount").Int();
    const float spacing = data.Get("starSpacing").Float();
    const float height = data.Get("starHeight").Float();
    // Centres the row on x = 0: five stars spaced 100 apart start at -100 * 4 * 0.5 = -200 and end
    // at 200.
    const float firstX = -spacing * static_cast<float>(count - 1) * 0.5f;
    for (int index = 0; index < count; ++index) {
        const int number = index + 1;
        engine::ui::Button& button =
            uiparts::AddButton(popup, "StarButton_" + std::to_string(number), data.Get("starButton"),
                               engine::WhileAlive(rating, [number](FakeRating& live) { live.Rate(number); }));
        button.digitKey = number;
        button.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {
            firstX + spacing * static_cast<float>(index), height};
        engine::ui::Image& star = uiparts::AddPicture(button.gameObject(), "Star", data.Get("star"));
        star.gameObject().GetComponent<engine::ui::RectTransform>()->Stretch();
        // The picture is stretched over its whole button, so it must not take the touches meant
        // for that button.
        star.raycastTarget = false;
        star.gameObject().SetActive(false);
        // Stars are appended in rating order, so index 0 holds the picture for rating 1.
        rating.stars.emplace_back(&star.gameObject());
    }
}

// The component sits on its own object and the popup is a canvas under it, so that hiding the
// popup leaves the component running and a hidden popup is no longer modal.
void AddFakeRating(engine::Engine& engine, const engine::JsonField& data) {
    engine::GameObject& object = engine.CreateGameObject("FakeRating");
    auto& rating = object.AddComponent<FakeRating>();
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "FakeRatingPopup", data, &object);
    canvas.GetComponent<engine::ui::Canvas>()->modal = true;
    engine::GameObject& backdrop = uiparts::AddImage(canvas, "Backdrop", data.Get("backdrop")).gameObject();
    engine::GameObject& popup = uiparts::AddPicture(backdrop, "Popup", data.Get("popup")).gameObject();
    uiparts::AddText(popup, "Title", data.Get("title"));
    uiparts::AddText(popup, "Message", data.Get("message"));
    AddStars(popup, data, rating);
    // Its listener is attached by the component's first frame.
    engine::ui::Button& submit = uiparts::AddButton(popup, "SubmitButton", data.Get("submit"), {});
    rating.Submit = &submit;
    // Hidden only after everything under it is built; the rating component stays active on the
    // parent object.
    canvas.SetActive(false);
    rating.Popup = &canvas;
    engine::WiringCheck check("FakeRating", "RatingPromptsBuilder");
    check.Field("Popup", rating.Popup).Field("Submit", rating.Submit);
    for (const auto& star : rating.stars) {
        check.Field("stars", star);
    }
}

void AddAppRating(engine::Engine& engine, const engine::JsonField& data) {
    auto& rating = engine.CreateGameObject("AppRating").AddComponent<AppRating>();
    rating.applicationIdentifier = data.String("applicationIdentifier", "");
    // Without a "storePage" entry the component keeps the address it was created with.
    rating.storePageAddress = data.String("storePage", rating.storePageAddress);
}

} // namespace

void AddRatingPrompts(engine::Engine& engine, const engine::JsonField& root) {
    AddFakeRating(engine, root.Get("fakeRating"));
    AddAppRating(engine, root.Get("appRating"));
}

} // namespace shell
