/*
 * Builds the meshes for mud, a treasure chest, a coin, bundles of bills and a marker sign out of
 * simple solids. Every public function makes its mesh on the first call, keeps it in a local
 * static and hands out that same one from then on. Where a thing has a near and a far version, one
 * maker builds both from a flag or side counts, so that a change of shape reaches both. The mud
 * stays white, with its shading in the vertex colours.
 */
#include "content/models/treasure_models.h"

#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/random.h"

namespace sudsway::content {
namespace {

constexpr Color kWood = Color::Hex(0xC9672E), kGold = theme::kMoney;
constexpr Color kBill = Color::Hex(0x3CC45F);

/// Darker towards the ground, and mottled.
void ShadeMud(Vertex& vertex, float height) {
    const Vec3 p = vertex.position;
    const float mottle = 0.06f * std::sin(p.x * 7 + p.y * 5) * std::sin(p.z * 6 - p.y * 4);
    // At the ground the darkening is 0.2 give or take 0.06 of mottling; at full height it is 0.06
    // at most, as the clamp drops negative sums and mottling can't lighten the white.
    vertex.color = Color32::From(kWhite.Shaded(-Clamp01(0.2f * (1 - p.y / height) + mottle)));
}

}  // namespace

namespace {

MeshPtr MakeMudHeap(bool plain) {
    MeshBuilder model;
    if (plain) {
        // Four of the seven profile points below, so the outline stays close to the finer heap's.
        model.Lathe({{1.22f, 0}, {1.05f, 0.4f}, {0.68f, 1.2f}, {0, 1.5f}}, {}, 8);
    } else {
        model.Lathe({{1.22f, 0}, {1.2f, 0.14f}, {1.05f, 0.4f}, {0.92f, 0.8f}, {0.68f, 1.2f}, {0.35f, 1.44f}, {0, 1.5f}},
                    {}, 12);
    }
    // The fixed seed gives both versions the same lumps. Each radius is drawn before the hidden
    // lump is skipped, or the lump after it would change size.
    Random scatter(5);
    for (int lump = 0; lump < 6; ++lump) {
        // Lumps go round in steps of 62 degrees and alternate low and high: even ones lie 0.95 out
        // at height 0.2, odd ones 0.62 out at height 0.85. Lump 4 comes to 448 degrees, which is
        // 88, almost straight along +z.
        const float angle = Radians(200 + 62 * static_cast<float>(lump)), low = lump % 2 == 0 ? 1 : 0;
        const float out = 0.62f + 0.33f * low;
        const float radius = scatter.Range(0.3f, 0.42f);
        // The low lump at the back hides behind the heap from every camera of the ending.
        if (lump == 4) continue;
        model.Sphere(radius,
                     {.at = {out * std::cos(angle), 0.85f - 0.65f * low, out * std::sin(angle)}, .scale = {1, 0.8f, 1}},
                     plain ? 5 : 7);
    }
    // Shaded once all parts are joined, so a lump is as dark as the heap at the same height.
    return model.Edit([](Vertex& vertex) { ShadeMud(vertex, 1.5f); }).Build();
}

}  // namespace

const MeshPtr& MudHeap() {
    static const MeshPtr mesh = MakeMudHeap(false);
    return mesh;
}

const MeshPtr& PlainMudHeap() {
    static const MeshPtr mesh = MakeMudHeap(true);
    return mesh;
}

namespace {

MeshPtr MakeMudSlop(int sides, int lumpSides) {
    MeshBuilder model;
    model.Lathe({{1.05f, 0}, {0.95f, 0.07f}, {0.66f, 0.16f}, {0.6f, 0.55f}, {0.66f, 0.82f}, {0.45f, 0.97f}, {0, 1}},
                {.scale = {0.9f, 1, 1.15f}}, sides);
    // Lumps farther from the middle sit lower and farther back, following the round front: x = 0.1
    // gives height 0.78 and z = -0.45, x = 0.6 gives 0.68 and -0.3.
    for (const float x : {-0.55f, 0.1f, 0.6f}) {
        model.Sphere(0.3f, {.at = {x, 0.8f - 0.2f * std::abs(x), -0.48f + 0.3f * std::abs(x)}, .scale = {1, 0.6f, 1}},
                     lumpSides);
    }
    return model.Edit([](Vertex& vertex) { ShadeMud(vertex, 1); }).Build();
}

}  // namespace

const MeshPtr& MudSlop() {
    static const MeshPtr mesh = MakeMudSlop(12, 8);
    return mesh;
}

const MeshPtr& FarMudSlop() {
    static const MeshPtr mesh = MakeMudSlop(8, 6);
    return mesh;
}

namespace {

MeshPtr MakeChestBase(bool plain) {
    MeshBuilder model;
    // Far off, a bevel is less than a pixel.
    const auto block = [&](Vec3 size, float radius, const Piece& piece) {
        if (plain)
            model.Box(size, piece);
        else
            model.RoundedBox(size, radius, piece, 1);
    };
    block({1.3f, 0.64f, 0.86f}, 0.07f, {.at = {0, 0.32f, 0}, .color = kWood});
    // The rim's top is 0.62 + 0.06 = 0.68, the height of kChestHinge, so the closed lid rests on
    // it. The coins are a flattened ball centred there, 0.2 high, which fits under the lid's arch
    // of 0.42.
    block({1.38f, 0.12f, 0.94f}, 0.04f, {.at = {0, 0.62f, 0}, .color = kGold});
    model.Sphere(0.5f, {.at = {0, 0.68f, 0}, .scale = {1.15f, 0.4f, 0.72f}, .color = kGold.Shaded(0.25f)},
                 plain ? 6 : 8);
    // Bands at the same x as the lid's, so they line up when it is shut.
    for (const float x : {-0.42f, 0.42f}) model.Box({0.16f, 0.6f, 0.9f}, {.at = {x, 0.3f, 0}, .color = kGold});
    return model.Build();
}

MeshPtr MakeChestLid(bool plain) {
    const int steps = plain ? 4 : 6;
    std::vector<Vec2> arch;
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi * static_cast<float>(step) / static_cast<float>(steps);
        arch.emplace_back(0.45f * std::cos(angle), 0.42f * std::sin(angle));
    }
    MeshBuilder model;
    // The quarter turn lays the arch along x. Moving it back by its half width of 0.45 puts its
    // rear edge on the origin, the hinge, so turning the lid about its origin opens it.
    model.Extrude(arch, 1.3f, plain ? 0 : 0.04f,
                  {.at = {0, 0, -0.45f}, .euler = {0, 90, 0}, .color = kWood.Shaded(0.1f)});
    for (const float x : {-0.42f, 0.42f}) {
        model.Extrude(arch, 0.16f, 0,
                      {.at = {x, 0, -0.45f}, .euler = {0, 90, 0}, .scale = {1.06f, 1.08f, 1}, .color = kGold});
    }
    // The inside, which an open chest shows to the player.
    model.Box({1.36f, 0.06f, 0.94f}, {.at = {0, 0, -0.45f}, .color = kGold})
        .Box({1.1f, 0.08f, 0.68f}, {.at = {0, 0, -0.45f}, .color = Color::Hex(0xC2304A)});
    // The lock belongs to the lid and swings with it. It reaches 0.17 below the hinge's height, so
    // it covers the seam when the chest is shut.
    const Piece lock{.at = {0, 0, -0.93f}, .color = kGold};
    if (plain)
        model.Box({0.26f, 0.34f, 0.1f}, lock);
    else
        model.RoundedBox({0.26f, 0.34f, 0.1f}, 0.04f, lock, 1);
    return model.Box({0.07f, 0.14f, 0.02f}, {.at = {0, -0.02f, -0.98f}, .color = theme::kInk}).Build();
}

}  // namespace

