/*
 * Dresses a pressure washer with its water: a flat fan from the nozzle, lines of spray within it,
 * splashes and mud where it lands, and stars. AddWasherSpray makes the parts and stores them in
 * the washer, its PressureWasherWater and its GroundChecker, which refer to the same fan. Emitters
 * hang from either the nozzle or the landing node, and that decides what they move with. The fan
 * has to exist before the water lines and the checker are set up.
 */
#include "content/templates/washer_spray.h"

#include "content/data/catalogues.h"
#include "content/models/particle_textures.h"
#include "core/save/player_data.h"
#include "platform/effects/line_renderer.h"
#include "platform/effects/particle_system.h"
#include "runner/washer/dirt_effect_generator.h"
#include "runner/washer/ground_checker.h"
#include "runner/washer/pressure_washer.h"
#include "runner/washer/pressure_washer_water.h"

namespace sudsway::content {
namespace {

// The fan's line has this many points, and so eight stretches between them.
constexpr int kFanRows = 9;
/// Clear of the dirt, which lies a little above the floor.
const Vec3 kOverDirt{0, 0.1f, 0};
/// Turns an emitter to point up, with its base flat on the floor.
const Vec3 kUpwards{-90, 0, 0};

/// Fine jets side by side, with pulses running down them.
const TexturePtr& FanStreaks() {
    static const TexturePtr streaks = [] {
        auto texture = Texture::Generate(64, 96, [](Vec2 uv) {
            // Nine periods across the fan, with the peaks at multiples of 1/9.
            const float jet = 0.5f + 0.5f * std::cos(uv.y * 18 * kPi);
            // Rounding gives one number for the whole width of a jet, so that neighbouring jets
            // pulse out of step. The number changes halfway between peaks, where jet is 0 and
            // hides the jump. Along the fan the sine makes two full turns, so the texture meets
            // itself without a seam when it repeats.
            const float pulse = 0.5f + 0.5f * std::sin(uv.x * 4 * kPi + 9 * std::sin(std::round(uv.y * 9) * 12.9f));
            const float shade = 0.8f + 0.2f * jet * pulse;
            const float edge = glm::smoothstep(0.f, 0.03f, std::min(uv.y, 1 - uv.y));
            // Alpha is 0.55 between the jets, 0.75 on a jet and 1 at the height of a pulse.
            // Squaring the shade for red tints the gaps blue: a shade of 0.8 gives 0.64 red
            // against 0.8 green.
            return Color{shade * shade, shade, 1, edge * (0.55f + jet * (0.2f + 0.25f * pulse))};
        });
        texture->wrap = Texture::Wrap::Repeat;
        return texture;
    }();
    return streaks;
}

LineRenderer& AddFan(Node& nozzle, const Node& landing, const core::LiquidColorData& water) {
    auto& fan = nozzle.AddChild("Fan").SetActive(false).Add<LineRenderer>();
    fan.points.resize(kFanRows);
    fan.width = {{0, 0}, {1, 0}};
    fan.alignment = LineRenderer::Alignment::NodeAxis;
    // The wand comes in from the side, but the water lands straight across the runway.
    fan.spread = glm::inverse(nozzle.rotation()) * landing.right() * kStripePerWidth;
    fan.color = {{0, kWhite},
                 {0.3f, water.LiquidFillColor2},
                 {0.8f, Lerp(water.LiquidFillColor2, water.LiquidFillColor1, 0.4f)},
                 {1, kWhite}};
    fan.flowSpeed = 4;
    return fan;
}

/// Round drops that shrink away.
ParticleSystem& AddDrops(Node& parent, std::string name, FloatRange size, FloatRange lifetime, FloatRange speed) {
    auto& drops = parent.AddChild(std::move(name), kOverDirt).Add<ParticleSystem>();
    drops.scaling = ParticleSystem::Scaling::Local;
    drops.startSize = size;
    drops.startLifetime = lifetime;
    drops.startSpeed = speed;
    drops.sizeOverLifetime = {{0, 0.6f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0}};
    drops.material.texture = Disc();
    return drops;
}

/// Points an emitter up and squashes its round base into a line across the runway.
void LayAcross(ParticleSystem& emitter, float angle) {
    // Once the emitter points up, its own y axis lies along the runway, so the 0.15 thins the base
    // in that direction and leaves its width across alone.
    emitter.node().SetLocalEuler(kUpwards).SetLocalScale({1, 0.15f, 1});
    emitter.shape.angle = angle;
}

void AddSplashes(runner::PressureWasherWater& set, Node& landing, const core::LiquidColorData& water) {
    ParticleSystem& foam = AddDrops(landing, "Foam", {0.28f, 0.56f}, {0.12f, 0.24f}, {0.5f, 3});
    foam.node().SetLocalScale({1, 0.1f, 1});
    foam.simulationSpace = Space::Self;
    foam.randomColors = {{0, kWhite}, {0.6f, kWhite}, {1, water.LiquidFillColor2}};
    foam.material.order = 3;
    set.splash = foam;

    ParticleSystem& drops = AddDrops(landing, "Drops", {0.12f, 0.26f}, {0.3f, 0.5f}, {3, 6});
    LayAcross(drops, 40);
    drops.inheritVelocity = {0, 0, 1.4f};
    drops.gravityModifier = 2;
    drops.randomColors = {{0, kWhite}, {1, water.LiquidFillColor1}};
    set.splash2 = drops;

    ParticleSystem& rinse = AddDrops(landing, "Rinse", {0.1f, 0.2f}, {0.2f, 0.35f}, {2, 4});
    LayAcross(rinse, 30);
    rinse.inheritVelocity = {0, 0, 1.9f};
    rinse.gravityModifier = 2;
    rinse.startColor = Color::Hex(0xE6D9C2);
    set.dirt = rinse;

    // With a start speed of 0 the suds get no push of their own, unlike the drops and the rinse,
    // and they lie flat instead of flying up.
    ParticleSystem& suds = AddDrops(landing, "Suds", {0.12f, 0.34f}, {0.25f, 0.7f}, 0);
    LayAcross(suds, 0);
    suds.look = ParticleSystem::Look::Flat;
    suds.startColor = water.LiquidFillColor2.Shaded(0.6f).WithAlpha(0.8f);
    set.dirt2 = suds;
}

ParticleSystem& AddWaterLines(Node& fan, const core::LiquidColorData& water) {
    // Emitters shoot along z, and this turn points z down the nozzle's y axis, the way the water
    // runs.
    auto& lines = fan.AddChild("WaterLines").SetLocalEuler({90, 0, 0}).Add<ParticleSystem>();
    lines.simulationSpace = Space::Self;
    // Enough of them, and wide enough, that even the narrowest jet has a misty body around its core.
    lines.rateOverTime = 160;
    // At 24 units a second for 0.15 seconds a line travels 3.6 units, and a rate of 160 keeps
    // about 24 of them in flight.
    lines.startSpeed = 24;
    lines.startLifetime = 0.15f;
    lines.startSize = {0.08f, 0.16f};
    lines.startColor = kWhite.WithAlpha(0.85f);
    lines.randomColors = {{0, kWhite}, {0.4f, water.LiquidFillColor2}, {1, water.LiquidFillColor1}};
    lines.look = ParticleSystem::Look::Stretched;
    lines.stretch = 9;
    lines.material.order = 2;
    return lines;
}

ParticleSystem& AddStars(Node& nozzle) {
    // A star is largest at 40% of its life, which is 0.36 to 0.6 seconds after it appears.
    ParticleSystem& stars = AddDrops(nozzle, "Stars", {0.45f, 0.85f}, {0.9f, 1.5f}, {0, 0.2f});
    // The stars wait to be started, rather than playing as soon as the nozzle is switched on.
    stars.playOnEnable = false;
    stars.rateOverTime = 5;
    stars.shape.kind = EmitterShape::Kind::Sphere;
    // They twinkle once the water has moved on.
    stars.sizeOverLifetime = {{0.15f, 0}, {0.4f, 1}, {0.55f, 0.5f}, {0.7f, 0.9f}, {1, 0}};
    stars.gravityModifier = -0.1f;
    stars.material.texture = Sparkle();
    return stars;
}

void AddMudSweep(Node& landing) {
    // The row is stretched to the width of the stripe, so one unit of x inside it spans the
    // stripe, whatever kStripePerWidth is.
    Node& row = landing.AddChild("MudRow").SetLocalScale({kStripePerWidth, 1, 1});
    Node& probe = row.AddChild("Sweep");
    probe.AddChild("From", kUp);
    probe.AddChild("To");
    auto& sweep = probe.Add<runner::DirtEffectGenerator>();
    // One emitter is made for each step the sweep can take, so that the sweep never has to create
    // any while it runs. The list must not be shorter than kMostSteps.
    for (std::size_t step = 0; step < runner::DirtEffectGenerator::kMostSteps; ++step) {
        ParticleSystem& mud = AddDrops(row, "Mud", {0.14f, 0.34f}, 1, {1.5f, 2.8f});
        mud.node().SetLocalEuler({-55, 0, 0});
        mud.playOnEnable = false;
        // The emitter's clock runs three times as fast, so a life of 1 is over in a third of a
        // second and a rate of 4 gives 12 clods a second.
        mud.simulationSpeed = 3;
        mud.rateOverTime = 4;
        mud.shape = {.radius = 0.15f, .angle = 35};
        mud.inheritVelocity = {0, 0, 1};
        mud.gravityModifier = 0.16f;
        sweep.particles.emplace_back(mud);
    }
}

}  // namespace

void AddWasherSpray(runner::PressureWasher& washer, Node& nozzle, Node& landing) {
    // The colour is looked up once, when the washer is built, and the fan, splashes and water
    // lines below share it.
    const core::LiquidColorData& water = LiquidColors().NearestTo(core::PlayerData::LiquidColorUpgradeLevel());
    washer.water = AddFan(nozzle, landing, water);

    auto& particles = nozzle.Add<runner::PressureWasherWater>();
    AddSplashes(particles, landing, water);
    // Hung below the fan's node, the lines are hidden and shown along with the fan, which starts
    // switched off.
    particles.waterLines = AddWaterLines(washer.water->node(), water);
    particles.cleanStars = AddStars(nozzle);
    washer.pressureWasherWater = particles;
    AddMudSweep(landing);

    auto& probe = nozzle.Add<runner::GroundChecker>();
    probe.line = washer.water;
    probe.groundItems = {landing, particles.cleanStars->node()};
    probe.lowQualityWater = {.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = FanStreaks(), .order = 1};
    washer.groundChecker = probe;
}

}  // namespace sudsway::content
