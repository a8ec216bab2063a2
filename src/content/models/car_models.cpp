/*
 * Turns a car's design into meshes and livery textures, and keeps each finished model by id. Parts
 * that hug the body or the cabin are modelled against the plain, centred box and then bent by the
 * block's Shape, while mirrors, kits and the surfboard are placed directly in the car's space.
 * MakeTrim and MakeWheel run twice, once in full detail and once plain. MakeBody and MakeLivery
 * share one mapping between uv and the car's side, so they must change together.
 */
#include "content/models/car_models.h"

#include <map>

#include "content/models/ring_section.h"
#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

constexpr Color kGlass = Color::Hex(0x27508F), kTyre = Color::Hex(0x2A2F3D), kChrome = Color::Hex(0xE9EFF7);
constexpr Color kLamp = Color::Hex(0xFFF6C2);
// Used for left and right as well as for rear and front.
constexpr float kSigns[] = {-1, 1};
/// How far glass and lights stand out of the body.
constexpr float kRelief = 0.04f;
/// The room that a livery covers, along the car and up.
const Vec2 kLiverySize{7.2f, 4};

// Holds for a shaped block too, because Shape changes only x and z relative to the centre.
float TopOf(const HullBlock& block) {
    return block.center.y + block.size.y / 2;
}

/// Where a point of a block's plain box ends up.
Vec3 On(const HullBlock& block, Vec3 point) {
    Vertex vertex{.position = point};
    block.Shape(vertex);
    return vertex.position;
}

// Everything in the builder must be in the block's plain space. The builder is taken by value, so
// the caller's own is not the one that is bent.
MeshPtr Shaped(MeshBuilder model, const HullBlock& block) {
    return model.Edit([&block](Vertex& vertex) { block.Shape(vertex); }).Build();
}

/// How finely a plain car, which is only ever seen far off, rounds its corners.
struct Detail {
    bool plain = false;

    /// Far off, a small rounded part is a box.
    void SmallBlock(MeshBuilder& model, Vec3 size, float radius, const Piece& piece) const {
        if (plain)
            model.Box(size, piece);
        else
            model.RoundedBox(size, radius, piece, 1);
    }

    // One step still leaves two points per corner, so a plain pane has cut corners rather than
    // square ones.
    int Steps(int steps) const { return plain ? 1 : steps; }
    /// Eight keep a point at each end of every axis, and so the outline's bounds.
    int Sides(int sides) const { return plain ? 8 : sides; }
    float Bevel(float bevel) const { return plain ? 0 : bevel; }
};