const MeshPtr& ChestBase() {
    static const MeshPtr mesh = MakeChestBase(false);
    return mesh;
}

const MeshPtr& PlainChestBase() {
    static const MeshPtr mesh = MakeChestBase(true);
    return mesh;
}

const MeshPtr& ChestLid() {
    static const MeshPtr mesh = MakeChestLid(false);
    return mesh;
}

const MeshPtr& PlainChestLid() {
    static const MeshPtr mesh = MakeChestLid(true);
    return mesh;
}

const MeshPtr& Coin() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Cylinder(0.5f, 0.14f, {.color = kGold}, 10)
                                    .Cone(0.33f, 0.33f, 0.16f, {.color = theme::kReward}, 10)
                                    .Build();
    return mesh;
}

namespace {

/// A box whose edges are cut at 45 degrees, each cut shaded from one face's normal to the other's: from a few metres
/// off it reads as the once-rounded box, in 44 triangles where that has 108.
Mesh BevelledBox(Vec3 size, float bevel) {
    // The bevel must be less than half the shortest side, or `core` turns negative and the faces
    // cross over. A bundle's 0.22 with a bevel of 0.06 leaves a core of 0.05.
    const Vec3 half = size / 2.f, core = half - bevel;
    std::vector<Vertex> vertices;
    // Three corners at each corner of the box, one on each of its faces; numbered by corner, then by axis.
    const auto at = [](int corner, int axis) { return static_cast<std::uint32_t>(corner * 3 + axis); };
    // Bit `axis` of a corner's number tells its side: corner 5, binary 101, is at +x, -y, +z.
    const auto sign = [](int corner, int axis) { return (corner >> axis & 1) != 0 ? 1.f : -1.f; };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side{sign(corner, 0), sign(corner, 1), sign(corner, 2)};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 position = side * core, normal{0};
            // Only the vertex's own axis reaches the full half size; the other two stop at the
            // core. That leaves the gap which the cuts fill.
            position[axis] = side[axis] * half[axis];
            normal[axis] = side[axis];
            vertices.push_back({position, normal, Vec2{0}, Color32::From(kWhite)});
        }
    }
    std::vector<std::uint32_t> indices;
    // A triangle faces the side from which its corners run clockwise; this turns each to face away from the middle.
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        // The sum of the corners points from the middle to the triangle, which works because the
        // box is convex and centred on the origin. A negative product means the triangle faces
        // inwards, and swapping two corners turns it round.
        if (glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    // Takes its corners in order around the outline; any other order would fold the quad.
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        add(a, b, c);
        add(a, c, d);
    };
    for (int axis = 0; axis < 3; ++axis) {
        // These are bits to combine into corner numbers, while `ua` and `va` below are axis
        // numbers. For axis 0, u is 2, v is 4 and s is 1.
        const int u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3, s = 1 << axis;
        for (const int face : {0, s})
            quad(at(face, axis), at(face | u, axis), at(face | u | v, axis), at(face | v, axis));
        // The edges that run along `axis`, between the faces across u and across v.
        const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        // Two vertices come from each adjoining face, so the normals blend across the cut. Faces,
        // edges and corners make 12 + 24 + 8 = 44 triangles.
        for (const int edge : {0, u, v, u | v}) quad(at(edge, ua), at(edge | s, ua), at(edge | s, va), at(edge, va));
    }
    for (int corner = 0; corner < 8; ++corner) add(at(corner, 0), at(corner, 1), at(corner, 2));
    return {std::move(vertices), std::move(indices)};
}

