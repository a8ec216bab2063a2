/*
 * Builds the meshes and tile materials of the runway: a floor, rails and water that span z 0 to 1,
 * and the finish arch, bunting and yard props that dress it. Models that take no argument are
 * built at their first call and kept in function-local statics, so later calls return the same
 * mesh. `OpenRunwaySides` filters the triangles of `RunwaySides`, and so has that built first if
 * need be. Models that take a length are built anew at each call.
 */
#include "content/models/runway_models.h"

#include "content/models/kept_triangles.h"
#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

constexpr float kHalf = kRunwayWidth / 2;
constexpr float kChannelWidth = 0.95f;

/// A rail along the stretch. It is scaled far more along z than across, so only its cross-section is rounded.
void AddRail(MeshBuilder& model, Vec2 center, Vec2 size, Color color) {
    const Vec2 half = size * 0.5f;
    // The rounding may not pass half the width or height: the rail 0.16 wide gets 0.08, the wider
    // ones 0.16.
    const float radius = std::min({half.x, half.y, 0.16f});
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        for (int step = 0; step <= 3; ++step) {
            const float angle = Radians(90.f * static_cast<float>(corner) + 30.f * static_cast<float>(step));
            // Pulling the arcs' centres in by only 0.99 of the radius keeps neighbouring arcs from
            // ending in one doubled point. Where the radius is the whole half width of 0.08, they
            // end at x 0.0008 and -0.0008 instead.
            outline.push_back((half - radius * 0.99f) * side + radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    model.Extrude(outline, 1, 0, {.at = {center, 0.5f}, .color = color});
}

Material Tiles(Color light, Color dark) {
    // Even, so that the chequer carries on unbroken where the texture repeats.
    constexpr int kAcross = 4;
    auto texture = Texture::Generate(128, 128, [=](Vec2 uv) {
        const Vec2 place = uv * static_cast<float>(kAcross);
        // The distance to the nearest edge of the tile on each axis, 0 at a joint and 0.5 in the
        // middle: a place of 2.25 gives 0.25.
        const Vec2 toEdge = 0.5f - glm::abs(glm::fract(place) - 0.5f);
        const Color tile = (static_cast<int>(place.x) + static_cast<int>(place.y)) % 2 == 0 ? light : dark;
        return Lerp(dark.Shaded(-0.07f), tile, glm::smoothstep(0.f, 0.045f, std::min(toEdge.x, toEdge.y)));
    });
    texture->wrap = Texture::Wrap::Repeat;
    texture->filter = Texture::Filter::Mipmapped;
    return {.gloss = 0.25f, .texture = texture};
}

}  // namespace

const MeshPtr& RunwayFloor() {
    static const MeshPtr mesh = MeshBuilder().Plane({kRunwayWidth, 1}, {.at = {0, 0, 0.5f}}).Build();
    return mesh;
}

const MeshPtr& RunwaySides() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        AddRail(model, {kHalf + 0.2f, -0.3f}, {0.44f, 1.1f}, theme::kHeader);
        AddRail(model, {-kHalf - 0.06f, -0.1f}, {0.16f, 0.5f}, theme::kHeader);
        AddRail(model, {-kHalf - kChannelWidth - 0.3f, -0.3f}, {0.36f, 1.1f}, theme::kHeader);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& OpenRunwaySides() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(
        KeptTriangles(*RunwaySides(), [](const Vertex& a, const Vertex& b, const Vertex& c) {
            // The cross product is not normalised, so z is measured against its length. The square
            // ends face along z and go; the rails' long faces have no z and stay. A triangle
            // without area fails the strict comparison and goes too.
            const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
            return std::abs(facing.z) < 0.5f * glm::length(facing);
        }));
    return mesh;
}

// The water runs from x -5.12 to -4.07, a little way into the rails on both sides (their faces are
// at -5.07 and -4.14), so no gap shows along its edges.
const MeshPtr& ChannelWater() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Plane({kChannelWidth + 0.1f, 1}, {.at = {-kHalf - 0.12f - kChannelWidth / 2, -0.2f, 0.5f}})
            .Build();
    return mesh;
}

Material RunwayTiles() {
    static const Material tiles = Tiles(Color::Hex(0xF4F7FB), Color::Hex(0xE3EAF4));
    return tiles;
}

Material EndingTiles() {
    static const Material tiles = Tiles(Color::Hex(0xFFF6DE), Color::Hex(0xFFE8B8));
    return tiles;
}

namespace {

/// Three squares of 0.42, stacked down from `top`, starting ink or white by `column`. Side by side, columns hide
/// each other's sides, so only the free end, which faces along `end`, has one.
void AddFlagColumn(MeshBuilder& model, Vec3 top, int column, float end) {
    constexpr float kSquare = 0.42f, kCloth = 0.06f;
    for (int row = 0; row < 3; ++row) {
        const Color color = (column + row) % 2 == 0 ? theme::kInk : kWhite;
        const Vec3 middle = top - kUp * (kSquare * (static_cast<float>(row) + 0.5f));
        model.Quad(Vec2{kSquare}, {.at = middle - kForward * (kCloth / 2), .color = color})
            .Quad(Vec2{kSquare}, {.at = middle + kForward * (kCloth / 2), .euler = {0, 180, 0}, .color = color});
        if (end != 0) {
            model.Quad({kCloth, kSquare},
                       {.at = middle + kRight * (end * kSquare / 2), .euler = {0, -90 * end, 0}, .color = color});
        }
        // Only the top square has a lid and only the bottom one an underside, since the squares
        // between them touch.
        if (row == 0) model.Plane({kSquare, kCloth}, {.at = top, .color = color});
        if (row == 2) {
            model.Plane({kSquare, kCloth}, {.at = top - kUp * (3 * kSquare), .euler = {180, 0, 0}, .color = color});
        }
    }
}

}  // namespace

