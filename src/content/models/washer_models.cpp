/*
 * Builds one washer gun for each tier, and the two hoses that can trail from its tail. Every gun
 * starts from the same trigger and guard, gains its body along +z, and ends with Finish, which
 * takes two colours and a distance near the gun's front and gives the HoseModel. Parts run a
 * little way into each other, so open tube ends stay hidden. All the guns are made together on the
 * first request for any of them; each hose is made on its own first request.
 */
#include "content/models/washer_models.h"

#include <array>

#include "content/models/nozzle_builder.h"

namespace sudsway::content {
namespace {

using namespace nozzle;

constexpr Color kGlass = Color::Hex(0xB8F0FF), kRed = Color::Hex(0xF04545);
// Shared by the coil and the feed, so both hoses are equally thick.
constexpr float kHoseRadius = 0.13f;

/// The trigger and its guard, under the grip.
Nozzle Gun(Color guard) {
    // The guard dips to -0.68 and comes back up at both ends, and the trigger reaches only to
    // -0.44, so it stays within the loop.
    Nozzle gun;
    gun.Tube({{0, -0.1f, 0.85f}, {0, -0.55f, 0.75f}, {0, -0.68f, 0.45f}, {0, -0.66f, -0.4f}, {0, -0.15f, -0.75f}},
             {{0, 0.075f}}, {.color = guard})
        .Capsule({0, -0.2f, 0.55f}, {0, -0.44f, 0.1f}, 0.07f, {.color = kRed}, 6);
    return gun;
}

/// A flat head that widens from `from` to the mouth.
void AddFanHead(Nozzle& gun, float from, float mouth, float halfWidth, Color color, Color lip) {
    // The outline's second number becomes the distance along the barrel, so `from` must be less
    // than `mouth`. The lip is 0.05 wider on each side and centred on the mouth: with a mouth at
    // 2.5 it reaches 2.59.
    gun.Extrude({{-0.16f, from}, {0.16f, from}, {halfWidth, mouth}, {-halfWidth, mouth}}, 0.32f, 0.06f,
                {.euler = kAlongZ, .color = color})
        .RoundedBox({2 * halfWidth + 0.1f, 0.42f, 0.18f}, 0.08f, {.at = {0, 0, mouth}, .color = lip});
}

void AddGauge(Nozzle& gun, Vec3 at, Color rim) {
    // The dial lies on its side, 0.18 thick, so its faces are 0.09 to the left and right. Each
    // gets a needle sunk halfway into it, and the gauge reads from both sides.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 face = at + kRight * (0.09f * side);
        gun.Capsule(face, face + Vec3{0, 0.12f, 0.1f}, 0.035f, {.color = kRed}, 5);
    }
    gun.Cylinder(0.25f, 0.18f, {.at = at, .euler = {0, 0, 90}})
        .Torus(0.26f, 0.085f, {.at = at, .euler = {0, 0, 90}, .color = rim}, 14);
}

HoseModel Sprayer() {
    constexpr Color kGreen = Color::Hex(0x35C15A);
    // Each profile point is a radius and a distance along the barrel. The steel pipe has no ends
    // of its own: it starts at 1.1 inside the body, which ends at 1.15, and stops at 2 inside the
    // tip, which starts at 1.9.
    return Gun(kGreen)
        .Turned({{0, 0.58f}, {0.3f, 0.6f}, {0.3f, 0.95f}, {0.14f, 1.15f}, {0, 1.15f}}, kGreen)
        .Turned({{0.085f, 1.1f}, {0.085f, 2}}, kSteel)
        .Turned({{0, 1.9f}, {0.17f, 1.92f}, {0.17f, 2.1f}, {0.08f, 2.3f}, {0, 2.3f}}, kGreen)
        .Finish(kDark, kGreen, 2.3f);
}

HoseModel Lance() {
    constexpr Color kOrange = Color::Hex(0xFF7A2F);
    Nozzle gun = Gun(kDark);
    // The white box is 0.04 wider than the orange one but much lower, so it shows as a stripe on
    // each side.
    gun.RoundedBox({0.56f, 0.7f, 0.85f}, 0.18f, {.at = {0, 0.05f, 1}, .color = kOrange})
        .RoundedBox({0.6f, 0.14f, 0.55f}, 0.06f, {.at = {0, 0.1f, 1}});
    AddFanHead(gun, 2, 2.5f, 0.33f, kOrange, kWhite);
    return gun.Turned({{0.11f, 1.3f}, {0.11f, 2.1f}}, kDark)
        .Ring(0.13f, 0.06f, 1.5f, kSteel)
        .Finish(kDark, kOrange, 2.5f);
}

HoseModel Foamer() {
    constexpr Color kPink = Color::Hex(0xFF5FA8);
    Nozzle gun = Gun(kPink);
    // The bottle stands upright on the body. Its neck starts at height 0.2, well inside a body
    // about 0.35 in radius, so no gap shows. The cap is wider than the bottle by only 0.01.
    gun.Lathe({{0.13f, 0}, {0.13f, 0.2f}, {0.36f, 0.36f}, {0.38f, 0.75f}, {0.26f, 0.9f}, {0, 0.92f}},
              {.at = {0, 0.2f, 1.2f}, .color = kGlass})
        .Cylinder(0.39f, 0.2f, {.at = {0, 0.78f, 1.2f}, .color = kPink});
    AddFanHead(gun, 1.9f, 2.55f, 0.5f, kPink, kWhite);
    return gun.Turned({{0, 0.58f}, {0.33f, 0.62f}, {0.36f, 1.45f}, {0.15f, 1.7f}, {0.15f, 2}}, kPink)
        .Ring(0.34f, 0.06f, 0.8f, kWhite)
        .Finish(kWhite, kPink, 2.55f);
}

HoseModel TwinLance() {
    constexpr Color kTeal = Color::Hex(0x19C9B4);
    Nozzle gun = Gun(kTeal);
    gun.RoundedBox({0.95f, 0.72f, 0.8f}, 0.22f, {.at = {0, 0, 1}, .color = kTeal})
        .RoundedBox({1.15f, 0.62f, 0.24f}, 0.1f, {.at = {0, 0, 1.9f}, .color = kDark});
    for (const float side : {-1.f, 1.f}) {
        // The side also sets the height, so the barrels sit aslant: one at 0.3 and 0.14, the other
        // at -0.3 and -0.14. The dark plate at 1.9 is wide enough to hold both.
        const Vec3 lane{0.3f * side, 0.14f * side, 0};
        gun.Capsule(lane + kForward * 1.2f, lane + kForward * 2.3f, 0.12f, {.color = kSteel})
            .Cone(0.14f, 0.28f, 0.45f, {.at = lane + kForward * 2.42f, .euler = kAlongZ, .color = kTeal});
    }
    AddGauge(gun, {0, 0.58f, 1}, kGold);
    return gun.Finish(kDark, kTeal, 2.6f);
}

HoseModel Turbo() {
    constexpr Color kViolet = Color::Hex(0x8A5BFF), kLime = Color::Hex(0x9BE22D);
    // The last violet profile widens to 0.6 at 2.65 and then returns to the axis at 2.55, which
    // hollows the mouth by 0.1.
    return Gun(kLime)
        .Turned({{0, 0.58f}, {0.36f, 0.6f}, {0.52f, 0.85f}, {0.52f, 1.3f}, {0.24f, 1.55f}, {0, 1.55f}}, kViolet)
        .Fins(6, {0.12f, 0.3f, 0.6f}, 0.56f, 1.08f, kLime)
        .Turned({{0.17f, 1.5f}, {0.17f, 2.2f}}, kSteel)
        .Ring(0.24f, 0.08f, 1.72f, kLime)
        .Ring(0.24f, 0.08f, 1.95f, kLime)
        .Turned({{0.17f, 2.1f}, {0.34f, 2.3f}, {0.6f, 2.65f}, {0, 2.55f}}, kViolet)
        .Ring(0.58f, 0.08f, 2.65f, kWhite)
        .Finish(kDark, kViolet, 2.6f);
}

HoseModel FireBroom() {
    Nozzle gun = Gun(kDark);
    for (const float side : {-1.f, 1.f}) {
        // The tanks are partly sunk in the body: their middles are about 0.57 from the axis, less
        // than the two radii together, 0.3 + 0.46. Each pipe ends at 2.5, inside the red bar.
        const Vec3 tank{0.5f * side, 0.28f, 0};
        gun.Capsule(tank + kForward * 0.9f, tank + kForward * 1.45f, 0.3f, {.color = kSteel}, 12)
            .Torus(0.3f, 0.06f, {.at = tank + kForward * 1.18f, .euler = kAlongZ, .color = kRed}, 12)
            .Tube({tank + kForward * 1.6f, {0.55f * side, 0.3f, 2.05f}, {0.7f * side, 0, 2.5f}}, {{0, 0.08f}},
                  {.color = kDark});
    }
    // The outermost jets reach 0.72 + 0.15 = 0.87 sideways, within the bar's half width of 0.95.
    for (const float x : {-0.72f, -0.36f, 0.f, 0.36f, 0.72f})
        gun.Cone(0.15f, 0.08f, 0.3f, {.at = {x, 0, 2.8f}, .euler = kAlongZ, .color = kGold}, 8);
    gun.RoundedBox({1.9f, 0.5f, 0.42f}, 0.16f, {.at = {0, 0, 2.52f}, .color = kRed});
    AddGauge(gun, {0, 0.72f, 1.15f}, kRed);
    return gun.Turned({{0, 0.58f}, {0.4f, 0.62f}, {0.46f, 1.5f}, {0.2f, 1.85f}, {0.2f, 2.4f}}, kRed)
        .Finish(kDark, kRed, 2.75f);
}

HoseModel Trident() {
    constexpr Color kSapphire = Color::Hex(0x2F6BFF), kCyan = Color::Hex(0x36F1FF);
    Nozzle gun = Gun(kGold);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 tip{0.82f * side, 0.3f * side, 2.6f};
        // Each side prong leaves the axis inside the body, spreads to 65 percent of its offset by
        // 1.7, and runs straight ahead from 2.1. As with the twin barrels, one prong is high and
        // the other low.
        gun.Tube({{0, 0, 1.55f}, {tip.x * 0.65f, tip.y * 0.65f, 1.7f}, {tip.x, tip.y, 2.1f}, tip}, {{0, 0.15f}},
                 {.color = kGold})
            .Cone(0.27f, 0.07f, 0.5f, {.at = tip + kForward * 0.15f, .euler = kAlongZ, .color = kCyan}, 10);
    }
    // A quarter turn about y stands this outline upright along the barrel as a thin crest. Its
    // foot, at height 0.35, is sunk in the body.
    gun.Extrude({{0, 0}, {0.95f, 0}, {0.55f, 0.45f}, {-0.3f, 0.75f}, {0, 0.35f}}, 0.14f, 0.04f,
                {.at = {0, 0.35f, 0.75f}, .euler = {0, -90, 0}, .color = kGold});
    return gun
        .Turned({{0, 0.58f}, {0.34f, 0.6f}, {0.55f, 0.95f}, {0.48f, 1.35f}, {0.19f, 1.7f}, {0.17f, 2.5f}}, kSapphire)
        .Fins(6, {0.22f, 0.16f, 0.26f}, 0.53f, 1.05f, kCyan)
        .Ring(0.22f, 0.08f, 2.1f, kCyan)
        .Turned({{0, 2.45f}, {0.34f, 2.5f}, {0.08f, 3.1f}, {0, 3.1f}}, kGold)
        .Finish(kSapphire, kSapphire, 2.9f);
}

}  // namespace

