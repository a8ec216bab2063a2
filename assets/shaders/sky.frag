#include "frame.glsl"

// The height of the line of sight, one unit ahead, as a function of (u, v, 1).
uniform vec3 uElevation;

in vec2 vUv;
out vec4 oColor;

// The camera looks down, so the whole gradient has to fit in the low strip of sky that it sees.
const float kFullSkyElevation = 0.3;

void main() {
    float haze = 1.0 - clamp(dot(uElevation, vec3(vUv, 1.0)) / kFullSkyElevation, 0.0, 1.0);
    oColor = vec4(mix(uSkyColor.rgb, uHorizonColor.rgb, haze * haze), 1.0);
}
