// What holds for a whole picture; FrameUniforms mirrors it.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uShadowMatrix;
    vec4 uEye;
    vec4 uToSun;
    vec4 uHalfway;
    // Linear.
    vec4 uSunColor;
    vec4 uSkyAmbient;
    vec4 uGroundAmbient;
    // sRGB.
    vec4 uSkyColor;
    vec4 uHorizonColor;
    // Scale and offset from depth to the share of fog.
    vec4 uFog;
    // Scale and offset from depth to the strength of shadows; the lift along the normal; the spread of the taps.
    vec4 uShadow;
};
