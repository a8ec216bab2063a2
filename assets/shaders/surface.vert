// Every surface of the world. Light is summed in linear terms and then encoded, which lets it multiply sRGB colours
// and texels as they are. All that looks the same per vertex is done here, because software GL pays by the pixel.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 iWorld;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmissionGloss;

#include "frame.glsl"
#include "surface_varyings.glsl"

uniform vec4 uUvTransform;
uniform vec2 uReliefScale;
uniform float uFogged;
uniform float uHandedness;

const vec3 kEncode = vec3(1.0 / 2.2);
// A surface that faces the sun this much gets all of it, which keeps the tops of things evenly bright.
const float kFullSun = 0.8;
const float kShadowStrength = 0.75;
// How far a normal may be from the mirror direction and still shine is the inverse of these.
const float kMatteTightness = 1.8;
const float kWetTightness = 4.2;

void main() {
    vec3 world = vec4(aPosition, 1.0) * iWorld;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec4 albedo = aColor * iColor;
    vec3 glow = iEmissionGloss.rgb;
    vec3 color = albedo.rgb;
    float fog = (gl_Position.w * uFog.x + uFog.y) * uFogged;

#ifdef LIT
    // The cofactors keep normals upright under any scale.
    vec3 x = iWorld[0].xyz, y = iWorld[1].xyz, z = iWorld[2].xyz;
    vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
    normal *= uHandedness * inversesqrt(max(dot(normal, normal), 1e-30));
    float facing = dot(normal, normalize(uEye.xyz - world));
#ifdef DOUBLE_SIDED
    normal *= facing < 0.0 ? -1.0 : 1.0;
#endif

    float slant = 1.0 - clamp(dot(normal, uToSun.xyz) / kFullSun, 0.0, 1.0);
    float sun = 1.0 - slant * slant;
    vec3 ambient = mix(uGroundAmbient.rgb, uSkyAmbient.rgb, normal.y * 0.5 + 0.5);
    color *= pow(ambient + uSunColor.rgb * sun, kEncode);

    // Floors get no rim: they are always seen at a grazing angle, and it would wash them out.
    float gloss = iEmissionGloss.a;
    float edge = 1.0 - abs(facing);
    float rim = edge * edge * edge * (1.0 - normal.y * normal.y) * (0.18 + 0.4 * gloss);
    glow += rim * mix(albedo.rgb, uHorizonColor.rgb, 0.5);
#ifdef GLOSSY
    vGloss = vec4((normal - uHalfway.xyz) * mix(kMatteTightness, kWetTightness, gloss), gloss * (0.2 + 0.65 * gloss));
#endif

#ifdef SHADOWED
    vSunFog.rgb = (color - albedo.rgb * pow(ambient, kEncode)) * kShadowStrength;
    // Where the sun grazes a shape, its far side is near enough to speckle it.
    vec3 lifted = world + normal * (uShadow.z * (0.1 + slant));
    vShadow = vec4((uShadowMatrix * vec4(lifted, 1.0)).xyz, gl_Position.w * uShadow.x + uShadow.y);
#endif
#endif

#if defined(TEXTURED) || defined(RELIEF)
    vUv = vec4(aUv * uUvTransform.xy + uUvTransform.zw, aUv * uReliefScale);
#endif
#ifdef TEXTURED
    vGlow = glow;
#else
    color += glow;
#endif
#ifdef FOG_IN_ALPHA
    vColor = vec4(color, fog);
#else
    vColor = vec4(color, albedo.a);
    vSunFog.w = fog;
#endif
}
