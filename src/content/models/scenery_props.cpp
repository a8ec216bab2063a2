/*
 * Adds the pieces of scenery, from flat patches to towers, to the shared `model`, taking sizes,
 * colours and turns from the shared `chance`. `plain` lowers the number of sides and simplifies a
 * tower's cornice, but never changes what is drawn from `chance`. That rule matters, because a
 * stretch is filled twice from the same number, once plain and once not, and its plots are then
 * paired one for one; an extra draw in one version would shift all that follows it. Props whose
 * parts need turning, scaling or new normals together are first built around their own origin and
 * then added in place.
 */
#include "content/models/scenery_props.h"

#include <algorithm>

namespace sudsway::content {
namespace {

constexpr Color kSand = Color::Hex(0xFFE3A6), kTrunk = Color::Hex(0xB9794A), kLeaf = Color::Hex(0x39BF5C);
constexpr Color kCoral = Color::Hex(0xFF6F61), kGlass = Color::Hex(0x4F8FD9);
// Measured from the runway's middle. It falls between the two rows of towers that `FillRooftops`
// places, at up to 11.5 and from 19 on.
constexpr float kRoundedCorniceReach = 15;
/// Of its radius, the ball that a sphere of a few sides still holds whole between its flat faces.
constexpr float kSurelyInside = 0.9f;

/// A round shape that runs into others, as the puffs of a cloud or the crown of a tree do.
struct Blob {
    Vec3 at;
    Vec3 radii;
    int sides;
    Color color = kWhite;

