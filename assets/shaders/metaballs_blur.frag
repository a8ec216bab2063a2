// One step of a Kawase blur: four taps on the diagonals, each between texels.
uniform sampler2D uSource;
uniform vec2 uTexelSize;
uniform float _offset;
in vec2 vUv;
out vec4 outColor;

void main() {
    vec2 reach = uTexelSize * _offset;
    outColor = 0.25 * (texture(uSource, vUv + reach) + texture(uSource, vUv - reach) +
                       texture(uSource, vUv + vec2(reach.x, -reach.y)) + texture(uSource, vUv + vec2(-reach.x, reach.y)));
}
