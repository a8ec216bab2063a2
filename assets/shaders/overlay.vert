layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform vec2 uCanvasSize;

// A plain run has no use for the uv, and software GL would interpolate it over every pixel.
#ifdef TEXTURED
out vec2 vUv;
#endif
out vec4 vColor;

void main() {
#ifdef TEXTURED
    vUv = aUv;
#endif
    vColor = aColor;
    gl_Position = vec4(aPosition.xy / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
