layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in mat3x4 iWorld;

#include "frame.glsl"

#ifdef CUTOUT
uniform vec4 uUvTransform;
out vec2 vUv;
#endif

void main() {
    vec3 world = vec4(aPosition, 1.0) * iWorld;
    gl_Position = vec4((uShadowMatrix * vec4(world, 1.0)).xyz * 2.0 - 1.0, 1.0);
#ifdef CUTOUT
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}
