/*
 * Assembles obstacle meshes from boxes, spheres, lathes and flat outlines. The Make functions, or
 * the public ones themselves for the simplest shapes, do the building, and each public function
 * keeps its mesh in a static, so it is built on the first request and shared by the later ones.
 * Around and Outward set repeated pieces in a circle. Two models take a Rounding and so come in a
 * fine and a coarse version, with the same sizes and places, so that one can stand in for the
 * other.
 */
#include "content/models/obstacle_models.h"

#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

using theme::kBad;
using theme::kInk;
using theme::kMoney;

constexpr Color kSteel = Color::Hex(0xC9D6E6);
const Vec3 kLyingAlongZ{90, 0, 0};

/// Calls `add` with each of `count` turns about y, and its number.
void Around(int count, const std::function<void(float, int)>& add) {
    // For a count of 4 the turns are 0, 90, 180 and 270. 360 is left out, as it would put a second
    // piece on the first.
    for (int i = 0; i < count; ++i) add(360.f * static_cast<float>(i) / static_cast<float>(count), i);
}

// A point `distance` from the y axis: turn 0 lies on +z, and the height does not change with the
// turn.
Vec3 Outward(float turn, float distance, float height) {
    return Euler({0, turn, 0}) * Vec3{0, height, distance};
}

MeshPtr MakeBarrier() {
    MeshBuilder model;
    for (const float y : {0.6f, 1.3f}) {
        model.RoundedBox({2.6f, 0.52f, 0.22f}, 0.08f, {.at = {0, y, 0}});
        for (const float x : {-0.85f, 0.f, 0.85f}) {
            // The stripe is deeper than the board's 0.22, or it would lie hidden inside it. Its
            // height of 0.5 leaves 0.01 of the board free above and below.
            model.Extrude({{-0.36f, -0.25f}, {0.06f, -0.25f}, {0.36f, 0.25f}, {-0.06f, 0.25f}}, 0.25f, 0,
                          {.at = {x, y, 0}, .color = kBad});
        }
    }
    for (const float x : {-1.05f, 1.05f}) {
        // The posts span z 0.1 to 0.3 and the boards end at 0.11, so they overlap by 0.01, and the
        // striped side towards -z stays free.
        model.RoundedBox({0.2f, 1.7f, 0.2f}, 0.06f, {.at = {x, 0.85f, 0.2f}, .color = kInk}, 1)
            .RoundedBox({0.4f, 0.2f, 1.1f}, 0.08f, {.at = {x, 0.1f, 0.2f}, .color = kInk}, 1)
            .Sphere(0.22f, {.at = {x, 1.85f, 0.2f}, .color = theme::kReward}, 10);
    }
    return model.Build();
}

MeshPtr MakeBonfire() {
    MeshBuilder model;
    // The count is even, so the two shades alternate all the way round. Neighbouring stones are
    // about 0.65 apart and 0.64 wide, which all but closes the ring.
    Around(10, [&](float turn, int stone) {
        model.Sphere(0.32f,
                     {.at = Outward(turn, 1.05f, 0.14f),
                      .scale = {1, 0.75f, 1},
                      .color = Color::Hex(0x8C96A8).Shaded(stone % 2 == 0 ? 0.2f : 0)},
                     7);
    });
    // The logs lean inwards and end 0.1 from the axis. That is less than their radius of 0.17, so
    // their tips merge into one peak.
    Around(5, [&](float turn, int) {
        model.Capsule(Outward(turn, 0.75f, 0.15f), Outward(turn, 0.1f, 0.95f), 0.17f, {.color = Color::Hex(0x5A3620)},
                      6);
    });
    return model.Cylinder(0.9f, 0.08f, {.at = kUp * 0.04f, .color = Color::Hex(0x33262A)}, 10).Build();
}

// The lower blocks have their centres half their size up, so they rest on the ground. The third is
// 1.15 high with its centre at 1.78, so it starts near 1.2, where the lower ones end. A change of
// one size moves the others' heights too.
MeshPtr MakeIceBlocks() {
    const Color ice = Color::Hex(0x8FDDFB);
    return MeshBuilder()
        .RoundedBox(Vec3{1.25f}, 0.16f, {.at = {-0.62f, 0.62f, 0}, .euler = {0, 14, 0}, .color = ice})
        .RoundedBox(Vec3{1.2f}, 0.16f, {.at = {0.66f, 0.6f, 0.1f}, .euler = {0, -20, 0}, .color = ice.Shaded(0.2f)})
        .RoundedBox(Vec3{1.15f}, 0.16f, {.at = {0, 1.78f, 0}, .euler = {0, 32, 5}, .color = ice.Shaded(0.4f)})
        .Sphere(0.55f, {.at = {-0.04f, 2.34f, 0}, .scale = {1, 0.28f, 1}}, 10)
        .Build();
}

