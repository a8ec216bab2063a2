/*
 * Shapes eight hose nozzles and joins one of them to a length of hose. Each builder lists a body
 * profile as pairs of radius and distance along the nozzle, from radius 0 back to radius 0 so that
 * both ends are closed, adds its trims and ends with Finish, which yields the HoseModel.
 * HoseModelOf makes all eight at its first call and keeps them. CoiledHose takes the nozzle, the
 * tail and the body colour from there.
 */
#include "content/models/hose_models.h"

#include "content/models/nozzle_builder.h"

namespace sudsway::content {
namespace {

using namespace nozzle;

HoseModel Garden() {
    constexpr Color kOrange = Color::Hex(0xFF7A2F);
    return Nozzle()
        .Turned({{0, 0.58f}, {0.3f, 0.6f}, {0.33f, 0.72f}, {0.27f, 1.05f}, {0.16f, 1.45f}, {0, 1.45f}}, kOrange)
        .Ring(0.29f, 0.06f, 0.66f, kSteel)
        .Ring(0.14f, 0.065f, 1.45f, kSteel)
        .Finish(kDark, Color::Hex(0x35C15A), 1.45f);
}

// The face bulges a little, from 1.52 at the rim to 1.56 in the middle.
HoseModel Rose() {
    constexpr Color kTeal = Color::Hex(0x19C9B4);
    return Nozzle()
        .Turned({{0, 0.58f}, {0.2f, 0.6f}, {0.2f, 0.9f}, {0.3f, 1.15f}, {0.52f, 1.4f}, {0.52f, 1.52f}, {0, 1.56f}},
                kTeal)
        .Ring(0.5f, 0.07f, 1.46f, kWhite)
        .Ring(0.22f, 0.06f, 0.72f, kWhite)
        .Finish(kTeal.Shaded(-0.35f), Color::Hex(0xFF8FB8), 1.5f);
}

HoseModel Brass() {
    constexpr Color kRed = Color::Hex(0xF04545);
    return Nozzle()
        .Turned({{0, 0.58f}, {0.36f, 0.6f}, {0.36f, 0.82f}, {0.27f, 0.88f}, {0.15f, 1.85f}, {0, 1.85f}}, kGold)
        .Fins(4, {0.16f, 0.2f, 0.2f}, 0.38f, 0.71f, kRed)
        .Ring(0.14f, 0.07f, 1.83f, kRed)
        .Finish(kRed.Shaded(-0.25f), kRed, 1.85f);
}

HoseModel Blaster() {
    constexpr Color kLime = Color::Hex(0x9BE22D), kViolet = Color::Hex(0x8A5BFF);
    Nozzle nozzle;
    // The underside reaches down to 0.17, well inside the body's radius of about 0.35, so the tank
    // looks joined on.
    nozzle.Capsule({0, 0.42f, 0.75f}, {0, 0.42f, 1.1f}, 0.25f, {.color = kViolet}, 12);
    return nozzle.Turned({{0, 0.58f}, {0.34f, 0.62f}, {0.36f, 1.25f}, {0.2f, 1.38f}, {0.2f, 1.8f}, {0, 1.8f}}, kLime)
        .Ring(0.2f, 0.08f, 1.55f, kViolet)
        .Ring(0.2f, 0.09f, 1.78f, Color::Hex(0xFF7A2F))
        .Finish(kViolet.Shaded(-0.3f), kViolet, 1.8f);
}

HoseModel Twin() {
    constexpr Color kPink = Color::Hex(0xFF5FA8);
    Nozzle nozzle;
    for (const float x : {-0.42f, 0.42f}) {
        // The tubes reach in to 0.21 from the axis and so bite into the body, whose radius is
        // about 0.29 there.
        nozzle.Capsule({x, 0, 0.85f}, {x, 0, 1.35f}, 0.21f, {.color = kPink}, 12)
            .Torus(0.21f, 0.05f, {.at = {x, 0, 1.1f}, .euler = kAlongZ, .color = kWhite}, 12);
    }
    return nozzle.Turned({{0, 0.58f}, {0.3f, 0.6f}, {0.27f, 1.7f}, {0.33f, 1.9f}, {0, 1.9f}}, kWhite)
        .Ring(0.29f, 0.07f, 1.88f, kPink)
        .Finish(kDark, Color::Hex(0x27C6F5), 1.9f);
}

// The nose begins at radius 0.35 and distance 1.62, the rim where the body ends. Move both
// together, or the two colours part.
HoseModel Rocket() {
    constexpr Color kRed = Color::Hex(0xFF4E4E);
    return Nozzle()
        .Turned({{0, 0.58f}, {0.28f, 0.6f}, {0.42f, 0.95f}, {0.43f, 1.3f}, {0.35f, 1.62f}, {0, 1.62f}}, kSteel)
        .Turned({{0.35f, 1.62f}, {0.26f, 1.85f}, {0.14f, 2.05f}, {0, 2.05f}}, kRed)
        .Fins(3, {0.1f, 0.42f, 0.5f}, 0.5f, 0.85f, kRed)
        .Ring(0.42f, 0.04f, 1.3f, kDark)
        .Finish(kDark, Color::Hex(0xFF9A1F), 2.05f);
}

HoseModel Turbine() {
    constexpr Color kCyan = Color::Hex(0x36F1FF);
    return Nozzle()
        .Turned({{0, 0.58f}, {0.34f, 0.6f}, {0.3f, 0.9f}, {0.18f, 2.1f}, {0, 2.1f}}, kDark)
        .Ring(0.52f, 0.09f, 1, kCyan)
        .Ring(0.42f, 0.08f, 1.45f, kCyan)
        .Ring(0.31f, 0.07f, 1.85f, kCyan)
        .Fins(4, {0.08f, 0.26f, 0.9f}, 0.32f, 1.25f, kSteel)
        .Finish(kSteel, kDark, 2.1f);
}

// The front is dished: the rim stands at 1.9 and the middle lies back at 1.8. Finish gets the
// rim's distance.
HoseModel Crown() {
    constexpr Color kRuby = Color::Hex(0xE8336D);
    return Nozzle()
        .Turned({{0, 0.58f}, {0.3f, 0.6f}, {0.46f, 0.85f}, {0.3f, 1.15f}, {0.3f, 1.4f}, {0.52f, 1.9f}, {0, 1.8f}},
                kGold)
        .Fins(6, {0.2f, 0.12f, 0.42f}, 0.5f, 2, kGold.Shaded(0.25f))
        .Fins(6, {0.16f, 0.14f, 0.18f}, 0.45f, 0.85f, kRuby)
        .Ring(0.31f, 0.08f, 1.3f, kWhite)
        .Finish(kRuby, Color::Hex(0x7A3FE0), 1.9f);
}

}  // namespace

const HoseModel& HoseModelOf(int tier) {
    static const std::array<HoseModel, kHoseModelCount> models{Garden(), Rose(),   Brass(),   Blaster(),
                                                               Twin(),   Rocket(), Turbine(), Crown()};
    // A tier out of range takes the nearest model: -1 gives Garden, 9 gives Crown.
    return models[Clamp(tier, 0, kHoseModelCount - 1)];
}

MeshPtr CoiledHose(int tier) {
    constexpr int kSteps = 26;
    constexpr float kCoilRadius = 0.72f;
    const HoseModel& model = HoseModelOf(tier);
    // Starts 0.1 in front of the tail, so the tube overlaps the nozzle and no gap shows at the
    // joint.
    std::vector<Vec3> path{{0, 0, model.tail + 0.1f}};
    for (int step = 0; step <= kSteps; ++step) {
        // 1.3 turns, in 26 steps of 18 degrees.
        const float share = static_cast<float>(step) / kSteps, angle = share * 2.6f * kPi;
        // The circle hangs below the tail, so the hose leaves the nozzle straight back. The drift
        // in x keeps the laps apart: one full turn moves it about 0.385, more than the hose's
        // width of 0.34.
        path.emplace_back(-0.5f * share, kCoilRadius * (std::cos(angle) - 1),
                          model.tail - kCoilRadius * std::sin(angle));
    }
    return MeshBuilder().Add(*model.nozzle).Tube(path, {{0, 0.17f}}, {.color = model.bodyColor}, 10).Build();
}

}  // namespace sudsway::content
