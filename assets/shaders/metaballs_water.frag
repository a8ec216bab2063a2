// Takes the last step of the droplets' blur as it reads them, `_blur` texels along the diagonals, then cuts them
// off at one density, which joins them, and lights the result: a deep rim, and a glint on the side that faces the sun.
#include "kawase.glsl"

uniform sampler2D uSource;
uniform vec2 uTexelSize;
uniform float _offset;
uniform float _blur;
in vec2 vUv;
out vec4 outColor;

// The blurred picture between the centres of its texels, filtered as a texture of it would be, which repeats its
// edge beyond it.
vec4 BlurredBetween(vec2 uv) {
    vec2 place = uv / uTexelSize - 0.5;
    vec2 corner = floor(place);
    vec2 share = place - corner;
    vec2 last = 1.0 / uTexelSize - 1.0;
    vec2 low = (clamp(corner, vec2(0.0), last) + 0.5) * uTexelSize;
    vec2 high = (clamp(corner + 1.0, vec2(0.0), last) + 0.5) * uTexelSize;
    vec4 below = mix(KawaseStep(uSource, low, uTexelSize, _blur),
                     KawaseStep(uSource, vec2(high.x, low.y), uTexelSize, _blur), share.x);
    vec4 above = mix(KawaseStep(uSource, vec2(low.x, high.y), uTexelSize, _blur),
                     KawaseStep(uSource, high, uTexelSize, _blur), share.x);
    return mix(below, above, share.y);
}

void main() {
    // At the centre of a texel.
    vec4 here = KawaseStep(uSource, vUv, uTexelSize, _blur);
    float towardsSun = BlurredBetween(vUv + vec2(-3.0, 3.0) * _offset * uTexelSize).a;

    vec3 water = here.rgb / max(here.a, 0.01);
    water = mix(water * vec3(0.6, 0.82, 1.0), mix(water, vec3(1.0), 0.12), smoothstep(0.4, 0.85, here.a));
    water = mix(water, vec3(1.0), 0.55 * smoothstep(0.12, 0.24, here.a - towardsSun));

    float cover = 0.95 * smoothstep(0.26, 0.4, here.a);
    outColor = vec4(water * cover, cover);
}
