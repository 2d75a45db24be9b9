/*
 * Builds the start-up overlay from `data`: a canvas with a backdrop that ignores presses and a
 * message, to which the AppOpenStandby component is added last, once both children exist, and
 * returned by reference.
 */
#include "game/shell/AppOpenStandbyBuilder.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiParts.h"
#include "monetization/ads/AppOpenStandby.h"

namespace shell {

AppOpenStandby& AddAppOpenStandby(engine::Engine& engine, const engine::JsonField& data) {
    engine::GameObject& canvas = uiparts::AddCanvas(engine, "AppOpenStandby", data);
    uiparts::AddImage(canvas, "Backdrop", data.Get("backdrop")).raycastTarget = false;
    uiparts::AddText(canvas, "Message", data.Get("text"));
    return canvas.AddComponent<AppOpenStandby>();
}

} // namespace shell
