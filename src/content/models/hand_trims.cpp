/*
 * Dresses a hand with a forearm and an emblem for its back. The forearm is laid out by distance
 * from the wrist at the origin: glove, cuff, then a tapering sleeve with rows of pattern.
 * SleeveRadius is the shared measure, used both for the ends of the sleeve and for what sits on
 * it, so trims follow the cloth at any length. Round shapes that stand along y are turned by
 * kBackwards to lie along the arm.
 */
#include "content/models/hand_trims.h"

#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

/// Turns a shape that stands along y to run back along -z.
const Vec3 kBackwards{-90, 0, 0};
/// From the wrist.
constexpr float kCuffDistance = 0.52f;
constexpr float kCuffRadius = 0.37f;
constexpr float kPatternStep = 0.3f;
constexpr Color kRainbow[] = {Color::Hex(0xFF5A7A), Color::Hex(0xFFC933), Color::Hex(0x5FE08A), Color::Hex(0x4FC3FF),
                              Color::Hex(0xB07BFF)};

// Has to stay linear, like the cone it describes: 0.35 at the cuff and about 0.5 at the end of a
// 3.4 sleeve.
float SleeveRadius(float distance) {
    return 0.35f + 0.044f * (distance - kCuffDistance);
}

// 0 degrees is the top of the arm, and angles grow from there towards x.
Vec3 Around(float degrees, float radius, float distance) {
    return {radius * std::sin(Radians(degrees)), radius * std::cos(Radians(degrees)), -distance};
}

// The hoop's radius is 0.01 less than the sleeve's, so no gap opens under it. The scale applies
// before the turn, so width stretches the hoop along the arm.
void AddHoop(MeshBuilder& model, float distance, float thickness, Color color, float width = 1) {
    model.Torus(SleeveRadius(distance) - 0.01f, thickness,
                {.at = kForward * -distance, .euler = kBackwards, .scale = {1, width, 1}, .color = color}, 14);
}

void AddCuff(MeshBuilder& model, const HandLook& look) {
    const Piece ring{.at = kForward * -kCuffDistance, .euler = kBackwards, .color = look.cuff};
    switch (look.cuffStyle) {
        case HandLook::Cuff::Rolled: model.Torus(kCuffRadius, 0.12f, ring); break;
        case HandLook::Cuff::Fluffy:
            // Ten balls: neighbours are about 0.23 apart, less than their width of 0.36, so they
            // merge into one ring.
            for (float angle = 0; angle < 360; angle += 36) {
                model.Sphere(0.18f, {.at = Around(angle, kCuffRadius, kCuffDistance), .color = look.cuff}, 8);
            }
            break;
        case HandLook::Cuff::Plated:
            model.Cylinder(0.46f, 0.36f, ring);
            for (const float angle : {-40.f, 0.f, 40.f}) {
                model.Sphere(0.07f, {.at = Around(angle, 0.45f, kCuffDistance), .color = Color::Hex(0xFFE680)}, 6);
            }
            break;
        case HandLook::Cuff::Spiked:
            model.Cylinder(0.43f, 0.3f, ring);
            for (float angle = 0; angle < 360; angle += 45) {
                const Vec3 at = Around(angle, 0.52f, kCuffDistance);
                // Turning by -angle about z aims the spike outwards, the way Around placed it. Its
                // base lies at 0.4, inside the cylinder's 0.43.
                model.Cone(0.1f, 0.01f, 0.24f, {.at = at, .euler = {0, 0, -angle}, .color = look.tipColor}, 6);
            }
            break;
    }
}

/// One repeat of the sleeve's pattern.
void AddPattern(MeshBuilder& model, const HandLook& look, int row, float distance) {
    const float radius = SleeveRadius(distance);
    switch (look.pattern) {
        case HandLook::Pattern::Hem:
            if (row == 0) AddHoop(model, distance, 0.05f, look.patternColor);
            break;
        case HandLook::Pattern::Hoops: AddHoop(model, distance, 0.04f, look.patternColor, 1.6f); break;
        case HandLook::Pattern::Rainbow: AddHoop(model, distance, 0.05f, kRainbow[row % std::size(kRainbow)], 3); break;
        case HandLook::Pattern::Crest:
            // The middle is 0.12 out and half the height is 0.17, so the base is sunk 0.05 into
            // the sleeve.
            model.Cone(0.15f, 0.01f, 0.34f, {.at = Around(0, radius + 0.12f, distance), .color = look.patternColor}, 6);
            break;
        case HandLook::Pattern::Dots:
            // Even rows hold five dots from -100 to 100 degrees, odd rows four from -75 to 75, so
            // the rows interlock. The underside stays bare.
            for (float angle = row % 2 == 0 ? -100 : -75; angle <= 100; angle += 50) {
                model.Sphere(0.065f, {.at = Around(angle, radius, distance), .color = look.patternColor}, 6);
            }
            break;
    }
}

