/*
 * Builds the meshes of water devices: balloons, a cannon, funnels, a shower, a splitter, a mill,
 * gutters and a portal. Each public function builds its mesh on the first call and returns the
 * same one afterwards. AddIntake and AddPedestal are shared by several devices, and kIntakeHeight
 * ties their parts together. The cannon and the mill wheel are built by functions with a setting
 * for detail, so their near and far versions keep the same layout.
 */
#include "content/models/relay_models.h"

#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

using theme::kHeader;
using theme::kInk;
using theme::kMoney;

constexpr Color kSteel = Color::Hex(0xDCE6F2), kWood = Color::Hex(0xD08A4A);
// The height of the axis of the funnels, and also of the pedestal's top and the splitter's ball
// and arms, so a change moves them together.
constexpr float kIntakeHeight = 1.2f;
const Vec3 kLyingAlongZ{90, 0, 0};

/// A funnel that opens towards the stream.
void AddIntake(MeshBuilder& model, float z, float radius, Color color, int sides = 16) {
    // The profiles are in units of the radius, and the scale turns them into sizes. `lip` is moved
    // by hand to the mouth, at -0.6 of the profile: for z -0.35 and radius 0.55 that is -0.35 -
    // 0.33 = -0.68. The lining reaches 0.97 there, just within the wall's 1.
    const Piece place{.at = {0, kIntakeHeight, z}, .euler = kLyingAlongZ, .scale = Vec3{radius}, .color = color};
    Piece inside = place, lip = place;
    inside.color = color.Shaded(-0.45f);
    lip.at.z -= 0.6f * radius;
    lip.color = kWhite;
    model.Lathe({{1, -0.6f}, {0.85f, -0.25f}, {0.35f, 0.4f}, {0.3f, 0.8f}}, place, sides)
        .Lathe({{0, 0.2f}, {0.97f, -0.6f}}, inside, sides)
        .Torus(1, 0.11f, lip, sides);
}

void AddPedestal(MeshBuilder& model, Color color) {
    model.Lathe({{0.8f, 0}, {0.8f, 0.14f}, {0.3f, 0.32f}, {0.18f, 0.5f}, {0.18f, kIntakeHeight}}, {.color = color});
}

/// The sides of a model's round parts, fewer in its far version. Small balls keep theirs: with fewer, a sphere has
/// only a ridge for a middle.
struct Rounding {
    int lathe, ring, drum;
};

MeshPtr MakeWaterCannon(const Rounding& rounding) {
    // The barrel and its rings share this point and this tilt. A ring's centre is a distance along
    // the tilted axis: 1.9 along it at 55 degrees is about (0, 2.19, 2.06), the muzzle. The
    // distances 1.9 and 0.7 are heights in the barrel's profile and have to change with it. The
    // profile's last point goes back to 1.5, which hollows the muzzle.
    const Vec3 breech{0, 1.1f, 0.5f}, raised{55, 0, 0};
    MeshBuilder model;
    model
        .Lathe({{0, -0.7f}, {0.5f, -0.55f}, {0.72f, -0.1f}, {0.66f, 0.7f}, {0.52f, 1.9f}, {0.4f, 1.9f}, {0, 1.5f}},
               {.at = breech, .euler = raised, .color = kHeader}, rounding.lathe)
        .Torus(0.54f, 0.13f, {.at = breech + Euler(raised) * kUp * 1.9f, .euler = raised, .color = kMoney},
               rounding.ring)
        .Torus(0.66f, 0.08f, {.at = breech + Euler(raised) * kUp * 0.7f, .euler = raised, .color = kMoney},
               rounding.ring)
        .RoundedBox({1.5f, 0.4f, 1.6f}, 0.1f, {.at = {0, 0.5f, 0.5f}, .color = kWood}, 1);
    AddIntake(model, -0.35f, 0.55f, theme::kWater, rounding.lathe);
    // The wheels' radius equals the height of their centres, so they stand on y 0. The hubs are
    // set 1.1 times as far out, to show beyond the wheels' faces.
    for (const float x : {-0.95f, 0.95f}) {
        model
            .Cylinder(0.66f, 0.28f, {.at = {x, 0.66f, 0.5f}, .euler = {0, 0, 90}, .color = kWood.Shaded(-0.25f)},
                      rounding.drum)
            .Sphere(0.22f, {.at = {x * 1.1f, 0.66f, 0.5f}, .color = kMoney}, 8);
    }
    return model.Build();
}