MeshPtr MakeFanHousing() {
    MeshBuilder model;
    // The wall goes up the outside, over the rim and down the inside to radius 1.05. The dark
    // floor reaches 1.06, so no slit is left between them.
    model.Lathe({{1.3f, 0}, {1.3f, 0.3f}, {1.2f, 0.42f}, {1.08f, 0.42f}, {1.05f, 0.1f}}, {.color = theme::kGood}, 20)
        .Lathe({{1.06f, 0.1f}, {0, 0.1f}}, {.color = kInk}, 20);
    Around(8, [&](float turn, int) { model.Sphere(0.08f, {.at = Outward(turn, 1.16f, 0.42f)}, 6); });
    return model.Build();
}

// A mesh apart from the housing and centred on the y axis, so that it can turn without it. A blade
// reaches 0.56 + 0.45 = 1.01 from the axis, which clears the housing's inner wall at 1.05.
MeshPtr MakeFanBlades() {
    MeshBuilder model;
    Around(4, [&](float turn, int) {
        model.Sphere(0.45f, {.at = Outward(turn, 0.56f, 0.28f), .euler = {0, turn, 22}, .scale = {0.72f, 0.1f, 1}}, 10);
    });
    return model.Sphere(0.22f, {.at = kUp * 0.3f, .color = kMoney}, 10).Build();
}

MeshPtr MakeBeachBall() {
    const Color colors[] = {kBad, kWhite, theme::kHeader, kWhite, kMoney, kWhite};
    // Four columns, 20 degrees apart, span the 60 degrees of one gore, and six gores make the full
    // turn. A change of kColumns needs another step than 20. The rings go from the top pole to the
    // bottom one in steps of 18 degrees.
    constexpr int kRings = 10, kColumns = 4;
    MeshBuilder model;
    // Each gore is a mesh of its own, so that the colours meet in a line.
    Around(6, [&](float turn, int gore) {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (int ring = 0; ring <= kRings; ++ring) {
            for (int column = 0; column < kColumns; ++column) {
                const Vec3 point =
                    Euler({180.f * static_cast<float>(ring) / kRings, turn + 20.f * static_cast<float>(column), 0}) *
                    kUp;
                const auto here = static_cast<std::uint32_t>(vertices.size());
                // On a sphere of radius 1 about the origin, the position is also the normal.
                vertices.push_back({point, point});
                // Joins this vertex to the one before it and to the two above them, one row of
                // kColumns earlier. Vertex 5, the first with both neighbours, gives 5, 1, 0 and 5,
                // 0, 4. Without the column check, a row's first vertex would be joined to the end
                // of the row before. At the poles, one triangle of each pair has no area.
                if (ring > 0 && column > 0)
                    indices.insert(indices.end(),
                                   {here, here - kColumns, here - kColumns - 1, here, here - kColumns - 1, here - 1});
            }
        }
        model.Add(Mesh(vertices, indices), {.color = colors[gore]});
    });
    // A flat cap over the top pole, where the six colours meet.
    return model.Sphere(0.2f, {.at = kUp * 0.95f, .scale = {1, 0.35f, 1}}, 10).Build();
}

MeshPtr MakeLowWall() {
    MeshBuilder model;
    for (int block = 0; block < 4; ++block) {
        // The centres are at 1, 3, 5 and 7. A block is 1.96 long, which leaves joints of 0.04 and
        // lets the wall run from 0.02 to 7.98.
        const float z = 1 + 2 * static_cast<float>(block);
        const Color color = block % 2 == 0 ? kBad : kWhite;
        model.RoundedBox({0.5f, 0.9f, 1.96f}, 0.12f, {.at = {0, 0.45f, z}, .color = color}, 1)
            .RoundedBox({0.85f, 0.3f, 1.96f}, 0.1f, {.at = {0, 0.15f, z}, .color = color}, 1);
    }
    return model.Build();
}

/// How finely round parts are cut: the far versions keep the outline to within a pixel where they are drawn.
/// The vacuum's eyes keep their roundness at any distance: a faceted eye reads as another face.
struct Rounding {
    int lathe, drum, ring, wheel;
    /// Steps round a drum's rib.
    int rib;
};
constexpr Rounding kFine{.lathe = 16, .drum = 14, .ring = 12, .wheel = 12, .rib = 4};
constexpr Rounding kCoarse{.lathe = 12, .drum = 10, .ring = 8, .wheel = 8, .rib = 3};

