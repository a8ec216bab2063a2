/*
 * Puts together a hose's stream from two textured ribbons, particle flows, splashes, foam, a car
 * painter and two looping sounds. What should swing with the water hangs below the Sway node,
 * while the splashes and sounds belong to the stream itself. HoseWater, WaterJet and
 * HoseWaterColor are separate components that point at the same particle systems. BuildWaterStream
 * therefore makes the tip and the droplets first and calls AddJet at the end, which picks them up
 * from HoseWater.
 */
#include "content/templates/water_stream.h"

#include "content/data/catalogues.h"
#include "content/models/particle_textures.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/cars.h"
#include "core/layers.h"
#include "platform/effects/line_renderer.h"
#include "platform/effects/paint.h"
#include "platform/effects/particle_system.h"
#include "runner/hose/hose_water_color.h"
#include "runner/hose/water_jet.h"

namespace sudsway::content {
namespace {

/// Units a second.
constexpr float kWaterSpeed = 30;
// A rate in the flow's own time, in which a drop covers one unit. At kWaterSpeed this comes to 90
// drops a second, still three to a unit of stream.
constexpr float kDropletsPerUnit = 3;
constexpr float kCarBrushRadius = 1.4f;

/// Soft at the edges, with streaks that show the flow.
TexturePtr Streaks(float contrast) {
    auto texture = Texture::Generate(64, 16, [contrast](Vec2 uv) {
        // Three whole waves along u let the texture repeat without a seam, and the inner sine
        // bends the streaks so that they don't run as straight bars.
        const float streak = 0.5f + 0.5f * std::sin(uv.x * 6 * kPi + 2.5f * std::sin(uv.y * 9));
        const float edge = glm::smoothstep(0.f, 0.22f, std::min(uv.y, 1 - uv.y));
        // Contrast is the share of alpha that a full streak takes away: 0.12 leaves 0.88, for an
        // almost even body, and 0.55 leaves 0.45, for a clearly streaked core.
        return kWhite.WithAlpha(edge * (1 - contrast * streak));
    });
    texture->wrap = Texture::Wrap::Repeat;
    return texture;
}

LineRenderer& AddRibbon(Node& parent, TexturePtr texture, int order) {
    auto& line = parent.AddChild("Ribbon").Add<LineRenderer>();
    line.material.texture = std::move(texture);
    line.material.order = order;
    // The ribbon is solid for 85% of its length and then thins out, so that it doesn't end in a
    // hard edge.
    line.color = {{0, kWhite}, {0.85f, kWhite}, {1, kWhite.WithAlpha(0.2f)}};
    line.flowSpeed = 3;
    return line;
}

/// Particles that fly with the stream, a unit in each unit of their own time.
ParticleSystem& AddFlow(Node& parent, std::string name) {
    auto& flow = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    flow.simulationSpace = Space::Self;
    // With a start speed of 1, lifetime is the same as distance. A life of 6 carries a drop 6
    // units, and takes 0.2 seconds to do it. Change the speed of the water here and not in
    // startSpeed, or the two no longer match.
    flow.simulationSpeed = kWaterSpeed;
    flow.startSpeed = 1;
    flow.shape = {.radius = 0.05f};
    flow.look = ParticleSystem::Look::Stretched;
    return flow;
}

/// Drops thrown back towards the player from where the stream lands.
ParticleSystem& AddSplash(Node& parent, std::string name, FloatRange size) {
    auto& splash = parent.AddChild(std::move(name)).SetLocalEuler({-40, 180, 0}).Add<ParticleSystem>();
    // Gives off nothing by itself, because the droplets set it off as their sub-emitter.
    splash.rateOverTime = 0;
    splash.maxParticles = 120;
    splash.shape = {.radius = 0.2f, .angle = 75};
    splash.startLifetime = {0.3f, 0.55f};
    splash.startSpeed = {4, 9};
    splash.startSize = size;
    splash.gravityModifier = 2.2f;
    splash.sizeOverLifetime = {{0, 1}, {0.6f, 0.8f}, {1, 0}};
    splash.material.texture = Disc();
    return splash;
}

ParticleSystem& AddFoam(Node& tip) {
    // Set back by 0.7, so that the foam gathers just before the point of impact.
    auto& foam = tip.AddChild("Foam", Vec3{0, 0, -0.7f}).Add<ParticleSystem>();
    foam.simulationSpace = Space::Self;
    foam.shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.25f};
    foam.startLifetime = {0.18f, 0.3f};
    foam.startSpeed = {1.5f, 3};
    foam.sizeOverLifetime = {{0, 0.5f}, {0.35f, 1}, {1, 0}};
    foam.material.texture = Disc();
    foam.material.order = 1;
    return foam;
}

/// Takes the mud off a car where the stream lands.
Node& AddCarPainter(Node& tip) {
    // Starts switched off, so that nothing is washed until the stream is in use.
    Node& node = tip.AddChild("HosePainter").SetActive(false);
    auto& painter = node.Add<SpherePainter>();
    painter.group = kCarPaintGroup;
    painter.radius = kCarBrushRadius;
    painter.opacity = 0.3f;
    // The tip leaps when the stream slips off the car, and must not wash along the way.
    node.Add<PaintNearby>().longestJoin = kCarBrushRadius;
    return node;
}

AudioSource& AddLoop(Node& node, ClipPtr clip) {
    auto& source = node.Add<AudioSource>();
    source.clip = std::move(clip);
    // Both loops run from the start at volume 0, so the sound can be faded in and out without
    // starting the clip again.
    source.loop = source.playOnEnable = true;
    source.volume = 0;
    return source;
}

void AddJet(Node& stream, Node& sway, runner::HoseWater& water) {
    // Static, so that the two textures are generated once and shared by all streams.
    static const TexturePtr bodyStreaks = Streaks(0.12f), coreStreaks = Streaks(0.55f);

    auto& jet = stream.Add<runner::WaterJet>();
    jet.sway = sway;
    jet.body = AddRibbon(sway, bodyStreaks, 1);
    jet.core = AddRibbon(sway, coreStreaks, 2);
    // Takes the first sub-emitter of the droplets, so "Splash" must stay ahead of "DirtSplash" in
    // that list.
    jet.splash = water.mainWaterParticle->subEmitters.front().system;
    jet.foam = AddFoam(*water.waterTipGO);
    jet.spraySound = AddLoop(stream, sound::Spray());
    jet.splashSound = AddLoop(stream, sound::Splash());
}

}  // namespace

