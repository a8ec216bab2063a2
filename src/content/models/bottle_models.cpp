/*
 * Builds the water bottle, a plainer version of its glass and trim, and the covers and props that
 * go round it. The pieces are turned about or set round the y axis with the foot at y 0, and the
 * front faces negative z, so they fit together unshifted; the crack alone is drawn around y 0 and
 * needs a height. Outline is the shape that the glass and the mud and suds coats share. Each mesh
 * is made on the first call and kept in a static.
 */
#include "content/models/bottle_models.h"

#include "content/models/cover_models.h"
#include "content/screens/kit/theme.h"
#include "platform/scene/random.h"

namespace sudsway::content {
namespace {

constexpr int kSides = 14;
/// The far bottle's glass and trim. Its outline stays within a pixel of the fine one's beyond kFarBottleDistance.
constexpr int kFarSides = 10;

/// The bottle's outline, `margin` outside the glass.
std::vector<Vec2> Outline(float margin) {
    // The widest radius, 0.7, is kBottleRadius written out. BottleCrack bends round that constant,
    // so the two have to change together.
    std::vector<Vec2> outline{{0.6f, 0.03f},
                              {0.7f, 0.2f},
                              {0.7f, 1.25f},
                              {0.64f, 1.5f},
                              {0.46f, 1.72f},
                              {0.27f, 1.86f},
                              {0.24f, kBottleMouthHeight}};
    // Only the radius grows, not the height, so a coat ends level with the glass at the mouth.
    for (Vec2& point : outline) point.x += margin;
    return outline;
}

/// An arc from the collar to the side.
std::vector<Vec3> Handle() {
    std::vector<Vec3> path;
    for (int step = 0; step <= 8; ++step) {
        // Nine points from 122 down to -78 degrees. The first is near (0.28, 1.91), on the collar,
        // and the last near (0.61, 1.09), inside the glass radius of 0.7, which hides the tube's
        // open end.
        const float angle = Radians(122 - 25 * static_cast<float>(step));
        path.emplace_back(0.52f + 0.45f * std::cos(angle), 1.53f + 0.45f * std::sin(angle), 0);
    }
    return path;
}

/// The `index`th of `count` places round the bottle.
Vec3 Around(int index, int count, float radius, float y) {
    // Index 0 is at the front, on negative z, and a quarter of the way round is at positive x.
    const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::sin(angle), y, -radius * std::cos(angle)};
}

MeshPtr MakeGlass(int sides) {
    return MeshBuilder()
        .Lathe(Outline(0), {}, sides)
        .Edit([](Vertex& vertex) {
            // Glass is seen by its edges.
            const float edge = std::abs(vertex.normal.x);
            vertex.color = Color32::From(kWhite.WithAlpha(0.16f + 0.84f * edge * edge * edge));
        })
        .Build();
}

MeshPtr MakeTrim(int sides, int ringSides, int handleSides) {
    // The last capsule is a streak on the front left of the glass: its axis is about 0.7 from the
    // middle, so half of its thickness stands out.
    return MeshBuilder()
        .Lathe({{0, 0}, {0.66f, 0}, {0.73f, 0.07f}, {0.72f, 0.17f}, {0.66f, 0.17f}}, {.color = theme::kHeader}, sides)
        .Torus(0.27f, 0.055f, {.at = kUp * 1.9f, .color = theme::kHeader}, ringSides)
        .Tube(Handle(), {{0, 0.085f}}, {.color = theme::kHeader}, handleSides)
        .Capsule({-0.4f, 0.55f, -0.57f}, {-0.4f, 1.2f, -0.57f}, 0.04f, {}, 4)
        .Build();
}

}  // namespace

const MeshPtr& BottleGlass() {
    static const MeshPtr mesh = MakeGlass(kSides);
    return mesh;
}

// With ten sides the middle of a facet draws in to 0.7 * cos 18 degrees, or 0.666, just outside
// BottleInside's 0.66. Nine sides would give 0.658 and let the water poke through.
const MeshPtr& FarBottleGlass() {
    static const MeshPtr mesh = MakeGlass(kFarSides);
    return mesh;
}

const MeshPtr& BottleInside() {
    // Stays about 0.04 inside the glass all the way up. The outline starts and ends at radius 0,
    // which gives the water a floor and a flat top at kBottleWaterHeight.
    static const MeshPtr mesh = MeshBuilder()
                                    .Lathe({{0, 0.1f},
                                            {0.6f, 0.1f},
                                            {0.66f, 0.22f},
                                            {0.66f, 1.25f},
                                            {0.6f, 1.5f},
                                            {0.47f, kBottleWaterHeight},
                                            {0, kBottleWaterHeight}},
                                           {}, kSides)
                                    .Build();
    return mesh;
}

const MeshPtr& BottleTrim() {
    static const MeshPtr mesh = MakeTrim(kSides, 10, 6);
    return mesh;
}

const MeshPtr& FarBottleTrim() {
    static const MeshPtr mesh = MakeTrim(kFarSides, 6, 4);
    return mesh;
}

const MeshPtr& BottleCap() {
    static const MeshPtr mesh =
        MeshBuilder().Cylinder(0.31f, 0.26f, {.at = kUp * kBottleMouthHeight, .color = theme::kReward}, 12).Build();
    return mesh;
}

