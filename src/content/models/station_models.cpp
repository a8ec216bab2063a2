#include "content/models/station_models.h"

#include <algorithm>

#include "content/models/kept_triangles.h"
#include "content/models/ring_section.h"
#include "content/models/washer_models.h"
#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

constexpr Color kSteel = Color::Hex(0xDCE6F2);
/// The middle of the bottom of the tank, which stands over the channel.
const Vec3 kTank{-4.45f, kTankBottom, 0.6f}, kPump{4.35f, 0, 0.6f};
constexpr float kTankRadius = 1.05f, kTankHeight = 3.5f;
constexpr float kChannelX = -4.62f, kChannelWidth = 0.98f, kChannelDepth = 0.3f;

/// The sides of a round part: about three quarters as many in the far version, kept to a multiple of four so that
/// its outline keeps its width.
struct Rounding {
    bool far = false;

    int Sides(int fine) const { return far ? std::max(4, (fine * 3 / 4 + 1) / 4 * 4) : fine; }
    int Corner(int fine) const { return far ? fine - 1 : fine; }
};

void AddTank(MeshBuilder& model, const Rounding& round) {
    const Vec3 top = kTank + kUp * kTankHeight;
    model
        .Lathe({{0.9f, -1.5f}, {1.3f, -0.9f}, {1.3f, -0.25f}, {1.15f, 0}, {0, 0}},
               {.at = kTank, .color = theme::kHeader}, round.Sides(20))
        // The rings lie half in the foot and in the lid.
        .Lathe(RingSection({kTankRadius + 0.08f, 0}, 0.13f, -60, 180, 6), {.at = kTank, .color = theme::kMoney},
               round.Sides(20))
        .Lathe(RingSection({kTankRadius + 0.08f, 0}, 0.13f, -150, 90, 6), {.at = top, .color = theme::kMoney},
               round.Sides(20))
        .Lathe({{0, 0}, {1.15f, 0}, {1, 0.35f}, {0.6f, 0.62f}, {0, 0.72f}}, {.at = top, .color = theme::kHeader},
               round.Sides(20))
        .Cylinder(0.12f, 0.4f, {.at = top + kUp * 0.85f, .color = kSteel}, round.Sides(8))
        .Torus(0.4f, 0.09f, {.at = top + kUp * 1.05f, .color = theme::kBad}, round.Sides(12))
        .Box({0.8f, 0.08f, 0.12f}, {.at = top + kUp * 1.05f, .color = theme::kBad})
        .Tube({{kChannelX, -0.3f, -1.7f}, {kChannelX, 0.25f, -1.55f}, {kChannelX, 0.45f, -1.1f}, {kChannelX, 0.45f, 0}},
              {{0, 0.4f}, {0.3f, 0.28f}}, {.color = kSteel}, round.Sides(10));
    // A white back wall, seen only from inside, sets the water off from the scenery.
    model.Lathe({{kTankRadius, kTankHeight}, {kTankRadius, 0.02f}, {0, 0.02f}}, {.at = kTank}, round.Sides(20));
    // A mark for each tier.
    for (int tier = 1; tier < kWasherModelCount; ++tier) {
        const Vec3 mark{0.3f, kTankHeight * static_cast<float>(tier) / kWasherModelCount, -kTankRadius};
        model.Box({0.45f, 0.07f, 0.06f}, {.at = kTank + mark, .euler = {0, -16, 0}, .color = theme::kInk});
    }
}

/// A rounded box that hides whatever lies wholly inside it.
struct Solid {
    Vec3 center, size;
    float radius;

    bool Holds(Vec3 point) const {
        // The facets of the rounding sag inside the true curve by less than this.
        constexpr float kSag = 0.01f;
        const Vec3 core = size / 2.f - radius;
        const Vec3 out = glm::max(glm::abs(point - center) - core, Vec3{0});
        return glm::length(out) < radius - kSag;
    }
};

/// Adds `part` without the triangles that lie wholly inside `solid`: a solid is convex, so their corners tell.
void AddUncovered(MeshBuilder& model, const MeshBuilder& part, const Solid& solid) {
    model.Add(KeptTriangles(*part.Build(), [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        return !solid.Holds(a.position) || !solid.Holds(b.position) || !solid.Holds(c.position);
    }));
}