const HoseModel& WasherModelOf(int tier) {
    // The order here is the order of the tiers, so a new gun must go in at its tier's place, with
    // kWasherModelCount raised to match.
    static const std::array<HoseModel, kWasherModelCount> models{Sprayer(), Lance(),     Foamer(), TwinLance(),
                                                                 Turbo(),   FireBroom(), Trident()};
    // A tier out of range gives the nearest gun: -1 gives the first.
    return models[Clamp(tier, 0, kWasherModelCount - 1)];
}

const MeshPtr& WasherCoil() {
    static const MeshPtr mesh = [] {
        constexpr int kSteps = 22;
        constexpr float kRadius = 0.42f;
        std::vector<Vec3> path{{0, 0, kTail + 0.1f}};
        for (int step = 0; step <= kSteps; ++step) {
            const float share = static_cast<float>(step) / kSteps, angle = share * 3.2f * kPi;
            // The hose winds 1.6 turns, hanging below the tail, and leaves it straight backwards.
            // It drifts 0.55 sideways in all, about 0.34 a turn; that is more than its thickness
            // of 0.26, so neighbouring turns don't touch.
            path.emplace_back(0.55f * share, kRadius * (std::cos(angle) - 1), kTail - 0.1f - kRadius * std::sin(angle));
        }
        return MeshBuilder().Tube(path, {{0, kHoseRadius}}).Build();
    }();
    return mesh;
}

const MeshPtr& WasherFeed() {
    // Only the first point follows kTail. The others are fixed, so kTail + 0.1 must stay ahead of
    // -1.4 or the hose would double back.
    static const MeshPtr mesh = MeshBuilder()
                                    .Tube({{0, 0, kTail + 0.1f},
                                           {0, -0.05f, -1.4f},
                                           {-0.05f, -0.35f, -2},
                                           {0.1f, -1.1f, -2.8f},
                                           {0.9f, -2.6f, -4.5f}},
                                          {{0, kHoseRadius}})
                                    .Build();
    return mesh;
}

}  // namespace sudsway::content
