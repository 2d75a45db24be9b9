#pragma once
// What each quality level draws. Low: coarse round shapes, no shadows. Medium: smoother
// shapes, shadows under characters and props. High: smooth shapes, shadows under everything
// that casts one.

namespace frontend {

enum class ShadowDetail { None, Small, All };

struct RenderDetail {
    int segments = 24; // steps around round shapes
    ShadowDetail shadows = ShadowDetail::All;

    // For the engine's quality level (0 Low, 1 Medium, 2 High; others clamp).
    [[nodiscard]] static RenderDetail ForQuality(int level);
    [[nodiscard]] bool operator==(const RenderDetail&) const = default;
};

} // namespace frontend
