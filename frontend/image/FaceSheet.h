#pragma once
// Where face k sits on the face sheet texture ("faces"): a grid of 4 x 4 cells, face k in
// column k % 4 and row k / 4 counted from the bottom, as a material's textureOffset and
// textureScale select it.

#include <glm/glm.hpp>

namespace frontend {

struct FaceSheet {
    static constexpr int columns = 4;
    static constexpr int rows = 4;
    static constexpr int faceCount = columns * rows;
    static constexpr const char* textureId = "faces";

    [[nodiscard]] static glm::vec2 Scale() { return {1.0f / columns, 1.0f / rows}; }
    [[nodiscard]] static glm::vec2 Offset(int face) {
        const int k = ((face % faceCount) + faceCount) % faceCount;
        return {static_cast<float>(k % columns) / columns, static_cast<float>(k / columns) / rows};
    }
};

} // namespace frontend