/// Plain paddles and rims of fewer sides, for far off, where a bevel is a pixel wide.
MeshPtr MakeMillWheel(bool plain) {
    const float bevel = plain ? 0 : 0.05f;
    MeshBuilder model;
    // Eight spokes, 45 degrees apart, each with a paddle 1 from the axle. The paddle is turned 20
    // degrees further than its spoke, so it sits aslant. The origin is the middle of the axle, so
    // the wheel spins about z in place.
    for (int paddle = 0; paddle < 8; ++paddle) {
        const Vec3 turn{0, 0, 45.f * static_cast<float>(paddle)};
        model.Box({0.1f, 0.9f, 0.1f}, {.at = Euler(turn) * Vec3{0, 0.45f, -0.3f}, .euler = turn, .color = kWood})
            .RoundedBox({0.16f, 0.55f, 0.75f}, bevel,
                        {.at = Euler(turn) * kUp,
                         .euler = turn + Vec3{0, 0, 20},
                         .color = paddle % 2 == 0 ? theme::kBad : kWhite},
                        1);
    }
    for (const float z : {-0.32f, 0.32f})
        model.Torus(0.88f, 0.09f, {.at = {0, 0, z}, .euler = kLyingAlongZ, .color = kWood}, plain ? 12 : 16);
    return model.Cylinder(0.24f, 1.1f, {.euler = kLyingAlongZ, .color = kMoney}, 10).Build();
}

}  // namespace

// The lower tip is at the origin, so scaling the mesh leaves the tip where it is and lets the rest
// grow upwards.
const MeshPtr& BalloonSkin() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Lathe({{0, 0},
                                            {0.1f, 0.04f},
                                            {0.36f, 0.22f},
                                            {0.62f, 0.55f},
                                            {0.76f, 0.95f},
                                            {0.72f, 1.3f},
                                            {0.54f, 1.58f},
                                            {0.28f, 1.74f},
                                            {0, 1.78f}})
                                    .Build();
    return mesh;
}

const MeshPtr& BalloonStand() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Lathe({{0.42f, 0}, {0.42f, 0.08f}, {0.1f, 0.18f}, {0.08f, 0.32f}, {0, 0.32f}}, {.color = kMoney}, 12)
            .Torus(0.1f, 0.06f, {.at = kUp * 0.3f}, 10)
            .Build();
    return mesh;
}

const MeshPtr& WaterCannon() {
    static const MeshPtr mesh = MakeWaterCannon({.lathe = 16, .ring = 16, .drum = 14});
    return mesh;
}

const MeshPtr& FarWaterCannon() {
    static const MeshPtr mesh = MakeWaterCannon({.lathe = 12, .ring = 12, .drum = 12});
    return mesh;
}

const MeshPtr& Funnel() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        AddIntake(model, 0, 0.9f, theme::kWater);
        AddPedestal(model, kSteel);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& ShowerHead() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model
            .Lathe(
                {{0, -0.25f}, {1.05f, -0.25f}, {1.15f, -0.1f}, {0.9f, 0.2f}, {0.25f, 0.55f}, {0.2f, 0.9f}, {0, 0.9f}},
                {.color = kSteel}, 18)
            .Torus(1.1f, 0.1f, {.at = kUp * -0.18f, .color = theme::kWater}, 18);
        // The origin is in the head, kShowerHeight above the ground. The pipe rises from the head,
        // goes back to z 2.1 and comes down to the ground there, clear of the space below the
        // head.
        model.Tube({{0, 0.8f, 0}, {0, 1.1f, 0.3f}, {0, 1.1f, 1.6f}, {0, 0.6f, 2.1f}, {0, -kShowerHeight, 2.1f}},
                   {{0, 0.11f}}, {.color = kSteel});
        // The foot is 0.2 high and its centre 0.1 above the ground, so it stands on it.
        return model.Cylinder(0.5f, 0.2f, {.at = {0, 0.1f - kShowerHeight, 2.1f}, .color = theme::kWater}).Build();
    }();
    return mesh;
}

