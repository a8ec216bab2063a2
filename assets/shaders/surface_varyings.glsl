// Software GL pays for every component of these in every triangle, so each variant carries only what it reads.
#if !defined(BLENDED) && !defined(CUTOUT)
// Nothing shows through, so alpha is free to carry the fog.
#define FOG_IN_ALPHA
#endif

// The colour in full sun; its alpha, or else vSunFog.w, is the share of fog before clamping.
VARYING vec4 vColor;
#if defined(SHADOWED) || !defined(FOG_IN_ALPHA)
// What a shadow takes away from the colour, and the share of fog where alpha is taken.
VARYING vec4 vSunFog;
#endif
#ifdef GLOSSY
// The scaled offset of the normal from the one that mirrors the sun, and the highlight's strength.
VARYING vec4 vGloss;
#endif
#ifdef SHADOWED
// The place in the shadow map, and how far shadows have faded in before clamping.
VARYING vec4 vShadow;
#endif
#if defined(TEXTURED) || defined(RELIEF)
// For the texture and for the normal map.
VARYING vec4 vUv;
#endif
#ifdef TEXTURED
// Emission and rim, which the texture does not tint.
VARYING vec3 vGlow;
#endif
