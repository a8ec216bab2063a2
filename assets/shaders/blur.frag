// One step of a Kawase blur, for added passes, `_offset` texels away along the diagonals.
#include "kawase.glsl"

uniform sampler2D uSource;
uniform vec2 uTexelSize;
uniform float _offset;

in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = KawaseStep(uSource, vUv, uTexelSize, _offset);
}
