/*
 * Builds a figure's body and leg from simple shapes, each on its first request, and keeps them in
 * statics that later calls share. The body is one mesh, to which AddFace and AddTank append their
 * pieces. The picture draws the body with the one leg mesh placed twice, and keeps the texture, so
 * the scene is rendered only once.
 */
#include "content/models/mascot_model.h"

#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/portrait.h"

namespace sudsway::content {
namespace {

constexpr Color kSkin = Color::Hex(0x6FD2FF);

void AddFace(MeshBuilder& model) {
    for (const float side : {-1.f, 1.f}) {
        // The pupil has to come out of the white: it reaches z 0.53 + 0.08 * 0.7 = 0.586, and the
        // white ends at 0.565.
        model.Sphere(0.15f, {.at = {side * 0.2f, 0.88f, 0.46f}, .scale = {1, 1.25f, 0.7f}})
            .Sphere(0.08f, {.at = {side * 0.19f, 0.88f, 0.53f}, .scale = {1, 1.25f, 0.7f}, .color = theme::kInk});
    }
    model.Tube({{-0.2f, 0.64f, 0.58f}, {-0.1f, 0.56f, 0.62f}, {0.1f, 0.56f, 0.62f}, {0.2f, 0.64f, 0.58f}},
               {{0, 0.035f}}, {.color = theme::kInk});
}

void AddTank(MeshBuilder& model) {
    for (const float side : {-1.f, 1.f}) {
        const float x = side * 0.2f;
        model.Capsule({x, 0.3f, -0.68f}, {x, 0.8f, -0.62f}, 0.21f, {.color = theme::kMoney}, 12)
            .Cylinder(0.08f, 0.16f, {.at = {x, 1.04f, -0.59f}, .color = theme::kInk});
    }
    // A strap round both tanks: half its width is 0.44, and the tanks end at 0.2 + 0.21 = 0.41.
    model.RoundedBox({0.88f, 0.14f, 0.48f}, 0.06f, {.at = {0, 0.55f, -0.65f}, .color = theme::kBad});
}

}  // namespace

const MeshPtr& MascotBody() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        // Both profiles have the point (0.64, 0.38), so the two colours meet without a gap. The
        // torus lies over that seam, so move all three together.
        model.Lathe({{0, -0.12f}, {0.3f, -0.07f}, {0.53f, 0.1f}, {0.64f, 0.38f}}, {.color = theme::kHeader})
            .Lathe({{0.64f, 0.38f}, {0.61f, 0.65f}, {0.52f, 0.95f}, {0.4f, 1.22f}, {0, 1.3f}}, {.color = kSkin})
            .Torus(0.63f, 0.06f, {.at = kUp * 0.38f})
            .Sphere(0.45f, {.at = kUp * 1.2f, .scale = {1, 0.75f, 1}, .color = theme::kBad}, 16)
            .Cylinder(0.36f, 0.07f, {.at = {0, 1.18f, 0.4f}})
            .Sphere(0.09f, {.at = kUp * 1.55f});
        AddFace(model);
        AddTank(model);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& MascotLeg() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Capsule({0, 0, 0}, {0, -0.4f, 0}, 0.15f, {.color = theme::kHeader})
            .RoundedBox({0.34f, 0.26f, 0.54f}, 0.12f, {.at = {0, -0.47f, 0.08f}, .color = theme::kMoney})
            .Build();
    return mesh;
}

Sprite MascotPicture() {
    static const TexturePtr picture = [] {
        Portrait portrait{.viewDirection = {0.35f, -0.1f, -1}, .width = 384, .height = 384};
        portrait.parts.push_back({MascotBody(), {.gloss = 0.7f}});
        // Both meshes have the hips at y 0, so a leg needs only a shift to its side.
        for (const float x : {-0.25f, 0.25f})
            portrait.parts.push_back({MascotLeg(), {}, glm::translate(Mat4{1}, kRight * x)});
        return portrait.ToTexture();
    }();
    return Sprite::FromTexture(picture);
}

}  // namespace sudsway::content
