/*
 * Builds the canvas at the layout's "height" straight above the station's origin, with
 * LookAtCamera on the canvas itself so that everything below it turns along.
 */
#include "game/round/StationCanvas.h"

#include "engine/GameObject.h"
#include "engine/JsonField.h"
#include "engine/ui/Image.h"
#include "game/round/LookAtCamera.h"
#include "game/ui/UiParts.h"

StationCanvas StationCanvas::AddTo(engine::GameObject& station, const engine::JsonField& layout) {
    engine::GameObject& canvas =
        uiparts::AddWorldCanvas(station, "Canvas", layout, {0.0f, layout.Get("height").Float(), 0.0f});
    canvas.AddComponent<LookAtCamera>();
    (void)uiparts::AddImage(canvas, "FillBarBackground", layout.Get("background"));
    engine::ui::Image& bar = uiparts::AddFillBar(canvas, "FillBar", layout.Get("fillBar"));
    // The sprite is optional and falls back to an empty name.
    bar.sprite = layout.Get("fillBar").String("sprite", "");
    bar.raycastTarget = false;
    // These are plain pointers; a caller that keeps them stores them in handles, as SeatStation
    // does.
    return {&canvas, &bar};
}