MeshPtr MakeVacuumCleaner(const Rounding& rounding) {
    const Color violet = theme::kRare;
    MeshBuilder model;
    // In the pieces turned by kLyingAlongZ, the profile's second number becomes z. So the funnel
    // runs from its wide mouth at -0.5 back to 0.8, past the body's front at 1.5 - 0.9 = 0.6, and
    // no gap shows between them.
    model
        .Lathe({{0, 0.2f}, {0.8f, 0.2f}, {0.9f, 0.4f}, {0.9f, 1.7f}, {0, 1.7f}}, {.at = {0, 0, 1.5f}, .color = violet},
               rounding.lathe)
        .Lathe({{0.96f, 1.65f}, {0.96f, 1.9f}, {0.7f, 2.3f}, {0, 2.45f}}, {.at = {0, 0, 1.5f}, .color = kInk},
               rounding.lathe)
        .Torus(0.35f, 0.08f, {.at = {0, 2.45f, 1.5f}, .euler = kLyingAlongZ, .color = kSteel}, rounding.ring)
        .Lathe({{0.85f, -0.5f}, {0.8f, -0.3f}, {0.36f, 0.3f}, {0.3f, 0.8f}},
               {.at = kUp * 1.f, .euler = kLyingAlongZ, .color = kSteel}, rounding.lathe)
        .Lathe({{0, -0.1f}, {0.82f, -0.5f}}, {.at = kUp * 1.f, .euler = kLyingAlongZ, .color = kInk}, rounding.lathe)
        .Torus(0.85f, 0.11f, {.at = {0, 1, -0.5f}, .euler = kLyingAlongZ, .color = violet}, rounding.lathe);
    for (const float side : {-1.f, 1.f}) {
        // The pupil reaches z 0.48 and the white 0.54, so the pupil shows from the front.
        model
            .Cylinder(0.42f, 0.25f, {.at = {side * 1, 0.42f, 1.5f}, .euler = {0, 0, 90}, .color = kInk}, rounding.wheel)
            .Sphere(0.2f, {.at = {side * 0.33f, 2.08f, 0.74f}}, 8)
            .Sphere(0.1f, {.at = {side * 0.3f, 2.1f, 0.58f}, .color = kInk}, 6);
    }
    return model.Build();
}

/// A rounded rib round a drum of `radius`, in as many sides as the drum. Its inner half would be hidden in the drum,
/// so it is turned from the outer half alone.
void AddRib(MeshBuilder& model, float radius, float thickness, float y, int sides, int steps) {
    // The angle goes from -90 to 90 degrees. For radius 0.7, thickness 0.05 and 4 steps, the radii
    // are 0.7, 0.735, 0.75, 0.735 and 0.7. With 3 steps no point falls on the middle, and the rib
    // reaches only 0.743. `sides` must match the drum's, or the corners of one would cut through
    // the flats of the other.
    std::vector<Vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f);
        profile.push_back({radius + thickness * std::cos(angle), y + thickness * std::sin(angle)});
    }
    model.Lathe(profile, {.color = kSteel}, sides);
}

MeshPtr MakeOilDrum(const Rounding& rounding) {
    const int sides = rounding.drum;
    MeshBuilder model;
    // The coloured band is 0.015 wider than the drum, so that the two surfaces do not coincide. It
    // spans y 0.675 to 1.225, which just fits between the ribs at 0.62 and 1.28.
    model.Cylinder(1.05f, 0.5f, {.at = kUp * -0.2f, .color = theme::kHeader}, sides)
        .Cylinder(0.7f, 1.8f, {.at = kUp * 0.95f, .color = Color::Hex(0x3A3550)}, sides)
        .Cylinder(0.715f, 0.55f, {.at = kUp * 0.95f, .color = kMoney}, sides)
        .Sphere(0.16f, {.at = {0, 0.9f, -0.7f}, .scale = {1, 1.3f, 0.4f}, .color = kInk}, 8);
    for (const float y : {0.15f, 0.62f, 1.28f, 1.8f}) AddRib(model, 0.7f, 0.05f, y, sides, rounding.rib);
    return model.Build();
}

