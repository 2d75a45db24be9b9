#pragma once
// GLSL ES 3.00 sources of the two programs: lit, fogged meshes, and flat UI quads.
//
// Textures are stored with the picture's top row first; both programs sample at (u, 1 - v)
// so v = 0 is the bottom of the picture, as the engine's texture offsets expect.

namespace frontend::shaders {

inline constexpr const char* meshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec2 vUv;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 eye = uView * world;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv * uUvScale + uUvOffset;
    vDistance = length(eye.xyz);
    gl_Position = uProjection * eye;
}
)";

inline constexpr const char* meshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in float vDistance;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUseTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform int uFogMode;   // -1 off, 0 linear, 1 exponential, 2 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams; // start, end, density
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uUseTexture == 1) {
        vec4 texel = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
        if (texel.a < 0.5) discard;
        base *= texel;
    }
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, uLightDirection), 0.0);
        vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
        rgb = base.rgb * (ambient + diffuse * vec3(0.72, 0.7, 0.66));
    }
    if (uFogMode >= 0) {
        float f = 1.0;
        if (uFogMode == 0) {
            f = clamp((uFogParams.y - vDistance) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
        } else if (uFogMode == 1) {
            f = exp(-uFogParams.z * vDistance);
        } else {
            float d = uFogParams.z * vDistance;
            f = exp(-d * d);
        }
        rgb = mix(uFogColor, rgb, f);
    }
    fragColor = vec4(rgb, base.a);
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
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

} // namespace frontend::shaders
