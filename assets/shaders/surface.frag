#include "frame.glsl"
#include "surface_varyings.glsl"

uniform sampler2D uTexture;
uniform sampler2D uNormalMap;
uniform highp sampler2DShadow uShadowMap;

out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef FOG_IN_ALPHA
    float fog = clamp(vColor.a, 0.0, 1.0);
#else
    float fog = clamp(vSunFog.w, 0.0, 1.0);
#endif
    float sunlight = 1.0;

#ifdef SHADOWED
    // Shadows fade with distance, and towards the rim of the map, whose last texels would smear outwards.
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    float strength = min(vShadow.w, (0.5 - max(fromMiddle.x, fromMiddle.y)) * 25.0);
    // Most of the picture lies beyond them, and is spared the taps.
    if (strength > 0.0) {
        // Three filtered taps around the point are the fewest that hide the map's texels.
        float open = (texture(uShadowMap, vShadow.xyz + vec3(0.97, 0.26, 0.0) * uShadow.w) +
                      texture(uShadowMap, vShadow.xyz + vec3(-0.71, 0.71, 0.0) * uShadow.w) +
                      texture(uShadowMap, vShadow.xyz + vec3(-0.26, -0.97, 0.0) * uShadow.w)) / 3.0;
        float shade = (1.0 - open) * min(strength, 1.0);
        color.rgb -= vSunFog.rgb * shade;
        sunlight -= shade;
    }
#endif

#ifdef TEXTURED
    color *= texture(uTexture, vUv.xy);
    color.rgb += vGlow;
#endif

#ifdef CUTOUT
    if (color.a <= 0.5) discard;
#endif
#ifndef BLENDED
    color.a = 1.0;
#endif

#ifdef RELIEF
    vec2 slope = texture(uNormalMap, vUv.zw).xy * 2.0 - 1.0;
    color.rgb *= 1.0 + dot(slope, uToSun.xz) * 0.8;
#endif
#ifdef GLOSSY
    vec3 offset = vGloss.xyz;
#ifdef RELIEF
    offset.xz += slope * 3.0;
#endif
    float spot = max(1.0 - dot(offset, offset), 0.0);
    float highlight = spot * spot * vGloss.w * sunlight;
    color.rgb += (1.0 - color.rgb) * highlight;
#ifdef BLENDED
    // Glass shines even where it is nearly clear.
    color.a = min(color.a * (1.0 + 3.0 * highlight), 1.0);
#endif
#endif

#ifdef ADDITIVE
    color.a *= 1.0 - fog;
#else
    color.rgb = mix(color.rgb, uHorizonColor.rgb, fog);
#endif
    oColor = color;
}