MeshPtr MakeOilSlick() {
    MeshBuilder model;
    // Scales a disc of radius 1 into an ellipse. The y scale stays 1, so `height` is the real
    // height whatever the radii.
    const auto puddle = [&](Vec2 at, Vec2 radii, float height, Color color) {
        model.Lathe({{1, 0}, {0.93f, height}, {0, height}},
                    {.at = {at.x, 0, at.y}, .scale = {radii.x, 1, radii.y}, .color = color}, 18);
    };
    const Color oil = Color::Hex(0x262038);
    puddle({0, 0}, {1.7f, 3.8f}, 0.05f, oil);
    puddle({-0.8f, -2.6f}, {1.2f, 1.7f}, 0.05f, oil);
    puddle({0.8f, 2.4f}, {1.2f, 2}, 0.05f, oil);
    puddle({1.6f, -3.4f}, {0.4f, 0.55f}, 0.05f, oil);
    // The coloured patches are higher than the oil's 0.05, which would otherwise cover them.
    puddle({-0.4f, -1}, {0.5f, 1.5f}, 0.065f, Color::Hex(0x5B3F8F));
    puddle({0.6f, 1.6f}, {0.35f, 1.1f}, 0.065f, Color::Hex(0x2C6F82));
    return model.Build();
}

MeshPtr MakeElectricPlate() {
    MeshBuilder model;
    // The layers lie at slightly different heights, the base at 0.02 and the border at 0.035,
    // since planes at one height would flicker.
    model.Plane({8, 8}, {.at = kUp * 0.02f, .color = Color::Hex(0x2B3560)});
    for (int stripe = 0; stripe < 10; ++stripe) {
        for (const float z : {-3.8f, 3.8f}) {
            // Ten stripes of 0.8 have their centres from -3.6 to 3.6, and so fill the plate's
            // width of 8 exactly.
            model.Plane({0.8f, 0.4f}, {.at = {0.8f * (static_cast<float>(stripe) - 4.5f), 0.035f, z},
                                       .color = stripe % 2 == 0 ? kMoney : kInk});
        }
    }
    const std::vector<Vec2> bolt{{0.7f, 2.4f},   {-1.3f, -0.3f}, {-0.1f, -0.3f},
                                 {-0.7f, -2.4f}, {1.3f, 0.5f},   {0.1f, 0.5f}};
    return model.Extrude(bolt, 0.04f, 0, {.at = kUp * 0.03f, .euler = kLyingAlongZ, .color = kMoney}).Build();
}

// Each Make function gives an instance of its own, and with it a static of its own. Make takes no
// arguments, so the models with a Rounding keep their statics themselves.
template <MeshPtr (*Make)()>
const MeshPtr& Kept() {
    static const MeshPtr mesh = Make();
    return mesh;
}

}  // namespace

const MeshPtr& Barrier() {
    return Kept<MakeBarrier>();
}
const MeshPtr& Bonfire() {
    return Kept<MakeBonfire>();
}
const MeshPtr& IceBlocks() {
    return Kept<MakeIceBlocks>();
}
const MeshPtr& FanHousing() {
    return Kept<MakeFanHousing>();
}
const MeshPtr& FanBlades() {
    return Kept<MakeFanBlades>();
}
const MeshPtr& BeachBall() {
    return Kept<MakeBeachBall>();
}
const MeshPtr& LowWall() {
    return Kept<MakeLowWall>();
}
const MeshPtr& VacuumCleaner() {
    static const MeshPtr mesh = MakeVacuumCleaner(kFine);
    return mesh;
}
const MeshPtr& FarVacuumCleaner() {
    static const MeshPtr mesh = MakeVacuumCleaner(kCoarse);
    return mesh;
}
const MeshPtr& OilDrum() {
    static const MeshPtr mesh = MakeOilDrum(kFine);
    return mesh;
}
const MeshPtr& FarOilDrum() {
    static const MeshPtr mesh = MakeOilDrum(kCoarse);
    return mesh;
}
const MeshPtr& OilSlick() {
    return Kept<MakeOilSlick>();
}
const MeshPtr& ElectricPlate() {
    return Kept<MakeElectricPlate>();
}

const MeshPtr& GlassCaseBase() {
    static const MeshPtr mesh =
        MeshBuilder().RoundedBox({2.7f, 0.3f, 1.7f}, 0.12f, {.at = kUp * 0.15f, .color = kMoney}).Build();
    return mesh;
}

const MeshPtr& GlassCaseInside() {
    // Starts at 1.38 - 1.1 = 0.28, sunk by 0.02 into the base, whose top is at 0.3.
    static const MeshPtr mesh = MeshBuilder().RoundedBox({2.3f, 2.2f, 1.3f}, 0.12f, {.at = kUp * 1.38f}, 1).Build();
    return mesh;
}

const MeshPtr& OilSpout() {
    static const MeshPtr mesh =
        MeshBuilder().Cone(0.2f, 0.32f, 0.6f, {.euler = kLyingAlongZ, .color = kSteel}, 10).Build();
    return mesh;
}

}  // namespace sudsway::content