const MeshPtr& BottleCrack() {
    static const MeshPtr mesh = [] {
        const auto onGlass = [](Vec2 point) {
            // Treats x as a distance along the glass, so the flat drawing wraps without
            // stretching: x 0.52 is 0.74 radians, or about 43 degrees, round from the front. This
            // fits the straight part of the side, between heights 0.2 and 1.25.
            const float angle = point.x / kBottleRadius;
            return Vec3{kBottleRadius * std::sin(angle), point.y, -kBottleRadius * std::cos(angle)};
        };
        MeshBuilder model;
        const Piece ink{.color = theme::kInk};
        const Vec2 zigzag[] = {{-0.52f, 0.12f}, {-0.33f, -0.1f}, {-0.17f, 0.12f}, {0, -0.08f},
                               {0.16f, 0.15f},  {0.33f, -0.08f}, {0.52f, 0.06f}};
        for (std::size_t i = 1; i < std::size(zigzag); ++i) {
            // The sum of the two x values is twice the segment's middle, so the crack thins
            // towards its ends, from about 0.058 near the centre to 0.027.
            const float width = 0.065f - 0.045f * std::abs(zigzag[i - 1].x + zigzag[i].x);
            model.Capsule(onGlass(zigzag[i - 1]), onGlass(zigzag[i]), width, ink, 4);
        }
        // A branch off the fifth point; adding points before it would move where the branch
        // starts.
        model.Capsule(onGlass(zigzag[4]), onGlass({0.1f, 0.42f}), 0.025f, ink, 4);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& BottleMud() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model.Lathe({{1.1f, 0.01f}, {1.02f, 0.1f}, {0.75f, 0.22f}}, {}, 9);
        model.Lathe(Outline(0.05f), {}, kSides);
        Random scatter(4);
        for (int lump = 0; lump < 6; ++lump)
            model.Sphere(scatter.Range(0.2f, 0.32f), {.at = Around(lump, 6, 0.85f, 0.08f), .scale = {1, 0.7f, 1}}, 6);
        // Projects the texture flat from the front: the puddle's rim at x 1.1 gets 0.87 and the
        // mouth at y 2.15 gets 0.93. It has to run after the last piece is added, as it sets the
        // coordinates of what the builder holds.
        const auto project = [](Vertex& vertex) {
            vertex.uv = {0.5f + vertex.position.x / 3, vertex.position.y / 2.3f};
        };
        return model.Edit(project).Build();
    }();
    return mesh;
}

const MeshPtr& BottleEmbers() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        Random scatter(6);
        for (int coal = 0; coal < 18; ++coal) {
            // Even coals form a wide low ring and odd ones a narrower ring above it. Each ring has
            // nine, 40 degrees apart, and the upper one is shifted by 20 to sit over the gaps.
            const bool isLow = coal % 2 == 0;
            const Piece piece{.at = Around(coal, 18, isLow ? 0.86f : 0.72f, isLow ? 0.1f : 0.36f),
                              .euler = scatter.InsideUnitSphere() * 90.f,
                              .color = kWhite.Shaded(-scatter.Range(0.f, 0.85f))};
            model.Sphere(scatter.Range(0.2f, 0.28f), piece, 5);
        }
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& BottleIce() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model.RoundedBox({1.75f, 1.8f, 1.65f}, 0.16f, {.at = kUp * 0.9f, .euler = {0, 14, 0}}, 1);
        AddCrystal(model, {-0.85f, 0, -0.8f}, 0.95f, 18);
        AddCrystal(model, {0.72f, 0, -1}, 0.65f, -20);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& BottleSnow() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model.RoundedBox({1.85f, 0.2f, 1.75f}, 0.1f, {.at = kUp * 1.8f}, 1);
        Random scatter(9);
        for (int icicle = 0; icicle < 6; ++icicle) {
            // Spaced 0.3 apart from x -0.75 to 0.75. Their tops are at 1.75, inside the snow slab,
            // so no gap shows.
            const float length = scatter.Range(0.25f, 0.7f), x = -0.75f + 0.3f * static_cast<float>(icicle);
            model.Cone(0, 0.11f, length, {.at = {x, 1.75f - length / 2, -0.82f}}, 5);
        }
        // Slab and icicles are laid out square and then turned together. The 14 degrees must match
        // BottleIce, whose front face the icicles hang along.
        return MeshBuilder().Add(*model.Build(), {.euler = {0, 14, 0}}).Build();
    }();
    return mesh;
}

const MeshPtr& BottleSuds() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model.Lathe(Outline(0.05f), {}, kSides);
        // Eight balls at radius 0.8 are 0.61 apart, so with a radius of 0.3 they nearly touch and
        // close the ring.
        for (int puff = 0; puff < 8; ++puff) model.Sphere(0.3f, {.at = Around(puff, 8, 0.8f, 0.08f)}, 6);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& BottleStake() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Cylinder(0.14f, 1.9f, {.at = kUp * 0.95f, .color = Color::Hex(0x8A5A2E)}, 8)
                                    .Cylinder(0.2f, 0.14f, {.at = kUp * 1.9f, .color = Color::Hex(0xB98046)}, 8)
                                    .Build();
    return mesh;
}

}  // namespace sudsway::content
