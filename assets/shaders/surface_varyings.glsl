// The colour in full sun.
VARYING vec4 vColor;
// What a shadow takes away from it, and the share of fog before clamping.
VARYING vec4 vSunFog;
#ifdef LIT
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