void AddPump(MeshBuilder& model, const Rounding& round) {
    const Vec3 dial = kPump + Vec3{0, 1.6f, -0.72f};
    const Solid foot{kPump - kUp * 0.2f, {1.7f, 1.1f, 1.8f}, 0.25f},
        body{kPump + kUp * 1.3f, {1.45f, 2.2f, 1.4f}, 0.35f};
    // The body stands in the foot, and the dial's ring lies half in the body.
    model.RoundedBox(foot.size, foot.radius, {.at = foot.center, .color = theme::kHeader});
    AddUncovered(
        model,
        MeshBuilder().RoundedBox(body.size, body.radius, {.at = body.center, .color = theme::kMoney}, round.Corner(3)),
        foot);
    AddUncovered(
        model,
        MeshBuilder().Torus(0.46f, 0.08f, {.at = dial, .euler = {90, 0, 0}, .color = theme::kInk}, round.Sides(16)),
        body);
    model.Cylinder(0.45f, 0.12f, {.at = dial, .euler = {90, 0, 0}}, round.Sides(14))
        .Capsule(dial - kForward * 0.08f, dial + Vec3{0.2f, 0.22f, -0.08f}, 0.05f, {.color = theme::kBad},
                 round.Sides(6))
        .Tube({kPump + Vec3{-0.45f, 2.3f, 0}, kPump + Vec3{-0.4f, 2.85f, 0}, kPump + Vec3{0.4f, 2.85f, 0},
               kPump + Vec3{0.45f, 2.3f, 0}},
              {{0, 0.11f}}, {.color = theme::kInk});
    for (const float y : {0.6f, 0.82f})
        model.RoundedBox({0.8f, 0.1f, 0.1f}, 0.04f, {.at = kPump + Vec3{0, y, -0.7f}, .color = theme::kInk}, 1);
}

void AddPad(MeshBuilder& model, const Rounding& round) {
    model.Capsule({kTank.x, 0.08f, kTank.z}, {kPump.x, 0.08f, kPump.z}, 0.17f, {.color = kSteel}, round.Sides(8))
        .Cylinder(1.75f, 0.3f, {.at = {0, 0.12f, kTank.z}, .color = theme::kHeader}, round.Sides(28))
        // The rest of the pale disc and the lower half of its ring lie in the pad.
        .Lathe({{1.35f, 0.32f}, {0, 0.32f}}, {.at = {0, 0, kTank.z}, .color = theme::kWaterPale}, round.Sides(28))
        .Lathe(RingSection({1.42f, 0.28f}, 0.09f, -15, 195, 5), {.at = {0, 0, kTank.z}, .color = theme::kMoney},
               round.Sides(28));
}

MeshPtr MakeStationFrame(const Rounding& round) {
    MeshBuilder model;
    AddTank(model, round);
    AddPump(model, round);
    AddPad(model, round);
    return model.Build();
}

MeshPtr TankCylinder(float radius) {
    return MeshBuilder()
        .Lathe({{0, 0}, {radius, 0}, {radius, kTankHeight}, {0, kTankHeight}}, {.at = {kTank.x, 0, kTank.z}}, 20)
        .Build();
}

}  // namespace

const MeshPtr& StationFrame() {
    static const MeshPtr mesh = MakeStationFrame({});
    return mesh;
}

const MeshPtr& FarStationFrame() {
    static const MeshPtr mesh = MakeStationFrame({.far = true});
    return mesh;
}

const MeshPtr& TankWater() {
    static const MeshPtr mesh = TankCylinder(kTankRadius - 0.05f);
    return mesh;
}

const MeshPtr& TankGlass() {
    static const MeshPtr mesh = TankCylinder(kTankRadius + 0.03f);
    return mesh;
}

const MeshPtr& TankCurrent() {
    static const MeshPtr mesh = TankCylinder(kTankRadius - 0.15f);
    return mesh;
}

const MeshPtr& RoadWater() {
    static const MeshPtr mesh =
        MeshBuilder().Box({kChannelWidth, kChannelDepth, 1}, {.at = {kChannelX, kChannelDepth / 2, 0}}).Build();
    return mesh;
}

const MeshPtr& RoadCurrent() {
    static const MeshPtr mesh =
        MeshBuilder().Plane({kChannelWidth, 1}, {.at = {kChannelX, kChannelDepth + 0.04f, 0}}).Build();
    return mesh;
}

}  // namespace sudsway::content
