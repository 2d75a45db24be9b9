#pragma once
// The splash's start-up overlay (AppOpenStandby): a canvas of its own with a dimmed backdrop and
// a line of text, drawn above the splash. It lets every press through to what lies below, so it
// never stands in the way of the splash's own controls.

namespace engine {
class Engine;
class JsonField;
} // namespace engine

class AppOpenStandby;

namespace shell {

// "sortingOrder", "backdrop" and "text" (UiParts layouts) from `data`.
AppOpenStandby& AddAppOpenStandby(engine::Engine& engine, const engine::JsonField& data);

} // namespace shell
