/*
 * Builds the reusable pieces of a cover by adding child nodes and components to the node it is
 * given: materials, emitters, ropes, a gauge, labels and a one-shot feedback. Drops, steam and ice
 * shards are made with playOnEnable off, so they stay still until their holder starts them. A rope
 * takes three steps: AddRopeSolver on the cover, AddTearableRope for each rope below it, then
 * PinEnd once for each end, start first. Flames and sparkles lie one order above kCoverOrder, so
 * they draw over the surface of the cover they belong to.
 */
#include "content/templates/cover_parts.h"

#include "content/models/cover_models.h"
#include "content/models/particle_textures.h"
#include "content/screens/kit/kit.h"
#include "core/layers.h"
#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

constexpr float kRopeSleepDistance = 45;
// Must outlast the longest sparkle, 0.7 seconds, because the burst's node is destroyed when this
// time is up. The sound sits on the same node, so a longer clip ends with it.
constexpr float kSparkleSeconds = 1;
/// Over the stream's foam, which lands just where the numbers are.
constexpr int kSignOrder = 3;

// The turn by -90 degrees about x points the node's z axis, along which particles leave, straight
// up. A box shape on such an emitter therefore has its x and y on the ground and its z as height.
ParticleSystem& AddUpwardEmitter(Node& parent, std::string name, Vec3 place) {
    return parent.AddChild(std::move(name), place).SetLocalEuler({-90, 0, 0}).Add<ParticleSystem>();
}

// With no rate and no loop, the `count` particles at time 0 are all that one play gives.
void MakeBurst(ParticleSystem& particles, int count) {
    particles.loop = false;
    particles.rateOverTime = 0;
    particles.bursts = {{0, count}};
}

void BuildSparkles(Node& node, const ClipPtr& sound, Color color, float radius) {
    auto& audio = node.Add<AudioSource>();
    audio.clip = sound;
    audio.playOnEnable = true;

    auto& sparkles = node.Add<ParticleSystem>();
    // The count follows the radius, not the area: a radius of 1.5 gives 24 sparkles.
    MakeBurst(sparkles, RoundToInt(16 * radius));
    sparkles.shape = {.kind = EmitterShape::Kind::Circle, .radius = radius};
    sparkles.startLifetime = {0.35f, 0.7f};
    sparkles.startSpeed = {1, 4.5f};
    sparkles.startSize = {0.5f, 1.1f};
    sparkles.drag = 3;
    sparkles.randomColors = {{0, kWhite}, {0.5f, color}};
    sparkles.sizeOverLifetime = {{0, 0.3f}, {0.2f, 1}, {1, 0}};
    sparkles.material.texture = Sparkle();
    sparkles.material.order = kCoverOrder + 1;
}

}  // namespace

AudioSource& AddLoopSound(Node& node, ClipPtr loop) {
    auto& source = node.Add<AudioSource>();
    source.clip = std::move(loop);
    source.loop = true;
    return source;
}

Material MudMaterial() {
    return {.emission = Color::Hex(0x1C140A),
            .gloss = 0,
            .blend = Blend::Alpha,
            .texture = MudTexture(),
            .order = kCoverOrder};
}

Material SudsMaterial() {
    return {
        .color = Color::Hex(0xE2C4FF), .emission = Color::Hex(0x282430), .blend = Blend::Alpha, .order = kCoverOrder};
}

Material IceMaterial() {
    return {.color = Color::Hex(0x6CCBFF, 0.66f),
            .emission = Color::Hex(0x102430),
            .gloss = 1,
            .blend = Blend::Alpha,
            .order = kCoverOrder};
}

// Unlike the other three materials this one sets neither a blend nor an order, so snow is drawn
// with the defaults and not in the covers' layer.
Material SnowMaterial() {
    return {.color = Color::Hex(0xE8F6FF), .emission = Color::Hex(0x182028)};
}