    // Dividing by the radii turns the ellipsoid into a unit ball, so one length decides. Along a
    // radius of 2, a point at 1.7 gives 0.85 and is buried, while one at 1.84 gives 0.92 and is
    // not. No radius may be zero.
    bool Buries(Vec3 point) const { return glm::length((point - at) / radii) < kSurelyInside; }
};

/// The blobs as one model, without the triangles of each that lie wholly inside another, where nothing sees them.
MeshPtr Blobs(std::initializer_list<Blob> blobs) {
    MeshBuilder joined;
    for (const Blob& blob : blobs) {
        const MeshPtr ball =
            MeshBuilder().Sphere(1, {.at = blob.at, .scale = blob.radii, .color = blob.color}, blob.sides).Build();
        const std::span<const Vertex> corners = ball->vertices();
        const std::span<const std::uint32_t> order = ball->indices();
        std::vector<std::uint32_t> shown;
        for (std::size_t first = 0; first + 2 < order.size(); first += 3) {
            // All three corners must lie in the same other blob. As that is convex, the whole
            // triangle then lies in it; one whose corners are spread over two blobs is kept, since
            // its middle may show.
            const auto buried = [&](const Blob& other) {
                return &other != &blob && std::all_of(&order[first], &order[first] + 3, [&](std::uint32_t corner) {
                    return other.Buries(corners[corner].position);
                });
            };
            if (std::ranges::none_of(blobs, buried)) shown.insert(shown.end(), &order[first], &order[first] + 3);
        }
        joined.Add(Mesh({corners.begin(), corners.end()}, std::move(shown)));
    }
    return joined.Build();
}

}  // namespace

// Takes seven tenths, rounded to the nearest: 14 becomes 10 and 8 becomes 6. The floor of 5 would
// raise a smaller count, so thin poles that go down to 3 sides choose their own number.
int SceneryProps::Sides(int sides) const {
    // Seen from this far, the outline of a round thing moves by about a pixel.
    return plain ? std::max(5, (sides * 7 + 5) / 10) : sides;
}

// Takes one draw. The list must not be empty, and the index relies on the whole-number `Range`
// leaving out its upper bound.
Color SceneryProps::AnyOf(std::initializer_list<std::uint32_t> colors) {
    return Color::Hex(colors.begin()[chance.Range(0, static_cast<int>(colors.size()))]);
}

// The profile runs from the rim inwards, which makes the disc face up. Only `radii.x` decides the
// number of sides.
void SceneryProps::Patch(Vec3 at, Vec2 radii, Color color) {
    model.Lathe({{1, 0}, {0, 0}}, {.at = at, .scale = {radii.x, 1, radii.y}, .color = color},
                Sides(radii.x > 2 ? 14 : 8));
}

// The radius must be above 1.1, or the profile would cross its own axis. The top lies at 0.8 to
// 0.85, which is why callers raise what stands on it by about that much.
void SceneryProps::Island(Vec3 at, float radius) {
    Patch(at + kUp * 0.12f, Vec2{radius + 0.8f}, Color::Hex(0x9BEBF7));
    model.Lathe({{radius, 0}, {radius - 0.4f, 0.5f}, {radius - 1.1f, 0.8f}, {0, 0.85f}}, {.at = at, .color = kSand},
                plain ? 12 : 14);
}

void SceneryProps::Mesa(Vec3 at) {
    const Vec3 size{chance.Range(3.f, 5.f), chance.Range(6.f, 14.f), chance.Range(3.f, 5.f)};
    // Each band starts at the radius and height where the one below it ends, so the three colours
    // meet without a gap.
    model.Lathe({{1.3f, 0}, {1, 0.2f}, {0.9f, 0.55f}}, {.at = at, .scale = size, .color = Color::Hex(0xE8875A)}, 8)
        .Lathe({{0.9f, 0.55f}, {0.86f, 0.7f}}, {.at = at, .scale = size, .color = Color::Hex(0xFFC08A)}, 8)
        .Lathe({{0.86f, 0.7f}, {0.8f, 0.94f}, {0.66f, 1}, {0, 1}},
               {.at = at, .scale = size, .color = Color::Hex(0xF29A66)}, 8);
}

void SceneryProps::Cloud(Vec3 at) {
    const float size = chance.Range(1.6f, 2.8f);
    const auto puff = [size, sides = Sides(14)](Vec3 at, float radius) {
        return Blob{.at = at * size, .radii = Vec3{1, 0.75f, 0.8f} * radius * size, .sides = sides};
    };
    // Kept apart from `model` so that the edit of the normals touches this cloud alone. A normal
    // pointing straight down becomes (-0.2, 0.55, -0.3) before it is normalised, and so is lit
    // from above.
    MeshBuilder cloud;
    cloud.Add(*Blobs({puff({0, 0.3f, 0}, 1.25f), puff({-1.3f, 0, 0}, 0.9f), puff({1.35f, 0, 0}, 0.95f),
                      puff({2.3f, -0.2f, 0}, 0.55f)}));
    // A cloud is seen from below, but must not look as dark as the ground that lights it.
    cloud.Edit([](Vertex& vertex) { vertex.normal = Normalized(vertex.normal * 0.45f + Vec3{-0.2f, 1, -0.3f}); });
    model.Add(*cloud.Build(), {.at = at});
}

void SceneryProps::Palm(Vec3 at) {
    const Vec3 top = at + Vec3{chance.Range(-1.f, 1.f), chance.Range(4.5f, 6.f), 0.3f};
    // The middle point is shifted back towards the foot by a quarter of the lean, so the trunk
    // rises steeply and bends over higher up: with a lean of 1, it is at 0.25 halfway.
    model.Tube({at, Lerp(at, top, 0.5f) + Vec3{(at.x - top.x) * 0.25f, 0, 0}, top}, {{0, 0.34f}, {1, 0.2f}},
               {.color = kTrunk}, Sides(6));
    for (int frond = 0; frond < 6; ++frond) {
        // Six fronds, 60 degrees apart, go all the way round. Using `at.z` turns each palm
        // differently without a draw from `chance`.
        const Vec3 turn{24, 60.f * static_cast<float>(frond) + at.z * 20, 0};
        // The middle lies 1.15 out along the frond and the half length is 1.4, so the inner ends
        // cross over the trunk's top and leave no hole there.
        model.Sphere(1,
                     {.at = top + Euler(turn) * Vec3{0, 0.15f, 1.15f},
                      .euler = turn,
                      .scale = {0.5f, 0.16f, 1.4f},
                      .color = kLeaf.Shaded(frond % 2 == 0 ? 0.15f : 0)},
                     Sides(6));
    }
}

void SceneryProps::Tree(Vec3 at, float size) {
    size *= chance.Range(0.85f, 1.2f);
    const Color crown = AnyOf({0x2FB85A, 0x4CCB52, 0x22A86B, 0xFFA9CB});
    // The trunk ends at 2.6 and the main crown reaches down to 2.0, both times `size`, so the
    // trunk's top is hidden.
    model.Cone(0.45f * size, 0.3f * size, 2.6f * size, {.at = at + kUp * 1.3f * size, .color = kTrunk}, Sides(6))
        .Add(*Blobs({{.at = at + kUp * 3.8f * size,
                      .radii = Vec3{1.8f * size},
                      .sides = plain ? 8 : 10,
                      .color = crown},  // fewer would point it
                     {.at = at + Vec3{1.2f, 3, -0.7f} * size,
                      .radii = Vec3{1.1f * size},
                      .sides = 8,
                      .color = crown.Shaded(0.14f)},
                     {.at = at + Vec3{-1.3f, 3.1f, -0.4f} * size,
                      .radii = Vec3{size},
                      .sides = 8,
                      .color = crown.Shaded(-0.06f)}}));
}

void SceneryProps::Cactus(Vec3 at) {
    const float height = chance.Range(3.5f, 5.f);
    const Piece green{.color = Color::Hex(0x45B86B)};
    model.Capsule(at, at + kUp * height, 0.6f, green, Sides(8))
        .Sphere(0.3f, {.at = at + kUp * (height + 0.6f), .color = Color::Hex(0xFF7FB0)}, Sides(6));
    // Each arm goes out to its elbow and then up by 1.2. Even at the least height of 3.5, the
    // higher arm ends at 3.37, below the trunk's end.
    for (const Vec3 elbow : {Vec3{1.35f, height * 0.45f, 0}, {-1.3f, height * 0.62f, 0}}) {
        model.Capsule(at + kUp * elbow.y, at + elbow, 0.38f, green, Sides(6))
            .Capsule(at + elbow, at + elbow + kUp * 1.2f, 0.38f, green, Sides(6));
    }
}

void SceneryProps::House(Vec3 at, float size) {
    const Color roof = AnyOf({0xFF6F61, 0x3D7BE0, 0xFF9A1F});
    MeshBuilder house;
    // Parts overlap to hide their seams: the walls reach 2.9 and the roof starts at 2.8. The door
    // and windows stand 0.03 off the walls so that they do not flicker.
    house
        .RoundedBox({3.4f, 3, 3.2f}, 0.2f,
                    {.at = {0, 1.4f, 0}, .color = AnyOf({0xFFF8EA, 0xFFD9E2, 0xFFF0B3, 0xD5F5E8})}, 1)
        .Extrude({{-2.15f, 0}, {2.15f, 0}, {0, 1.8f}}, 3.7f, 0.12f, {.at = {0, 2.8f, 0}, .color = roof})
        .Box({0.5f, 1.2f, 0.5f}, {.at = {1, 4, 0.5f}})
        .Quad({0.9f, 1.6f}, {.at = {-0.7f, 0.8f, -1.63f}, .color = roof.Shaded(-0.25f)})
        .Quad({0.9f, 0.9f}, {.at = {0.7f, 1.6f, -1.63f}, .color = kGlass});
    for (const float side : {-1.f, 1.f})
        house.Quad({1.3f, 0.9f}, {.at = {side * 1.73f, 1.6f, 0}, .euler = {0, -side * 90, 0}, .color = kGlass});
    // The front faces -z, and the sign of `at.x` turns it towards the runway on either side.
    model.Add(*house.Build(),
              {.at = at, .euler = {0, std::copysign(chance.Range(5.f, 25.f), at.x), 0}, .scale = Vec3{size}});
}

void SceneryProps::Lighthouse(Vec3 at) {
    constexpr float kBand = 2.2f;
    for (int band = 0; band < 5; ++band) {
        const auto low = static_cast<float>(band);
        // A band's upper radius is the next one's lower radius, as with 1.83 between the first
        // two. The five end at 11, where the gallery covers the open top.
        model.Lathe({{2 - 0.17f * low, kBand * low}, {1.83f - 0.17f * low, kBand * (low + 1)}},
                    {.at = at, .color = band % 2 == 0 ? kCoral : kWhite}, Sides(10));
    }
    model.Cone(1.7f, 1.7f, 0.3f, {.at = at + kUp * 11.1f}, Sides(10))
        .Cone(0.9f, 0.9f, 1.4f, {.at = at + kUp * 11.9f, .color = Color::Hex(0xFFE066)}, Sides(8))
        .Cone(1.4f, 0, 1.4f, {.at = at + kUp * 13.3f, .color = kCoral}, Sides(10));
}

void SceneryProps::Tower(Vec3 at, float height) {
    constexpr float kWidth = 7, kStorey = 2.2f;
    const Color wall = AnyOf({0xFFB8C9, 0xFFD9A8, 0xA9D4FF, 0xD9C4FF, 0xB6F0DC}), lit = Color::Hex(0xFFF6CF);
    model.Box({kWidth, height, kWidth}, {.at = at + kUp * height / 2.f, .color = wall});
    // Away from the runway, the rounding of the cornice's upright corners is too small to see.
    const Vec3 cornice{kWidth + 0.6f, 0.6f, kWidth + 0.6f};
    const Piece rim{.at = at + kUp * height, .color = wall.Shaded(0.55f)};
    if (!plain && std::abs(at.x) < kRoundedCorniceReach) {
        model.RoundedBox(cornice, 0.2f, rim, 1);
    } else {
        const float half = cornice.x / 2;
        model.Extrude({{-half, -half}, {half, -half}, {half, half}, {-half, half}}, cornice.y, 0.2f,
                      {.at = rim.at, .euler = {90, 0, 0}, .color = rim.color});
    }

    const float inward = -std::copysign(1.f, at.x);
    // Windows are counted down from the top: a height of 6.5 gives rows at 4.9 and 2.7. As the
    // loop stops before a storey reaches the ground, y stays above 0.6, half a pane, and no pane
    // sinks into it.
    for (int storey = 1; static_cast<float>(storey) * kStorey < height; ++storey) {
        const float y = height - static_cast<float>(storey) * kStorey + 0.6f;
        for (const float across : {-2.1f, 0.f, 2.1f}) {
            // One draw colours two panes, one on the face towards -z and one on the face towards
            // the runway.
            const Color pane = chance.Value() < 0.4f ? lit : kGlass;
            model.Quad({1.2f, 1.2f}, {.at = at + Vec3{across, y, -kWidth / 2 - 0.04f}, .color = pane})
                .Quad({1.2f, 1.2f}, {.at = at + Vec3{inward * (kWidth / 2 + 0.04f), y, across},
                                     .euler = {0, -inward * 90, 0},
                                     .color = pane});
        }
    }

    // The cornice is 0.6 high around `height`, so its top is 0.3 above. A parasol of radius 1.5
    // here reaches at most 3 from the middle, within the wall's 3.5.
    const Vec3 roof = at + Vec3{inward * 1.4f, height + 0.3f, chance.Range(-1.5f, 1.5f)};
    if (chance.Value() < 0.5f) return Parasol(roof);
    // A tank, open at both ends: the roof stands on its top and its bottom stands on the cornice.
    model.Lathe({{1, 0}, {1, 2}}, {.at = roof, .color = kTrunk}, Sides(10))
        .Cone(1.25f, 0, 0.9f, {.at = roof + kUp * 2.45f, .color = kCoral}, Sides(10));
}

void SceneryProps::Sailboat(Vec3 at) {
    MeshBuilder boat;
    // The mast's foot, at 0.5, is sunk in the hull, and the sails start 0.15 to either side of the
    // mast.
    boat.Lathe({{0, -0.3f}, {0.8f, 0}, {1, 0.7f}, {0.85f, 0.75f}, {0, 0.6f}},
               {.scale = {2.2f, 1, 0.9f}, .color = AnyOf({0xFF6F61, 0xFFC933})}, Sides(12))
        .Cone(0.09f, 0.06f, 4.2f, {.at = {0, 2.6f, 0}, .color = kTrunk}, plain ? 3 : 5)
        .Extrude({{0.15f, 0}, {2, 0}, {0.15f, 3.3f}}, 0.08f, 0, {.at = {0, 1.2f, 0}})
        .Extrude({{-1.5f, 0}, {-0.15f, 0}, {-0.15f, 2.6f}}, 0.08f, 0,
                 {.at = {0, 1.2f, 0}, .color = Color::Hex(0xFFD9E2)});
    model.Add(*boat.Build(), {.at = at, .euler = {0, chance.Range(-35.f, 35.f), 0}});
}

void SceneryProps::Parasol(Vec3 at) {
    const Color canvas = AnyOf({0xFF6F61, 0xFFC933, 0x3D7BE0});
    // The three rings of the canopy need the same number of sides, or their shared edges would not
    // meet.
    const int sides = Sides(10);
    model.Cone(0.06f, 0.06f, 2.2f, {.at = at + kUp * 1.1f}, plain ? 3 : 5)
        .Lathe({{1.5f, 1.9f}, {1, 2.3f}}, {.at = at, .color = canvas}, sides)
        .Lathe({{1, 2.3f}, {0.5f, 2.52f}}, {.at = at}, sides)
        .Lathe({{0.5f, 2.52f}, {0, 2.6f}}, {.at = at, .color = canvas}, sides);
}

}  // namespace sudsway::content
