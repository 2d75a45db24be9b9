#pragma once
// The splash's rating prompts, which survive scene loads: the star popup (FakeRating) on its
// modal canvas, and the store review flow (AppRating) with the store page it falls back to.

namespace engine {
class Engine;
class JsonField;
} // namespace engine

namespace shell {

// From the splash data's "fakeRating" and "appRating" sections.
void AddRatingPrompts(engine::Engine& engine, const engine::JsonField& root);

} // namespace shell