Node& AddFlames(Node& cover, Vec2 floor, float height) {
    constexpr float kFlamesPerUnit = 15;
    auto& flames = AddUpwardEmitter(cover, "Flames", {0, 0.55f, -0.1f});
    // The rate follows the sum of the two sides: a floor of 3.7 by 0.2 gives 15 * 3.9 = 58.5
    // flames a second. A narrow strip would get hardly any if the area were used.
    flames.rateOverTime = kFlamesPerUnit * (floor.x + floor.y);
    flames.shape = {.kind = EmitterShape::Kind::Box, .box = {floor.x, floor.y, 0.1f}};
    // Simulated in the node's own space, so the flames travel with a cover that moves instead of
    // trailing behind it.
    flames.simulationSpace = Space::Self;
    flames.startLifetime = {0.5f, 0.8f};
    // The fastest flame that lives longest climbs 1.2 * 0.8 = 0.96 of `height`, so the height
    // asked for holds only as long as these speeds and the lifetimes above are changed together.
    flames.startSpeed = {0.3f * height, 1.2f * height};
    flames.startSize = {1, 1.6f};
    flames.sizeOverLifetime = {{0, 0.6f}, {0.2f, 1}, {1, 0.15f}};
    flames.colorOverLifetime = {{0.3f, kWhite}, {0.85f, Color::Hex(0xFF9070)}, {1, Color::Hex(0xFF6050, 0)}};
    flames.material.texture = FlameTexture();
    flames.material.order = kCoverOrder + 1;
    return flames.node();
}

// With a rate of 0 nothing flows by itself and the holder has to emit the particles, which is how
// AddFoam uses it for its pops. Callers may replace the shape and colors afterwards.
ParticleSystem& AddDrops(Node& node, float rate, float speed) {
    auto& drops = node.Add<ParticleSystem>();
    drops.playOnEnable = false;
    drops.rateOverTime = rate;
    drops.shape = {.radius = 0.05f, .angle = 10};
    drops.startLifetime = {0.35f, 0.5f};
    drops.startSpeed = {0.8f * speed, 1.2f * speed};
    drops.startSize = {0.12f, 0.24f};
    drops.gravityModifier = 1.2f;
    drops.randomColors = {{0.4f, theme::kWater}, {1, theme::kWaterPale}};
    drops.sizeOverLifetime = {{0.7f, 1}, {1, 0.3f}};
    drops.material.texture = Disc();
    return drops;
}

ParticleSystem& AddSteam(Node& cover, Vec3 place) {
    auto& steam = AddUpwardEmitter(cover, "Steam", place);
    steam.playOnEnable = false;
    steam.rateOverTime = 16;
    steam.shape = {.radius = 0.5f, .angle = 20};
    steam.startLifetime = {0.5f, 0.8f};
    steam.startSpeed = {2, 3.5f};
    steam.startSize = {0.8f, 1.3f};
    steam.sizeOverLifetime = {{0, 0.5f}, {1, 1.3f}};
    steam.colorOverLifetime = {{0, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}};
    return steam;
}

level::Ice AddIceEffects(Node& cover, Vec3 size) {
    // The half turn about y sends the water out of the block's front, which is the face at -z.
    auto& spill =
        AddDrops(cover.AddChild("Spill", {0, size.y * 0.6f, -size.z / 2}).SetLocalEuler({30, 180, 0}), 45, 1.5f);
    // Replaces the narrow cone from AddDrops with a flat box as wide as the ice and half as high,
    // so the water comes off the face and not from one point.
    spill.shape = {.kind = EmitterShape::Kind::Box, .box = {size.x, size.y / 2, 0}};

    auto& shards = AddUpwardEmitter(cover, "Shards", kUp * (size.y / 2));
    // Nine shards for each unit of width: a block 4 wide breaks into 36, thrown from a sphere of
    // radius 1.6.
    MakeBurst(shards, RoundToInt(9 * size.x));
    shards.playOnEnable = false;
    shards.shape = {.kind = EmitterShape::Kind::Sphere, .radius = size.x / 2.5f};
    shards.startLifetime = {0.5f, 0.85f};
    shards.startSpeed = {3, 7};
    shards.startSize = {0.45f, 1};
    shards.startRotation = {0, 360};
    shards.rotationSpeed = {200, 600};
    shards.gravityModifier = 1.3f;
    shards.sizeOverLifetime = {{0.6f, 1}, {1, 0}};
    shards.look = ParticleSystem::Look::Mesh;
    shards.mesh = IceShard();
    shards.material = {.color = Color::Hex(0xA8E4FF), .emission = Color::Hex(0x203040), .gloss = 1};

    level::Ice ice;
    ice.spill.particles = spill;
    ice.explosion = shards;
    return ice;
}

