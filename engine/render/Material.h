#pragma once
// The look of a renderer as plain data: a tint, a texture by name and how the texture is laid
// on the surface. The renderer draws it; tweens animate the colour and the texture offset.

#include <glm/glm.hpp>
#include <string>

namespace engine {

struct Material {
    glm::vec4 color{1.0f};         // tint multiplied with the texture (alpha: opacity)
    std::string texture;           // texture id; empty: plain colour
    glm::vec2 textureOffset{0.0f}; // shift of the texture coordinates (scrolling textures)
    glm::vec2 textureScale{1.0f};  // repeats of the texture across the surface
    // A styled model (a dress piece drawn from its style table) takes its main and hair
    // colours from `color` instead of its palette: a piece painted at run time.
    bool overridesPalette = false;
};

} // namespace engine