const MeshPtr& SplitterHub() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        // The funnel's narrow end is at -0.75 + 0.8 * 0.6 = -0.27, inside the ball of radius 0.62,
        // so the two join without a gap.
        AddIntake(model, -0.75f, 0.6f, theme::kWater);
        AddPedestal(model, kSteel);
        return model.Sphere(0.62f, {.at = kUp * kIntakeHeight, .color = theme::kReward}, 14)
            .Torus(0.3f, 0.07f, {.at = kUp * 2.f, .color = theme::kBad}, 12)
            .Cone(0.07f, 0.07f, 0.3f, {.at = kUp * 1.9f, .color = kSteel}, 6)
            .Build();
    }();
    return mesh;
}

const MeshPtr& SplitterArm() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Cone(0.27f, 0.18f, 1.1f, {.at = {0, kIntakeHeight, 0.9f}, .euler = kLyingAlongZ, .color = theme::kReward},
                  10)
            .Torus(0.18f, 0.07f, {.at = {0, kIntakeHeight, 1.42f}, .euler = kLyingAlongZ, .color = kSteel}, 10)
            .Build();
    return mesh;
}

const MeshPtr& MillStand() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        // The legs meet at z 0.55, where the wheel's axle of 1.1 ends when counted from its
        // middle.
        for (const float x : {-0.9f, 0.9f})
            model.Capsule({x, 0.1f, 0.55f}, {0, 1.5f, 0.55f}, 0.13f, {.color = kWood.Shaded(-0.3f)}, 6);
        return model.RoundedBox({2.3f, 0.2f, 1.4f}, 0.08f, {.at = {0, 0.1f, 0.2f}, .color = kHeader}, 1).Build();
    }();
    return mesh;
}

const MeshPtr& MillWheel() {
    static const MeshPtr mesh = MakeMillWheel(false);
    return mesh;
}

const MeshPtr& FarMillWheel() {
    static const MeshPtr mesh = MakeMillWheel(true);
    return mesh;
}

const MeshPtr& Gutter() {
    // The outline goes round the outside and back along the inside, which leaves a trough with its
    // floor at -0.13 and its rim at 0.12.
    static const MeshPtr mesh = MeshBuilder()
                                    .Extrude({{-0.36f, 0.12f},
                                              {-0.3f, -0.2f},
                                              {0.3f, -0.2f},
                                              {0.36f, 0.12f},
                                              {0.28f, 0.12f},
                                              {0.24f, -0.13f},
                                              {-0.24f, -0.13f},
                                              {-0.28f, 0.12f}},
                                             1, 0, {.color = kWood})
                                    .Build();
    return mesh;
}

const MeshPtr& GutterWater() {
    // Stands on the gutter's floor, at 0.09 - 0.22 = -0.13, and rises to 0.31, above the rim, so
    // that it shows from the side.
    static const MeshPtr mesh = MeshBuilder().Box({0.52f, 0.44f, 1}, {.at = kUp * 0.09f}).Build();
    return mesh;
}

const MeshPtr& PortalRing() {
    static const MeshPtr mesh = [] {
        // The ring's tube is 0.22 thick, so it dips 0.07 below the ground, within the foot that is
        // added last.
        const Vec3 middle = kUp * (kPortalRadius + 0.15f);
        MeshBuilder model;
        for (int stud = 0; stud < 8; ++stud) {
            // A stud reaches z -0.31 and the tube only -0.22, so the studs stand out on the side
            // towards -z.
            model.Sphere(
                0.13f, {.at = middle + Euler({0, 0, 45.f * static_cast<float>(stud)}) * Vec3{0, kPortalRadius, -0.18f}},
                6);
        }
        return model.Torus(kPortalRadius, 0.22f, {.at = middle, .euler = kLyingAlongZ}, 24)
            .RoundedBox({1.6f, 0.26f, 0.9f}, 0.1f, {.at = kUp * 0.13f, .color = kInk.Shaded(0.5f)}, 1)
            .Build();
    }();
    return mesh;
}

}  // namespace sudsway::content
