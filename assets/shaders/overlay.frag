#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = vColor * texture(uTexture, vUv);
#else
    oColor = vColor;
#endif
}
