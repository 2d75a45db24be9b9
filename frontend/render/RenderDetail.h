#pragma once
// What each quality level draws. Low: coarse round shapes, no shadows. Medium: smoother
// shapes, a round blob shadow under each character. High: smooth shapes, the shadows of the
// characters' parts and of props (small things) cast by the sun; big ones (walls, floors) cast
// none, as their shadows would cover much of the screen for little.

namespace frontend {

enum class ShadowDetail { None, Blobs, Small };

struct RenderDetail {
    int segments = 24; // steps around round shapes
    ShadowDetail shadows = ShadowDetail::Small;

    // For the engine's quality level (0 Low, 1 Medium, 2 High; others clamp).
    [[nodiscard]] static RenderDetail ForQuality(int level);
    [[nodiscard]] bool operator==(const RenderDetail&) const = default;
};

} // namespace frontend
