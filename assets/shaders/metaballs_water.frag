// Cuts blurred droplets off at one density, which joins them, and lights the result: a deep rim, and a glint
// on the side that faces the sun.
uniform sampler2D uSource;
uniform vec2 uTexelSize;
uniform float _offset;
in vec2 vUv;
out vec4 outColor;

void main() {
    vec4 here = texture(uSource, vUv);
    float towardsSun = texture(uSource, vUv + vec2(-3.0, 3.0) * _offset * uTexelSize).a;

    vec3 water = here.rgb / max(here.a, 0.01);
    water = mix(water * vec3(0.6, 0.82, 1.0), mix(water, vec3(1.0), 0.12), smoothstep(0.4, 0.85, here.a));
    water = mix(water, vec3(1.0), 0.55 * smoothstep(0.12, 0.24, here.a - towardsSun));

    float cover = 0.95 * smoothstep(0.26, 0.4, here.a);
    outColor = vec4(water * cover, cover);
}