std::vector<Vec2> HeartOutline() {
    return {{0, -0.24f}, {0.2f, -0.04f},  {0.26f, 0.08f},  {0.22f, 0.19f},  {0.11f, 0.22f},
            {0, 0.11f},  {-0.11f, 0.22f}, {-0.22f, 0.19f}, {-0.26f, 0.08f}, {-0.2f, -0.04f}};
}

}  // namespace

MeshPtr MakeForearm(const HandLook& look, float sleeveLength) {
    MeshBuilder model;
    // Ends at 0.5, just short of the sleeve's start at 0.52; the cuff hides the join.
    model.Cone(0.27f, 0.38f, 0.6f, {.at = kForward * -0.2f, .euler = kBackwards, .color = look.glove});
    AddCuff(model, look);
    if (sleeveLength <= 0) return model.Build();

    const float end = kCuffDistance + sleeveLength;
    model.Cone(SleeveRadius(kCuffDistance), SleeveRadius(end), sleeveLength,
               {.at = kForward * -(kCuffDistance + sleeveLength / 2), .euler = kBackwards, .color = look.sleeve});
    int row = 0;
    // Starts 0.4 behind the cuff and stops 0.1 before the end. A sleeve of 1.2 ends at 1.72 and
    // gets three rows, at 0.92, 1.22 and 1.52.
    for (float distance = 0.92f; distance < end - 0.1f; distance += kPatternStep)
        AddPattern(model, look, row++, distance);
    return model.Build();
}

MeshPtr MakePlainForearm(float sleeveLength) {
    constexpr int kSides = 7;
    MeshBuilder model;
    model.Cone(0.27f, 0.38f, 0.6f, {.at = kForward * -0.2f, .euler = kBackwards}, kSides);
    // One drum of radius 0.47 stands for every cuff style, so this shape needs no look.
    model.Cylinder(kCuffRadius + 0.1f, 0.3f, {.at = kForward * -kCuffDistance, .euler = kBackwards}, kSides);
    if (sleeveLength <= 0) return model.Build();
    const float end = kCuffDistance + sleeveLength;
    model.Cone(SleeveRadius(kCuffDistance), SleeveRadius(end), sleeveLength,
               {.at = kForward * -(kCuffDistance + sleeveLength / 2), .euler = kBackwards}, kSides);
    return model.Build();
}

MeshPtr MakeEmblem(const HandLook& look) {
    MeshBuilder model;
    const Piece accent{.color = look.accent};
    switch (look.emblem) {
        case HandLook::Emblem::Seams:
            for (const float x : {-0.2f, 0.f, 0.2f})
                model.Capsule({x * 0.8f, 0, -0.16f}, {x, 0, 0.16f}, 0.028f, accent, 5);
            break;
        case HandLook::Emblem::Stripes:
            for (const float z : {-0.18f, 0.f, 0.18f}) {
                // The factor falls from 5.5 in the middle to 4.78 at 0.18 either side, so the
                // outer stripes are shorter.
                model.Sphere(0.06f, {.at = {0, 0, z}, .scale = {5.5f - 4 * std::abs(z), 0.6f, 1}, .color = look.accent},
                             8);
            }
            break;
        case HandLook::Emblem::Lamp:
            model.Torus(0.19f, 0.05f, {.color = look.tipColor})
                .Sphere(0.17f, {.scale = {1, 0.6f, 1}, .color = look.accent});
            break;
        case HandLook::Emblem::Scales:
            for (const Vec3 at :
                 {Vec3{-0.2f, 0, 0.12f}, {0, 0, 0.14f}, {0.2f, 0, 0.12f}, {-0.1f, 0, -0.08f}, {0.1f, 0, -0.08f}}) {
                model.Sphere(0.095f, {.at = at, .scale = {1, 0.6f, 1.2f}, .color = look.accent}, 8);
            }
            break;
        case HandLook::Emblem::Bones:
            for (const float x : {-0.21f, 0.f, 0.21f}) {
                const Vec3 from{x * 0.7f, 0, -0.18f}, to{x, 0, 0.18f};
                model.Capsule(from, to, 0.04f, accent, 5);
                for (const Vec3 end : {from, to}) model.Sphere(0.068f, {.at = end, .color = look.accent}, 6);
            }
            break;
        case HandLook::Emblem::Heart:
            // The outline is drawn in x and y; this turn lays it flat, with the lobes towards the
            // fingers and the point towards the wrist.
            model.Extrude(HeartOutline(), 0.14f, 0.035f, {.euler = {90, 0, 0}, .color = look.accent});
            break;
        case HandLook::Emblem::Gem:
            // Six sides make the lathed shape a cut stone with a flat top. Its profile is open
            // below, where it rests on the hand.
            model.Torus(0.23f, 0.05f, {.color = look.tipColor})
                .Lathe({{0.21f, 0}, {0.21f, 0.06f}, {0.12f, 0.16f}, {0, 0.16f}}, accent, 6);
            break;
    }
    return model.Build();
}

}  // namespace sudsway::content
