#pragma once
// The floating canvas above a station: a world canvas turned to the camera, with a fill bar on
// its background, laid out by the station's "canvas" content entry ("height", "background",
// "fillBar" with its "sprite").

namespace engine {
class GameObject;
class JsonField;
namespace ui {
class Image;
}
} // namespace engine

struct StationCanvas {
    engine::GameObject* canvas;
    engine::ui::Image* fillBar;

    // Adds the canvas as a child of `station`; the caller adds its icons to `canvas`.
    static StationCanvas AddTo(engine::GameObject& station, const engine::JsonField& layout);
};