MeshPtr MakeBillBundle(bool plain) {
    MeshBuilder model;
    const Vec3 size{1.9f, 1, 0.22f};
    if (plain)
        model.Add(BevelledBox(size, 0.06f), {.color = kBill});
    else
        model.RoundedBox(size, 0.06f, {.color = kBill}, 1);
    // The print and the band stand just proud of the bundle; only their faces outside it are made.
    const Color print = kBill.Shaded(0.4f);
    const Color band = theme::kPanel;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 facing{0, side > 0 ? 180.f : 0.f, 0};
        // The bundle's face is at 0.11, the print at 0.1175 and the band at 0.125, apart so that
        // they don't flicker. The band's quads end at y = 0.515 and its planes at z = 0.125, so
        // the four pieces meet around the bundle.
        model.Quad({1.62f, 0.74f}, {.at = {0, 0, side * 0.1175f}, .euler = facing, .color = print})
            .Quad({0.42f, 1.03f}, {.at = {0, 0, side * 0.125f}, .euler = facing, .color = band})
            .Plane({0.42f, 0.25f},
                   {.at = {0, side * 0.515f, 0}, .euler = {side > 0 ? 0.f : 180.f, 0, 0}, .color = band});
    }
    return model.Build();
}

}  // namespace

const MeshPtr& BillBundle() {
    static const MeshPtr mesh = MakeBillBundle(false);
    return mesh;
}

const MeshPtr& FarBillBundle() {
    static const MeshPtr mesh = MakeBillBundle(true);
    return mesh;
}

// The pole ends at 3.4, inside the board that starts at 3.2. The coloured board is 0.2 smaller
// each way and stands 0.06 out towards -z, which leaves a white border of 0.1.
const MeshPtr& MarkerSign() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Cylinder(0.08f, 3.4f, {.at = {0, 1.7f, 0.1f}}, 8)
            .RoundedBox({2.5f, 1.6f, 0.16f}, 0.08f, {.at = {0, 4, 0.08f}})
            .RoundedBox({2.3f, 1.4f, 0.16f}, 0.08f, {.at = {0, 4, 0.02f}, .color = theme::kReward})
            .Build();
    return mesh;
}

}  // namespace sudsway::content
