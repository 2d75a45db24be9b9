#pragma once
// The parts every seat station is built of, from its content entry: the trigger, the seat and
// exit points, the chair and the floating fill bar; and the popup frame (backdrop, window,
// title, back button) the seat popups share.

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class JsonField;
} // namespace engine
class SeatStation;

namespace seatparts {

// Places `station` (the object of `seat`) at `floor` (x, z) and gives it the entry's trigger,
// points, chair and fill bar.
void FitStation(engine::GameObject& station, SeatStation& seat, const engine::JsonField& data,
                glm::vec2 floor);

// A hidden popup below `hud`: a full-screen backdrop called `name` with the window and its
// title. Returns the window, to which the caller adds its buttons.
engine::GameObject& AddPopupWindow(engine::GameObject& hud, const char* name, const engine::JsonField& layout,
                                   const engine::JsonField& title);

} // namespace seatparts
