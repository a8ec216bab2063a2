/*
 * Makes the shared textures and meshes for mud, flames, bubbles, ice and padlocks. Each getter
 * builds its asset on the first call and returns that same one afterwards, so callers share it.
 * The textures draw their outlines by computing how far inside a point is and passing that to
 * Shape for a soft edge. AddCrystal instead adds to a builder that the caller owns.
 */
#include "content/models/cover_models.h"

#include "content/screens/kit/theme.h"

namespace sudsway::content {
namespace {

/// White, fading out over `softness` as `inside` falls to 0.
Color Shape(float inside, float softness) {
    // With a softness of 0.012, a point 0.006 inside is half opaque. The softness must be above 0.
    return kWhite.WithAlpha(Clamp01(inside / softness));
}

/// Smooth blotches, about -1..1.
float Blotch(Vec2 p) {
    return (std::sin(p.x + 1.7f * std::sin(p.y * 0.8f)) + std::sin(p.y * 1.1f + 1.9f * std::sin(p.x * 0.7f + 2))) / 2;
}

MeshPtr MakePadlock(int shackleSides) {
    return MeshBuilder()
        .RoundedBox({0.62f, 0.52f, 0.22f}, 0.08f, {.color = theme::kMoney}, 1)
        .Torus(0.19f, 0.055f, {.at = kUp * 0.3f, .euler = {90, 0, 0}, .color = theme::kDisabled}, shackleSides)
        .Sphere(0.075f, {.at = {0, 0.04f, -0.09f}, .color = theme::kInk}, 6)
        .Box({0.06f, 0.18f, 0.02f}, {.at = {0, -0.07f, -0.11f}, .color = theme::kInk})
        .Build();
}

}  // namespace

const TexturePtr& MudTexture() {
    static const TexturePtr texture = Texture::Generate(128, 128, [](Vec2 uv) {
        const float blotch = Blotch(uv * 15.f);
        const float shade = blotch > 0.42f ? 0.6f : blotch < -0.5f ? 1 : 0.82f;
        // The ragged edge wanders by at most 0.045 about 0.05 from the side, so it never reaches
        // the texture's border.
        const float fromSide = 0.45f - std::abs(uv.x - 0.5f) + 0.045f * Blotch(uv * 26.f);
        const float fromTop = 0.83f - uv.y + 0.08f * std::sin(uv.x * 23) + 0.07f * std::sin(uv.x * 9 + 1);
        return Color{shade, shade, shade, Shape(std::min(fromSide, fromTop), 0.012f).a};
    });
    return texture;
}

const TexturePtr& FlameTexture() {
    static const TexturePtr texture = Texture::Generate(48, 48, [](Vec2 uv) {
        // Zero at the foot and at the tip, and widest a third of the way up, at about 0.34.
        const float halfWidth = 0.88f * std::sqrt(uv.y) * (1 - uv.y);
        const float inside = halfWidth - std::abs(uv.x - 0.5f - 0.08f * uv.y * std::sin(uv.y * 8));
        const Color color = Lerp(Color::Hex(0xFF6A14), Color::Hex(0xFFE85A), InverseLerp(0.07f, 0.2f, inside));
        return color.WithAlpha(Shape(inside, 0.03f).a);
    });
    return texture;
}

const MeshPtr& SoapBubble() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Sphere(1, {}, 10)
            .Edit([](Vertex& vertex) {
                const Color sheen = Lerp(Color::Hex(0xFF8ADC), Color::Hex(0x7FB4FF), (vertex.position.x + 1) / 2);
                // Whitening starts at a height of 0.15 and reaches 85% at the top.
                vertex.color = Color32::From(Lerp(sheen, kWhite, Clamp01(vertex.position.y - 0.15f)));
            })
            .Build();
    return mesh;
}

const MeshPtr& IceShard() {
    static const MeshPtr mesh = MeshBuilder().Lathe({{0, -0.5f}, {0.36f, -0.1f}, {0, 0.6f}}, {}, 4).Build();
    return mesh;
}

const MeshPtr& Padlock() {
    static const MeshPtr mesh = MakePadlock(10);
    return mesh;
}

const MeshPtr& FarPadlock() {
    static const MeshPtr mesh = MakePadlock(6);
    return mesh;
}

void AddCrystal(MeshBuilder& model, Vec3 foot, float height, float lean) {
    // The profile is one unit tall, so scaling y by the height puts the tip there without
    // thickening the spike.
    model.Lathe({{0.14f, 0}, {0.22f, 0.68f}, {0, 1}}, {.at = foot, .euler = {-8, 0, lean}, .scale = {1, height, 1}}, 5);
}

}  // namespace sudsway::content
