#pragma once
// GLSL ES 3.00 sources of the two programs: lit, fogged meshes, and flat UI quads.
//
// Textures are stored with the picture's top row first; both programs sample at (u, 1 - v)
// so v = 0 is the bottom of the picture, as the engine's texture offsets expect.

namespace frontend::shaders {

// Lighting and fog are worked out per vertex: the meshes are simple shapes, and a software
// rasterizer spends its time per pixel. The fragment stage comes in two variants, chosen by a
// define: plain colour, or CUTOUT (textured, texels under half opacity cut away).
inline constexpr const char* meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform int uFogMode;    // -1 off, 0 linear, 1 exponential, 2 exponential squared
uniform vec3 uFogParams; // start, end, density
out vec2 vUv;
out vec3 vLight;
out float vFog; // 1: no fog, 0: all fog
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 eye = uView * world;
    vUv = aUv * uUvScale + uUvOffset;
    vLight = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(mat3(uNormalMatrix) * aNormal);
        float diffuse = max(dot(n, uLightDirection), 0.0);
        vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
        vLight = ambient + diffuse * vec3(0.72, 0.7, 0.66);
    }
    float distance = length(eye.xyz);
    vFog = 1.0;
    if (uFogMode == 0) {
        vFog = clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
    } else if (uFogMode == 1) {
        vFog = exp(-uFogParams.z * distance);
    } else if (uFogMode == 2) {
        float d = uFogParams.z * distance;
        vFog = exp(-d * d);
    }
    gl_Position = uProjection * eye;
}
)";

inline constexpr const char* meshFragment = R"(
precision mediump float;
in vec2 vUv;
in vec3 vLight;
in float vFog;
uniform vec4 uColor;
uniform vec3 uFogColor;
#ifdef CUTOUT
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
    vec4 base = uColor;
#ifdef CUTOUT
    vec4 texel = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    if (texel.a < 0.5) discard;
    base *= texel;
#endif
    fragColor = vec4(mix(uFogColor, base.rgb * vLight, vFog), base.a);
}
)";

inline constexpr const char* uiVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uTransform;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* uiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUseTexture;
out vec4 fragColor;
void main() {
    vec4 color = uColor;
    if (uUseTexture == 1) {
        color *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    }
    fragColor = color;
}
)";

} // namespace frontend::shaders
