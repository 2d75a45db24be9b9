#pragma once
// GLSL ES 3.00 sources of the two programs: lit, fogged meshes, and flat UI quads.
//
// Textures are stored with the picture's top row first; both programs sample at (u, 1 - v)
// so v = 0 is the bottom of the picture, as the engine's texture offsets expect.

namespace frontend::shaders {

// Lighting and fog are worked out per vertex: the meshes are simple shapes, and a software
// rasterizer spends its time per pixel. The fragment stage comes in two variants, chosen by a
// define: plain colour, or CUTOUT (textured, texels under half opacity cut away).
//
// With INSTANCED the model matrix, colour and normal matrix come per instance from vertex
// attributes, so one draw call shows every copy of a mesh. A mat4 attribute fills four
// locations and a mat3 three, hence 3..6, 7 and 8..10.
inline constexpr const char* meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef INSTANCED
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in mat3 iNormalMatrix;
#define MODEL iModel
#define NORMAL_MATRIX iNormalMatrix
#define COLOR iColor
#else
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uColor;
#define MODEL uModel
#define NORMAL_MATRIX mat3(uNormalMatrix)
#define COLOR uColor
#endif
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
uniform vec3 uFogColor;
// The fragment's colour is the fog's share plus the texel times the lit, fogged base colour;
// without a texture the vertex stage adds them, and the fragment stage only copies its colour.
#ifdef CUTOUT
out vec2 vUv;
out vec3 vAdd;
out vec4 vScale;
#else
out vec4 vColor;
#endif
void main() {
    vec4 world = MODEL * vec4(aPosition, 1.0);
    vec4 eye = uView * world;
    vec3 light = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(NORMAL_MATRIX * aNormal);
        float diffuse = max(dot(n, uLightDirection), 0.0);
        vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
        light = ambient + diffuse * vec3(0.72, 0.7, 0.66);
    }
    float distance = length(eye.xyz);
    float clear = 1.0; // 1: no fog, 0: all fog
    if (uFogMode == 0) {
        clear = clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
    } else if (uFogMode == 1) {
        clear = exp(-uFogParams.z * distance);
    } else if (uFogMode == 2) {
        float d = uFogParams.z * distance;
        clear = exp(-d * d);
    }
    vec4 color = COLOR;
#ifdef CUTOUT
    vUv = aUv * uUvScale + uUvOffset;
    vAdd = uFogColor * (1.0 - clear);
    vScale = vec4(color.rgb * light * clear, color.a);
#else
    vColor = vec4(uFogColor * (1.0 - clear) + color.rgb * light * clear, color.a);
#endif
    gl_Position = uProjection * eye;
}
)";

inline constexpr const char* meshFragment = R"(
precision mediump float;
#ifdef CUTOUT
in vec2 vUv;
in vec3 vAdd;
in vec4 vScale;
uniform sampler2D uTexture;
#else
in vec4 vColor;
#endif
out vec4 fragColor;
void main() {
#ifdef CUTOUT
    vec4 texel = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    if (texel.a < 0.5) discard;
    fragColor = vec4(vAdd + texel.rgb * vScale.rgb, texel.a * vScale.a);
#else
    fragColor = vColor;
#endif
}
)";

// UI quads come in two variants, chosen by a define: plain colour, or TEXTURED (colour times
// texel). With no branch and the texture read at the interpolated coordinate as it is, the
// software rasterizer can fill them on its fast path for simple 2D drawing.
inline constexpr const char* uiVertex = R"(
layout(location = 0) in vec4 aPosition; // placed in clip space already
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
    gl_Position = aPosition;
}
)";

inline constexpr const char* uiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = vColor * texture(uTexture, vUv);
#else
    fragColor = vColor;
#endif
}
)";

} // namespace frontend::shaders