/// The outline of a rounded rectangle.
std::vector<Vec2> Pane(Vec2 size, float radius, Detail detail) {
    const int steps = detail.Steps(3);
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The corners run anticlockwise from the top right: (+,+), (-,+), (-,-), (+,-). Each arc
        // starts at the angle where the last one ended, so the outline never crosses itself. The
        // radius must not exceed half of either side.
        const Vec2 pivot = (size / 2.f - radius) * Vec2{corner % 3 == 0 ? 1 : -1, corner < 2 ? 1 : -1};
        for (int step = 0; step <= steps; ++step) {
            const float angle = Radians(90.f * static_cast<float>(corner) +
                                        90.f * static_cast<float>(step) / static_cast<float>(steps));
            outline.push_back(pivot + radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return outline;
}

MeshPtr MakeBody(const CarDesign& car) {
    MeshBuilder body;
    for (const HullBlock& block : {car.body, car.cabin}) {
        body.Add(*Shaped(MeshBuilder().RoundedBox(block.size, block.radius, {}, 3), block));
    }
    // Done after shaping, in the car's space: z from -3.6 to 3.6 becomes u from 0 to 1, and y from
    // 0 to 4 becomes v from 0 to 1.
    return body.Edit([](Vertex& v) { v.uv = Vec2{v.position.z, v.position.y} / kLiverySize + Vec2{0.5f, 0}; }).Build();
}

/// Each pane passes right through the cabin, and shows on both sides.
MeshPtr MakeWindows(const CarDesign& car, Detail detail) {
    const HullBlock& cabin = car.cabin;
    // Both heights are relative to the cabin's centre, since the panes are shaped with the cabin.
    const float sill = TopOf(car.body) + 0.12f - cabin.center.y, lintel = cabin.size.y / 2 - 0.65f * cabin.radius;
    const float height = lintel - sill, y = (lintel + sill) / 2, pillar = 0.2f;
    MeshBuilder glass;
    glass.Extrude(Pane({cabin.size.x - 1.7f * cabin.radius, height}, 0.18f, detail), cabin.size.z + 2 * kRelief,
                  detail.Bevel(0.02f), {.at = {0, y, 0}, .color = kGlass});

    // The extra pillar in the run cancels the one that the last pane leaves over. A cabin 4 long
    // with radius 0.4 gives a run of 3.52; two windows then have a pitch of 1.76, are 1.56 wide
    // and sit at z -0.88 and 0.88.
    const float run = cabin.size.z - 1.7f * cabin.radius + pillar, pitch = run / static_cast<float>(car.sideWindows);
    for (int i = 0; i < car.sideWindows; ++i) {
        const float z = pitch * (static_cast<float>(i) + 0.5f) - run / 2;
        glass.Extrude(Pane({pitch - pillar, height}, 0.18f, detail), cabin.size.x + 2 * kRelief, detail.Bevel(0.02f),
                      {.at = {0, y, z}, .euler = {0, 90, 0}, .color = kGlass});
    }
    // The sky's reflection pales them towards the top.
    glass.Edit([=](Vertex& v) {
        // Must come before Shaped, while y is still measured from the cabin's centre like the sill
        // and the lintel.
        v.color = Color32::From(Lerp(kGlass, theme::kWaterPale, 0.75f * InverseLerp(sill, lintel, v.position.y)));
    });
    return Shaped(glass, cabin);
}

MeshPtr MakeLightsAndBumpers(const CarDesign& car, Detail detail) {
    const Vec3 half = car.body.size / 2.f;
    // Measured from the body's side, so the lamps keep their distance from the edge on wider cars.
    const float lampX = half.x - 0.72f;
    MeshBuilder parts;
    detail.SmallBlock(parts, {1, 0.36f, 0.3f}, 0.1f, {.at = {0, 0.02f, half.z - 0.1f}, .color = kTyre});
    for (const float sign : kSigns) {
        const Vec3 lamp{sign * lampX, 0.1f, half.z - 0.18f};
        parts.Cylinder(0.36f, 0.34f, {.at = lamp, .euler = {90, 0, 0}, .color = kChrome}, detail.Sides(14));
        // The flattened lens reaches 0.098 ahead of its centre, so its front stands 0.048 out of
        // the body: -0.18 + 0.13 + 0.098.
        parts.Sphere(0.28f, {.at = lamp + kForward * 0.13f, .scale = {1, 1, 0.35f}, .color = kLamp}, detail.Sides(12));
        detail.SmallBlock(parts, {0.6f, 0.32f, 0.3f}, 0.1f,
                          {.at = {sign * lampX, 0.15f, 0.1f - half.z}, .color = theme::kReward});
        // Here the sign picks the front or the rear bumper, not a side of the car.
        parts.RoundedBox({2 * half.x - 0.3f, 0.34f, 0.6f}, 0.16f,
                         {.at = {0, 0.2f - half.y, sign * (half.z - 0.12f)}, .color = kChrome}, detail.Steps(2));
        detail.SmallBlock(parts, {0.1f, 0.1f, 0.42f}, 0.04f, {.at = {sign * half.x, 0.25f, 0.1f}, .color = kChrome});
    }
    return Shaped(parts, car.body);
}

MeshPtr MakeTrim(const CarDesign& car, Detail detail) {
    MeshBuilder trim;
    // The two groups are already shaped, each by its own block, so what is added from here on is
    // in the car's space.
    trim.Add(*MakeWindows(car, detail)).Add(*MakeLightsAndBumpers(car, detail));
    for (const float sign : kSigns) {
        const Vec3 mirror{sign * (car.cabin.size.x / 2 + 0.12f), TopOf(car.body) + 0.2f,
                          car.cabin.center.z + 0.36f * car.cabin.size.z};
        detail.SmallBlock(trim, {0.5f, 0.3f, 0.2f}, 0.09f, {.at = mirror, .color = kChrome});
    }
    // Fittings are optional; a design without them has a null mesh.
    if (car.fittings) trim.Add(*car.fittings);
    return trim.Build();
}

MeshPtr MakeWheel(float radius, Detail detail) {
    const Vec3 aboutX{0, 0, 90};
    // The scale widens the tyre along its axle only. The outer radius stays 0.7 + 0.3 = 1 times
    // the wheel's, so the wheel touches the ground when its centre is one radius up.
    const Piece tyre{.euler = aboutX, .scale = {1, 1.45f, 1}, .color = kTyre};
    MeshBuilder wheel;
    const Piece hub{.euler = aboutX, .color = theme::kDisabled};
    const float hubRadius = 0.55f * radius, hubHalf = 0.31f * radius;
    if (detail.plain) {
        // Its section keeps the steps at the top and bottom, where the tyre is widest, and the hub loses its bevels.
        wheel.Lathe(RingSection({0.7f * radius, 0}, 0.3f * radius, -180, 180, 8), tyre, 12)
            .Lathe({{0, -hubHalf}, {hubRadius, -hubHalf}, {hubRadius, hubHalf}, {0, hubHalf}}, hub, 8);
    } else {
        wheel.Torus(0.7f * radius, 0.3f * radius, tyre).Cylinder(hubRadius, 2 * hubHalf, hub);
    }
    // Each bar spans the hub's whole diameter, so three of them look like six spokes. At 0.37 of
    // the radius to each side they stand out from the hub, which ends at 0.31.
    for (const float turn : {0.f, 60.f, 120.f}) {
        wheel.Box(Vec3{0.74f, 1.1f, 0.17f} * radius, {.euler = {turn, 0, 0}, .color = kChrome});
    }
    return wheel.Build();
}

/// A wing over the tail, and pipes along the sills.
MeshPtr MakeSportKit(const CarDesign& car) {
    const Vec3 half = car.body.size / 2.f;
    // There is a boot when the cabin ends more than 0.8 ahead of the body's tail. With a body 7
    // long the limit is z -2.7, so a cabin ending at -2 leaves a boot. Otherwise the wing stands
    // on the cabin's roof.
    const bool hasBoot = car.cabin.center.z - car.cabin.size.z / 2 > 0.8f - half.z;
    const HullBlock& tail = hasBoot ? car.body : car.cabin;
    // Sunk 0.1 below the top, so that the struts leave no gap where the surface curves.
    const Vec3 foot = On(tail, {0, tail.size.y / 2 - 0.1f, 0.45f - tail.size.z / 2});
    const Vec3 wing = foot + Vec3{0, hasBoot ? 0.85f : 0.5f, -0.25f};
    MeshBuilder kit;
    kit.RoundedBox({3.1f, 0.16f, 0.8f}, 0.07f, {.at = wing, .euler = {10, 0, 0}}, 1);
    for (const float sign : kSigns) {
        kit.Capsule(foot + kRight * sign * 0.85f, wing + kRight * sign * 0.85f, 0.09f, {.color = kTyre});
        kit.RoundedBox({0.12f, 0.5f, 0.95f}, 0.05f, {.at = wing + kRight * sign * 1.55f, .color = theme::kReward}, 1);
        const Vec3 pipe{sign * (half.x - 0.02f), car.body.center.y - half.y + 0.18f, 0};
        // The pipes end 0.25 short of the wheels, each of which covers one radius to either side
        // of its axle.
        const Vec3 reach = kForward * (car.axleOffset - car.wheelRadius - 0.25f);
        kit.Capsule(pipe - reach, pipe + reach, 0.16f, {.color = kChrome});
    }
    return kit.Build();
}

/// Golden lamps on the roof, and an engine that stands out of the nose.
MeshPtr MakeShowKit(const CarDesign& car) {
    const Vec3 brow = On(car.cabin, {0, car.cabin.size.y / 2, car.cabin.size.z / 2 - 0.45f}) + kUp * 0.2f;
    // The engine's centre lies on the body's top face, so its lower half is hidden and 0.3 shows.
    const Vec3 engine = On(car.body, {0, car.body.size.y / 2, car.body.size.z / 2 - 0.6f});
    MeshBuilder kit;
    for (const float x : {-0.78f, -0.26f, 0.26f, 0.78f}) {
        kit.Cylinder(0.24f, 0.3f, {.at = brow + kRight * x, .euler = {90, 0, 0}, .color = theme::kMoney}, 10);
        kit.Sphere(0.18f, {.at = brow + Vec3{x, 0, 0.12f}, .scale = {1, 1, 0.5f}, .color = kLamp}, 8);
    }
    kit.RoundedBox({1.1f, 0.6f, 0.8f}, 0.14f, {.at = engine, .color = theme::kMoney});
    for (const float x : {-0.34f, 0.f, 0.34f}) {
        kit.Cylinder(0.15f, 0.75f, {.at = engine + Vec3{x, 0.36f, 0.1f}, .euler = {90, 0, 0}, .color = kChrome}, 8);
    }
    return kit.Build();
}

MeshPtr MakeSurfboard(const CarDesign& car) {
    // The board's underside is 0.58 above the roof, just over the middle of the rack's bars at
    // 0.55.
    const Vec3 roof = On(car.cabin, {0, car.cabin.size.y / 2, 0}), board = roof + kUp * 0.7f;
    MeshBuilder rack;
    for (const float z : {-0.65f, 0.65f}) {
        rack.Tube({{-1, -0.1f, z}, {-0.9f, 0.55f, z}, {0.9f, 0.55f, z}, {1, -0.1f, z}}, {{0, 0.07f}},
                  {.at = roof, .color = kTyre});
    }
    rack.Sphere(1, {.at = board, .scale = {0.7f, 0.12f, 2.4f}, .color = theme::kWater}, 16);
    // A narrow second ellipsoid, slightly thicker and longer than the board, pokes through it as a
    // stripe.
    return rack.Sphere(1, {.at = board, .scale = {0.18f, 0.14f, 2.42f}}, 16).Build();
}

/// Plain, then with a white wave, then with golden flames.
TexturePtr MakeLivery(const CarDesign& car, int level) {
    const auto below = [](float value, float edge) { return 1 - glm::smoothstep(edge - 0.02f, edge + 0.02f, value); };
    return Texture::Generate(256, 128, [&](Vec2 uv) {
        // The inverse of the mapping in MakeBody, so that patterns can be drawn in the car's own
        // units.
        const float z = (uv.x - 0.5f) * kLiverySize.x, y = uv.y * kLiverySize.y, waist = y - car.body.center.y;
        // The arguments are swapped on purpose of the test: this is 1 where y is above the edge,
        // and so covers the roof.
        const float roof = below(TopOf(car.cabin) - 0.45f * car.cabin.radius, y);
        if (level == 0) return Lerp(car.paint, car.paint.Shaded(-0.2f), below(waist, -0.3f));
        if (level == 1)
            return Lerp(car.paint, kWhite, std::max(roof, below(std::abs(waist - 0.14f * std::sin(2.4f * z)), 0.17f)));
        const float tongue = std::abs(std::sin(7 * waist + 0.9f * std::sin(2.6f * z)));
        // Solving for z, the flames cover z above 1.28 - 2.4 * tongue: from 1.28 between the
        // tongues back to -1.12 at their tips.
        const float flame = below(-z / 8, tongue * 0.3f - 0.16f) * below(std::abs(waist), 0.45f);
        const Color gold = Lerp(theme::kReward, theme::kMoney, InverseLerp(-1, 2, z));
        return Lerp(car.finestPaint, gold, std::max(roof, flame));
    });
}

CarModel MakeCar(const CarDesign& car) {
    CarModel model{.body = MakeBody(car),
                   .liveries = {MakeLivery(car, 0), MakeLivery(car, 1), MakeLivery(car, 2)},
                   .trim = MakeTrim(car, {}),
                   .wheel = MakeWheel(car.wheelRadius, {}),
                   .plainTrim = MakeTrim(car, {.plain = true}),
                   .plainWheel = MakeWheel(car.wheelRadius, {.plain = true}),
                   .sportKit = MakeSportKit(car),
                   .showKit = MakeShowKit(car),
                   .surfboard = MakeSurfboard(car)};
    for (const float side : kSigns) {
        for (const float end : kSigns) {
            // In the order rear, front on -x, then rear, front on +x.
            model.wheelPlaces.emplace_back(side * (car.body.size.x / 2 - 0.08f), car.wheelRadius, end * car.axleOffset);
        }
    }
    return model;
}

}  // namespace

const CarModel& CarModelOf(int id) {
    // Models are made on first use and never removed. A map does not move its entries, so the
    // returned references stay valid as others are added.
    static std::map<int, CarModel> models;
    if (!models.contains(id)) models[id] = MakeCar(CarDesignOf(id));
    return models[id];
}

}  // namespace sudsway::content