const MeshPtr& FinishArch() {
    static const MeshPtr mesh = [] {
        constexpr float kHeight = 4.6f, kSquare = 0.8f;
        MeshBuilder model;
        for (int column = 0; column < 10; ++column) {
            for (int row = 0; row < 3; ++row) {
                // Ten squares of 0.8 fill the runway's width of 8, with middles from -3.6 to 3.6.
                // The small lift keeps them from flickering against the floor at y 0.
                const Vec3 at{(static_cast<float>(column) - 4.5f) * kSquare, 0.015f,
                              static_cast<float>(row - 1) * kSquare};
                model.Plane(Vec2{kSquare}, {.at = at, .color = (column + row) % 2 == 0 ? theme::kInk : kWhite});
            }
        }
        for (const float side : {-1.f, 1.f}) {
            const float x = side * (kHalf + 0.3f);
            // The foot stands on the floor and the pole in the foot and the ball, so none needs an end.
            model
                .Lathe({{0.42f, 0}, {0.42f, 0.58f}, {0.3f, 0.7f}, {0, 0.7f}},
                       {.at = {x, 0, 0}, .color = theme::kHeader})
                .Lathe({{0.17f, 0.6f}, {0.17f, kHeight}}, {.at = {x, 0, 0}}, 10)
                .Sphere(0.32f, {.at = {x, kHeight + 0.15f, 0}, .color = theme::kMoney});
            // A chequered flag, flying inwards, a column of squares at a time. Its end by the pole stands in the pole.
            for (int column = 0; column < 4; ++column) {
                // Columns lie one square's width apart, and the sine moves each up or down by at
                // most 0.07, which makes the flag wave.
                const Vec3 top{x - side * (0.38f + 0.42f * static_cast<float>(column)),
                               kHeight - 0.5f + 0.21f + 0.07f * std::sin(static_cast<float>(column) * 1.7f), 0};
                AddFlagColumn(model, top, column, column == 3 ? -side : 0);
            }
        }
        return model.Build();
    }();
    return mesh;
}

MeshPtr MakeBunting(float length, bool plain) {
    constexpr int kSpans = 4, kFlags = 6;
    constexpr float kHeight = 2.4f, kPole = 0.08f, kPoleTop = 0.06f;
    // Seen far off, a ball is a few pixels and the cord less than one, so few sides and a straighter sag will do.
    const int ballSides = plain ? 6 : 8, poleSides = plain ? 3 : 6;
    // One step more than there are flags puts a point of the cord at each knot. With the 4 steps
    // of a plain one, the cord passes slightly above the knots, which stay on the true curve.
    const int cordSteps = plain ? 4 : kFlags + 1;
    const Color colors[] = {theme::kBad, theme::kMoney, theme::kGood};
    const float span = length / kSpans;
    // The cord's height, from 2.25 at both poles down to 1.75 halfway between them.
    const auto sag = [](float share) { return kHeight - 0.15f - 2 * share * (1 - share); };
    MeshBuilder model;
    // These are the middles of the two outer rails in `RunwaySides`, so a change to either place
    // has to be made in both.
    for (const float x : {-kHalf - kChannelWidth - 0.3f, kHalf + 0.2f}) {
        for (int pole = 0; pole < kSpans; ++pole) {
            // Poles stand at the start of each span only. The last cord ends at `length` with no
            // pole there, ready for the first pole of bunting laid on from that point.
            const float z = span * static_cast<float>(pole);
            // The foot stands in the kerb, so it has no bottom.
            model.Lathe({{kPole, 0}, {kPoleTop, kHeight}, {0, kHeight}}, {.at = {x, 0, z}}, poleSides)
                .Sphere(0.17f, {.at = {x, kHeight, z}, .color = theme::kMoney}, ballSides);
            for (int flag = 1; flag <= kFlags; ++flag) {
                const float share = static_cast<float>(flag) / (kFlags + 1);
                const Vec3 knot{x, sag(share), z + span * share};
                model.Cone(0, 0.26f, 0.55f, {.at = knot - kUp * 0.28f, .color = colors[flag % 3]}, 4);
            }
            std::vector<Vec3> cord;
            for (int step = 0; step <= cordSteps; ++step) {
                const float share = static_cast<float>(step) / static_cast<float>(cordSteps);
                cord.emplace_back(x, sag(share), z + span * share);
            }
            model.Tube(cord, {{0, 0.025f}}, {}, 3);
        }
    }
    return model.Build();
}

MeshPtr MakeYardProps(float length) {
    constexpr int kCount = 4;
    MeshBuilder model;
    for (int prop = 0; prop < kCount; ++prop) {
        // Cones and tyres swap sides at each step. The even count lets the pattern carry on when
        // stretches follow each other.
        const float z = length * static_cast<float>(prop) / kCount, side = prop % 2 == 0 ? 1 : -1;
        // The second cone is a band just proud of the first: at its lower edge, y 0.6, its radius
        // is 0.235 where the big cone has about 0.223.
        model.Cone(0.32f, 0.07f, 0.9f, {.at = {side * (kHalf + 0.2f), 0.7f, z}, .color = theme::kReward}, 10)
            .Cone(0.235f, 0.18f, 0.2f, {.at = {side * (kHalf + 0.2f), 0.7f, z}}, 10);
        for (const float y : {0.4f, 0.7f})
            model.Torus(0.32f, 0.16f, {.at = {-side * (kHalf + 0.3f), y, z}, .color = theme::kInk}, 10);
    }
    return model.Build();
}

}  // namespace sudsway::content