level::Foam AddFoam(Node& cover, MeshRenderer& suds, const std::vector<BubblePlace>& bubbles) {
    auto& pop = AddDrops(cover.AddChild("Pop"), 0, 4);
    pop.shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.3f};
    pop.randomColors = {{0, Color::Hex(0xFFB8EA)}, {1, kWhite}};

    level::Foam foam{.mesh = suds, .popParticle = pop};
    for (const BubblePlace& place : bubbles) {
        // The radius is used as the node's scale, which relies on the bubble mesh having a radius
        // of 1.
        Node& bubble = cover.AddChild("Bubble", place.at).SetLocalScale(place.radius).SetLayer(core::layer::kDetail);
        bubble.Add<MeshRenderer>(SoapBubble(), Material{.emission = Color::Hex(0x100C18), .gloss = 1}).castsShadow =
            false;
        foam.bubbles.emplace_back(bubble);
    }
    return foam;
}

void AddRopeSolver(Node& cover) {
    cover.Add<RopeSolver>().sleepDistance = kRopeSleepDistance;
}

level::RopeTear& AddTearableRope(Node& cover, RopeRenderer::Style style, std::vector<Vec3> path) {
    const bool isChain = style == RopeRenderer::Style::Chain;
    Node& node = cover.AddChild(isChain ? "Chain" : "Rope").SetLayer(core::layer::kDetail);
    auto& look = node.Add<RopeRenderer>();
    look.style = style;
    look.radius = isChain ? 0.135f : 0.1f;
    look.material = isChain ? Material{.color = Color::Hex(0x4A5670), .gloss = 0.9f}
                            : Material{.color = Color::Hex(0xD99A4A), .gloss = 0};

    auto& tear = node.Add<level::RopeTear>();
    tear.rope = node.Add<Rope>();
    tear.rope->path = std::move(path);
    tear.shouldItDisappearAfter = true;
    return tear;
}

void PinEnd(level::RopeTear& tear, Node& target) {
    // The list of targets tells which end is next: while it is empty the rope's particle 0 is
    // pinned, after that -1, the last one. The target must be added after this line, or the start
    // would never be pinned. A third call would pin the far end again.
    tear.rope->attachments.push_back({tear.particleAttachmentTargets.empty() ? 0 : -1, target});
    tear.particleAttachmentTargets.emplace_back(target);
}

CoverGauge AddCoverGauge(Node& canvas, float height, float width) {
    constexpr float kScale = 0.008f;
    // The bar is laid out in small units and its node is then scaled by kScale, so the world width
    // is divided by it: a width of 2 becomes 250, and the 66 of height come out as 0.528. `height`
    // places the node itself and so is not divided.
    const BarParts bar = AddBar(canvas, Placement::At({0, height}, {width / kScale, 66}), theme::kWater);
    bar.label.fontSize = 58;
    auto& slider = bar.node().SetLocalScale(kScale).Add<Slider>();
    slider.fill = bar.fill;
    return {slider, bar.label};
}

Node& AddSignCanvas(Node& object, float z) {
    Node& canvas = object.AddChild("Sign", kForward * z);
    canvas.Add<Canvas>(Canvas::Mode::World, kSignOrder).receivesInput = false;
    return canvas;
}

Text& AddSignLabel(Node& canvas, float height, float fontSize) {
    // The scale of 0.1 below shrinks the box to 3 units wide and a font size of 5 to half a unit.
    // The label's position is not affected by it.
    Text& label = AddLabel(canvas, "", Placement::At({0, height}, {30, 1.2f * fontSize}), fontSize);
    label.node().SetLocalScale(0.1f);
    return label;
}

FeedbackPlayer& AddSparkleFeedback(Node& object, ClipPtr sound, Color color, float height, float radius) {
    auto& feedback = object.AddChild("Feedback", {0, height, -0.5f}).Add<FeedbackPlayer>();
    // The values are copied into the callback because it runs after this function has returned.
    return feedback.Add("sparkles", [=](Node&, Vec3 position) {
        // Each play makes a node of its own, so a second play does not cut off the first.
        // BuildSparkles needs no call to start, as its sound and particles play once the node is
        // enabled.
        Node& burst = Instantiate([&](Node& node) { BuildSparkles(node.SetPosition(position), sound, color, radius); });
        // The delayed call hangs on the burst's own component, so the captured reference is good
        // until the call itself destroys the node.
        burst.Require<ParticleSystem>().Invoke(kSparkleSeconds, [&burst] { burst.Destroy(); });
    });
}

}  // namespace sudsway::content
