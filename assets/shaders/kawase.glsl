// One step of a Kawase blur: four filtered taps, `offset` texels away along the diagonals.
vec4 KawaseStep(sampler2D source, vec2 uv, vec2 texelSize, float offset) {
    vec2 reach = texelSize * offset;
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (texture(source, uv + reach) + texture(source, uv - reach) + texture(source, uv + across) +
                   texture(source, uv - across));
}
