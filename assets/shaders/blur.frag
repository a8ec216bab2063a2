// One step of a Kawase blur, for added passes: four filtered taps, `_offset` texels away along the diagonals.

uniform sampler2D uSource;
uniform vec2 uTexelSize;
uniform float _offset;

in vec2 vUv;
out vec4 oColor;

void main() {
    vec2 reach = uTexelSize * _offset;
    vec2 across = vec2(reach.x, -reach.y);
    oColor = 0.25 * (texture(uSource, vUv + reach) + texture(uSource, vUv - reach) +
                     texture(uSource, vUv + across) + texture(uSource, vUv - across));
}
