/*
 * Makes the cloud mesh and the two booster pictures, which are drawn from 3D parts instead of
 * being loaded. Each picture gathers its meshes into a Portrait and renders it to a texture on the
 * first call; later calls only wrap that static texture in a Sprite. MakeDrops and MakeJet keep
 * nothing themselves and are called once each, while those textures are being made.
 */
#include "content/models/booster_models.h"

#include "content/models/hand_models.h"
#include "content/models/hose_models.h"
#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/portrait.h"

namespace sudsway::content {
namespace {

constexpr int kPictureSize = 576;
const Material kWet{.gloss = 0.9f};

MeshPtr MakeDrops() {
    // Half of a drop's outline from its round bottom to its tip. Both ends have radius 0, so the
    // turned shape is closed.
    const std::vector<Vec2> drop{{0, -0.24f},   {0.14f, -0.2f}, {0.22f, -0.1f}, {0.24f, 0},
                                 {0.2f, 0.14f}, {0.09f, 0.34f}, {0, 0.52f}};
    MeshBuilder model;
    for (const Vec2 at : {Vec2{-1.3f, -1.4f},
                          {-0.3f, -1.6f},
                          {0.7f, -1.4f},
                          {1.5f, -1.7f},
                          {-1.1f, -2.5f},
                          {-0.1f, -2.8f},
                          {0.8f, -2.5f}}) {
        model.Lathe(drop, {.at = {at, 0}, .euler = {0, 0, -12}, .scale = Vec3{1.15f}, .color = theme::kWater});
    }
    return model.Build();
}

// The jet runs along z from `from`, widens from 0.13 to 0.27 and breaks up in a ball 1.7 further
// on.
MeshPtr MakeJet(float from) {
    MeshBuilder model;
    const Vec3 end{0, 0, from + 1.7f};
    model.Tube({{0, 0, from}, end}, {{0, 0.13f}, {1, 0.27f}}, {.color = theme::kWater}, 12);
    model.Sphere(0.36f, {.at = end, .color = theme::kWaterPale});
    for (const float angle : {-105.f, -55.f, 0.f, 55.f, 105.f}) {
        // Angle 0 points straight on along z. The droplets fan out in the flat xz plane, which
        // DoubleWaterPicture looks down on, and the fan stops at 105 degrees to leave the side of
        // the incoming jet free.
        const Vec3 out{std::sin(Radians(angle)), 0, std::cos(Radians(angle))};
        model.Sphere(0.2f, {.at = end + out * 0.36f, .color = theme::kWaterPale}, 8);
        model.Sphere(0.1f, {.at = end + out * 0.78f, .color = theme::kWater}, 8);
    }
    return model.Build();
}

}  // namespace

const MeshPtr& RainCloud() {
    static const MeshPtr mesh = [] {
        struct Puff {
            Vec3 at;
            float radius;
        };
        const Puff puffs[] = {{{-1.45f, -0.1f, 0}, 0.7f},     {{-0.65f, 0.4f, 0.1f}, 0.9f},
                              {{0.45f, 0.55f, 0}, 1.05f},     {{1.45f, -0.05f, 0}, 0.75f},
                              {{-0.5f, -0.15f, -0.4f}, 0.7f}, {{0.5f, -0.15f, -0.45f}, 0.72f}};
        MeshBuilder model;
        for (const Puff& puff : puffs) model.Sphere(puff.radius, {.at = puff.at, .color = Color::Hex(0xB4C6E4)}, 16);
        return model.Build();
    }();
    return mesh;
}

Sprite RainPicture() {
    // The drops are modelled at negative y, in the cloud's own frame, so neither part needs a
    // pose.
    static const TexturePtr picture = Portrait{.parts = {{RainCloud(), {.gloss = 0.2f}}, {MakeDrops(), kWet}},
                                               .viewDirection = {0, -0.1f, 1},
                                               .width = kPictureSize,
                                               .height = kPictureSize}
                                          .ToTexture();
    return Sprite::FromTexture(picture);
}

Sprite DoubleWaterPicture() {
    static const TexturePtr picture = [] {
        const HoseModel& hose = HoseModelOf(0);
        // Starts at the nozzle's mouth, so it follows the hose model if that changes. Both hands
        // share this one mesh.
        const MeshPtr jet = MakeJet(hose.mouth);
        Portrait portrait{.viewDirection = {0, -1, 0.5f}, .width = kPictureSize, .height = kPictureSize};
        for (const float side : {-1.f, 1.f}) {
            const Mat4 pose =
                glm::translate(Mat4{1}, kRight * (side * 0.8f)) * glm::mat4_cast(Euler({0, side * 12, 0}));
            // A side of -1 mirrors the fist to make the other hand. The scale comes last in the
            // product and so acts in the hand's own space, before the pose moves it; the nozzle
            // and jet take the pose unmirrored.
            portrait.parts.push_back({HandMesh(0, HandPart::Fist, Sleeve::None), {}, glm::scale(pose, {side, 1, 1})});
            portrait.parts.push_back({hose.nozzle, kWet, pose});
            portrait.parts.push_back({jet, kWet, pose});
        }
        return portrait.ToTexture();
    }();
    return Sprite::FromTexture(picture);
}

}  // namespace sudsway::content