runner::HoseWater& BuildWaterStream(Node& stream) {
    auto& water = stream.Add<runner::HoseWater>();
    Node& sway = stream.AddChild("Sway");
    water.waterTipGO = sway.AddChild("Tip");
    water.hosePainter = AddCarPainter(*water.waterTipGO);

    ParticleSystem& droplets = AddFlow(sway, "Droplets");
    // The droplets alone go on this layer; the glints and speed lines stay on their own.
    droplets.node().SetLayer(core::layer::kMetaballs);
    droplets.rateOverTime = kDropletsPerUnit;
    droplets.sizeOverLifetime = {{0, 0.4f}, {0.3f, 1}, {1, 1.5f}};
    droplets.subEmitters = {{AddSplash(stream, "Splash", {0.2f, 0.42f}), 0, 1},
                            {AddSplash(stream, "DirtSplash", {0.2f, 0.4f}), 0, 2}};
    water.mainWaterParticle = droplets;

    ParticleSystem& glints = AddFlow(sway, "Glints");
    glints.shape.radius = 0.26f;
    glints.startSize = {0.08f, 0.17f};
    glints.stretch = 3;
    glints.material.texture = Disc();
    water.brightnessWaterParticle = glints;

    // Left as AddFlow makes it, apart from what HoseWater does with it.
    water.speedWaterParticle = AddFlow(sway, "SpeedLines");
    water.waterParticles = {droplets, glints, water.speedWaterParticle};

    auto& color = stream.Add<runner::HoseWaterColor>();
    color.waterParticleMain = droplets;
    color.waterParticleBrightness = glints;
    color.colorDataList = &LiquidColors();

    // Comes after the tip and mainWaterParticle are set, as AddJet dereferences both.
    AddJet(stream, sway, water);
    return water;
}

}  // namespace sudsway::content
