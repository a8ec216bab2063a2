/*
 * Builds the meshes of the rental yard from simple solids: a parking bay with its garage and
 * props, and a stretch of land that can be laid end to end along x. Both use the same axes, with
 * the street at negative z and the garage and park at positive z, so a bay set down on the land
 * meets the street. Flat layers lie at slightly different heights, so that the upper one covers
 * the lower without flickering.
 */
#include "content/models/yard_models.h"

#include "content/models/scenery_props.h"
#include "content/screens/kit/theme.h"

namespace sudsway::content {
namespace {

constexpr Color kGrass = Color::Hex(0x86D96B), kTarmac = Color::Hex(0x8494B3), kPaving = Color::Hex(0xF4F7FB);
/// Along z.
constexpr float kStreetMiddle = -19, kStreetWidth = 12;
constexpr float kGarageMiddle = 20;

void AddGarage(MeshBuilder& bay) {
    const Vec3 middle = kForward * kGarageMiddle;
    bay.RoundedBox({8, 5.6f, 9}, 0.5f, {.at = middle + kUp * 2.5f, .color = theme::kPanel});
    // The door's middle is 4.4 in front of the garage's, on the side of the street, so it stands a
    // little out of the wall.
    bay.RoundedBox({5.4f, 5, 0.4f}, 0.2f, {.at = middle + Vec3{0, 2, -4.4f}, .color = theme::kInk}, 1);
    bay.Extrude({{-4.8f, 0}, {4.8f, 0}, {0, 2.2f}}, 10, 0.2f, {.at = middle + kUp * 5.2f, .color = theme::kHeader});
}

void AddBayProps(MeshBuilder& bay) {
    for (const float z : {-3.6f, -1.6f}) {
        const Vec3 foot{4.9f, 0, z};
        bay.Cone(0.45f, 0.1f, 1.1f, {.at = foot + kUp * 0.55f, .color = theme::kReward}, 10);
        // The band is slightly wider than the cone at the same height, or it would vanish inside
        // it.
        bay.Cone(0.34f, 0.25f, 0.26f, {.at = foot + kUp * 0.58f}, 10);
    }
    const Vec3 bucket{-4.9f, 0.45f, 1.5f};
    bay.Cone(0.5f, 0.65f, 0.9f, {.at = bucket, .color = theme::kBad}, 12);
    for (const Vec3 foam : {Vec3{-0.2f, 0.5f, 0}, Vec3{0.25f, 0.48f, 0.15f}, Vec3{0.05f, 0.5f, -0.25f}}) {
        bay.Sphere(0.33f, {.at = bucket + foam}, 8);
    }
}

}  // namespace

const MeshPtr& ParkingBay() {
    // Built on the first call and then shared, so the reference stays good and every bay can draw
    // the same mesh.
    static const MeshPtr mesh = [] {
        MeshBuilder bay;
        // The lane runs from beyond the street, at z -26, to the middle of the garage at z 20.
        bay.Plane({5.6f, 46}, {.at = {0, -0.06f, -3}, .color = kTarmac});
        bay.RoundedBox({12, 0.4f, 11}, 0.18f, {.at = -kUp * 0.18f, .color = kPaving}, 1);
        bay.Cylinder(4.1f, 0.4f, {.at = -kUp * 0.1f, .color = theme::kWaterPale}, 32);
        bay.Torus(4.1f, 0.14f, {.at = kUp * 0.05f, .color = theme::kHeader}, 32);
        AddGarage(bay);
        AddBayProps(bay);
        return bay.Build();
    }();
    return mesh;
}

MeshPtr MakeYardStretch(float length, int seed) {
    SceneryProps props(seed);
    const float middle = length / 2;
    props.model.Plane({length, 220}, {.at = {middle, -0.2f, 60}, .color = kGrass});
    props.model.Plane({length, kStreetWidth + 2}, {.at = {middle, -0.12f, kStreetMiddle}, .color = kPaving});
    props.model.Plane({length, kStreetWidth}, {.at = {middle, -0.06f, kStreetMiddle}, .color = kTarmac});
    // Dashes an eighth long with gaps as long: for a length of 8 they are centred on 1, 3, 5 and
    // 7. Half a gap is left at either end, so the line goes on evenly into the next stretch.
    for (const float share : {0.125f, 0.375f, 0.625f, 0.875f}) {
        props.model.Plane({length / 8, 0.4f}, {.at = {length * share, 0, kStreetMiddle}});
    }
    // Between the lanes, which run along x 0.
    props.Tree({middle, -0.2f, 22}, props.chance.Range(0.8f, 1.1f));
    // These rows stand behind the garages, so their x may fall anywhere in the stretch.
    for (const float z : {42.f, 52.f, 64.f}) {
        props.Tree({props.chance.Range(0.f, length), -0.2f, z}, props.chance.Range(1.f, 1.5f));
    }
    props.House({middle, -0.2f, 80}, 2);
    for (int bush = 0; bush < 3; ++bush) {
        const Vec3 at{middle + 1.5f * static_cast<float>(bush - 1), 0.2f, -10};
        props.model.Sphere(props.chance.Range(0.8f, 1.2f), {.at = at, .color = theme::kGood.Shaded(-0.12f)}, 10);
    }
    return props.model.Build();
}

}  // namespace sudsway::content
