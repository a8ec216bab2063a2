/*
 * Dresses a bare node as one of six relays that take in water on the runway. A builder adds the
 * models, the box that water can hit, the effects and sounds, then the level behaviour, and stores
 * references to those parts in the behaviour's fields. What should run only once water arrives is
 * built idle: sprays wait to be played, streams hang on switched-off nodes, and liquids start at
 * level 0. The shower and the portal are split into two separate parts, which are also entered in
 * the node's data record.
 */
#include "content/templates/relays.h"

#include "content/models/relay_models.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/cover_sounds.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/cover_parts.h"
#include "content/templates/level_object.h"
#include "content/templates/small_effects.h"
#include "content/templates/water_stream.h"
#include "level/format/object_records.h"
#include "level/relays/balloon.h"
#include "level/relays/cannon.h"
#include "level/relays/portal.h"
#include "level/relays/shower.h"
#include "level/relays/water_splitter.h"
#include "level/relays/watermill.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/rope.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "runner/hose/hose.h"

namespace sudsway::content {
namespace {

const Material kToy{.gloss = 0.7f};

/// A stream that waits, switched off, for water to reach its relay.
runner::HoseWater& AddRelayStream(Node& parent, float z) {
    // The node is switched off before the stream is built on it, so the parts are never added to
    // an active node. `z` moves only the start of the stream; the aim stays 0.6 above the parent's
    // own origin.
    runner::HoseWater& water = BuildWaterStream(parent.AddChild("Stream", Vec3{0, 1.2f, z}).SetActive(false));
    water.raycastOrigin = parent.AddChild("Aim", kUp * 0.6f);
    return water;
}

// Serves both the two arms a splitter is born with and, as `jetTemplate`, the arms its behaviour
// makes later. Whatever is added here therefore appears on both kinds, and it may rely on nothing
// but the node it is given.
level::SplitterSingle& BuildSplitterArm(Node& node) {
    node.Add<MeshRenderer>(SplitterArm(), kToy);
    auto& arm = node.Add<level::SplitterSingle>();
    arm.water = AddRelayStream(node, 1.4f);
    return arm;
}

Node& AddPortalRing(Node& portal, std::string name, Color color) {
    // The disc and the swirl are made once and shared by both rings of every portal. That is why
    // the swirl is plain white and varies only in alpha: the tint has to come from each ring's
    // material.
    static const MeshPtr disc = MeshBuilder().Quad(Vec2{2 * kPortalRadius}).Build();
    static const TexturePtr swirl = Texture::Generate(96, 96, [](Vec2 uv) {
        const Vec2 out = uv * 2.f - 1.f;
        // The factor 3 gives three arms, and the 9 winds them by 9 / 3 = 3 radians between centre
        // and edge. Keep the first factor whole: where atan2 jumps by a full turn the sine then
        // jumps by three whole periods, so no seam shows.
        const float arms = std::sin(3 * std::atan2(out.y, out.x) + 9 * glm::length(out));
        // Alpha runs from 0.55 between the arms to 0.85 on them. The second smoothstep has its
        // edges reversed, so it is 1 up to a distance of 0.96, 0.5 at 0.98 and 0 from 1 on, which
        // cuts a soft-edged circle out of the square.
        return kWhite.WithAlpha((0.55f + 0.3f * glm::smoothstep(-0.3f, 0.3f, arms)) *
                                glm::smoothstep(1.f, 0.96f, glm::length(out)));
    });
    Node& ring = portal.AddChild(std::move(name));
    FadeAsOne(ring);
    ring.AddChild("Ring").Add<MeshRenderer>(PortalRing(), Material{.color = color, .gloss = 0.9f});
    Node& whirl = ring.AddChild("Whirl", kUp * (kPortalRadius + 0.15f));
    whirl
        .Add<MeshRenderer>(disc, Material{.color = color.Shaded(0.25f),
                                          .shading = Shading::Unlit,
                                          .blend = Blend::Alpha,
                                          .texture = swirl,
                                          .doubleSided = true})
        .castsShadow = false;
    // The rotation sits on the whirl's own node, so the ring beside it stands still.
    whirl.Add<level::AutoRotate>().speed = {0, 0, 160};
    return ring;
}

}  // namespace

void BuildBalloon(Node& node) {
    node.name = "Balloon";
    AddWaterTargetBox(node, {1.6f, 2.1f, 1.4f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 2.3f);
    node.AddChild("Stand").Add<MeshRenderer>(BalloonStand(), kToy);

    auto& balloon = node.Add<level::Balloon>();
    // It reddens as it fills. From green the way there leads through mud brown, and from water blue through plum.
    balloon.balloonColor = theme::kWater.WithAlpha(0.6f);
    // Skin and water both hang under this node, so moving or scaling it carries them together
    // while the stand stays as it is.
    balloon.animationOrigin = node.AddChild("Skin", kUp * 0.28f);
    balloon.flask = balloon.animationOrigin->Add<MeshRenderer>(BalloonSkin(),
                                                               Material{.gloss = 1, .blend = Blend::Alpha, .order = 1});
    // The water has the same mesh as the skin, shrunk to 95 percent so that the two surfaces do
    // not coincide.
    balloon.liquid = balloon.animationOrigin->AddChild("Water", kUp * 0.04f).SetLocalScale(0.95f).Add<LiquidVolume>();
    balloon.liquid->mesh = BalloonSkin();
    balloon.liquid->level = 0;
    // A spray with a `burst` does not loop, so each time it is played it throws its 110 drops
    // once.
    balloon.explosionWaterParticle = AddSpray(node, "Burst", kUp * 0.9f,
                                              {.color = theme::kWater,
                                               .burst = 110,
                                               .speed = {2, 5},
                                               .size = {0.15f, 0.36f},
                                               .lifetime = {0.7f, 1},
                                               .angle = 75,
                                               .radius = 0.5f});
    balloon.fillAudio.source = AddLoopSound(node, sound::Inflate());
}

void BuildCannon(Node& node) {
    node.name = "Cannon";
    AddWaterTargetBox(node, {2.2f, 2, 1.4f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 3.8f);
    auto& body = node.AddChild("Body").Add<MeshRenderer>(WaterCannon(), kToy);
    // One far model does two jobs: it replaces the body from kFarRelayDistance on, and it gives
    // the shape of the shadow.
    body.farMesh = FarWaterCannon();
    body.farDistance = kFarRelayDistance;
    body.shadowMesh = FarWaterCannon();

    auto& cannon = node.Add<level::Cannon>();
    // The landing point is a child, so it turns and moves with the cannon, and kCannonRange is
    // measured in the cannon's own space.
    cannon.cannonHitPoint = node.AddChild("Landing", kForward * kCannonRange);
    cannon.cannonWaterParticle = AddSpray(node, "Shot", {0, 2.2f, 2},
                                          {.color = theme::kWater,
                                           .rate = 170,
                                           .speed = {13, 17},
                                           .size = {0.5f, 1},
                                           .lifetime = 0.95f,
                                           .angle = 13,
                                           .gravity = 2.2f});
    // This replaces the pitch of -90 with which AddSpray points a spray straight up; it does not
    // add to it. At -28 the shot leaves forwards, 28 degrees above level.
    cannon.cannonWaterParticle->node().SetLocalEuler({-28, 0, 0});
    cannon.fillAudio.source = AddLoopSound(node, sound::Filling());

    const Vec2 size{240, 80};
    Node& gauge = AddRect(node, "Gauge", Placement::At({}, size));
    gauge.Add<Canvas>(Canvas::Mode::World);
    // Scales canvas units to world units: the gauge of 240 by 80 becomes 2.4 by 0.8.
    gauge.SetLocalPosition(kUp * 3.3f).SetLocalScale(0.01f);
    const BarParts bar = AddBar(gauge, Placement::At({}, size), theme::kWater);
    bar.label.text = "0%";
    bar.label.fontSize = theme::kButtonText;
    cannon.txtFillAmount = bar.label;
    cannon.fillProgress = gauge.Add<Slider>();
    cannon.fillProgress->fill = bar.fill;
}

// The node itself is only a frame for two parts that stand 5.78 + 8.37 = 14.15 apart along z. The
// funnel has the water target and the tutorial bubble, and the rain falls from the head. Both
// parts must exist before the rope function below captures them.
void BuildShower(Node& node) {
    node.name = "Shower";
    auto& shower = node.Add<level::Shower>();
    shower.showerMesh = node.AddChild("Head", Vec3{0, kShowerHeight, 8.37f});
    shower.showerMesh->Add<MeshRenderer>(ShowerHead(), kToy);
    shower.waterEnter = node.AddChild("Funnel", Vec3{0, 0, -5.78f});
    shower.waterEnter->AddChild("Body").Add<MeshRenderer>(Funnel(), kToy);
    // The head and the funnel stand far apart, and each passes the camera as a thing of its own.
    FadeAsOne(*shower.showerMesh);
    FadeAsOne(*shower.waterEnter);
    AddWaterTargetBox(*shower.waterEnter, {2, 2.2f, 1});
    AddTutorialBubble(*shower.waterEnter, 2.3f);

    shower.showerParticle.particles = AddSpray(*shower.showerMesh, "Rain", kUp * -0.3f,
                                               {.color = theme::kWater,
                                                .rate = 170,
                                                .speed = {4, 6},
                                                .size = {0.14f, 0.22f},
                                                .lifetime = 0.55f,
                                                .angle = 32,
                                                .radius = 1,
                                                .gravity = 1});
    // Turns the spray from AddSpray's upward direction to straight down.
    shower.showerParticle.particles->node().SetLocalEuler({90, 0, 0});
    shower.showerParticle.particles->look = ParticleSystem::Look::Stretched;

    // The pipe runs down the funnel's stand, along the floor and up the shower's pole, like a garden hose: across
    // the air it would sweep through the picture as the camera passes under it.
    shower.rope = [head = shower.showerMesh, funnel = shower.waterEnter](Node& pipe) {
        // None of this runs while the shower is built, only when `rope` is called. The positions
        // are read at that moment, so the pipe fits parts that have been moved since. They are
        // local to the shower's node, so `pipe` has to share that space.
        constexpr float kOnFloor = 0.2f;
        const Vec3 from = funnel->localPosition() + Vec3{0, 1.2f, 0.6f}, to = head->localPosition() + kUp * 0.85f;
        const Vec3 funnelFoot{from.x, kOnFloor, from.z + 0.3f}, headFoot{to.x, kOnFloor, to.z - 0.5f};
        // Seven points from funnel to head. With the parts where they are placed above, the pipe
        // leaves the funnel at z -5.18, reaches the floor near -4.88, runs at height 0.2 through
        // the midpoint at about 1.5, and turns up near 7.87. The points 0.8 inside each foot keep
        // the bends close to the ends.
        runner::HosePump& pump =
            AddPipe(pipe,
                    {from, Lerp(from, funnelFoot, 0.7f), funnelFoot + kForward * 0.8f, Lerp(funnelFoot, headFoot, 0.5f),
                     headFoot - kForward * 0.8f, Lerp(headFoot, to, 0.3f), to},
                    theme::kGood);
        pump.pumpSpeed = 14;
        // Overrides the 0.6 that AddPipe sets. The rope can be reached from the pump because
        // AddPipe puts both on the same node.
        pump.node().Require<Rope>().stiffness = 1;
    };
    // The record names the same two nodes as the behaviour, so a part that is replaced must be
    // changed in both.
    auto& record = node.Require<level::ShowerData>();
    record.headPart = shower.showerMesh;
    record.entryPart = shower.waterEnter;
}

void BuildSplitter(Node& node) {
    node.name = "Splitter";
    AddWaterTargetBox(node, {1.6f, 2, 1.6f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 2.3f);
    node.AddChild("Hub").Add<MeshRenderer>(SplitterHub(), kToy);
    node.Add<level::WaterSplitter>().jetTemplate = BuildSplitterArm;
    // The yaw is set on the arm's node, so its model, stream and aim all turn with it, leaving 30
    // degrees between the two jets.
    for (const float angle : {-15.f, 15.f}) BuildSplitterArm(node.AddChild("Arm").SetLocalEuler({0, angle, 0}));
}

void BuildWatermill(Node& node) {
    constexpr float kGutterHeight = 0.4f;
    node.name = "Watermill";
    AddWaterTargetBox(node, {2.4f, 2.8f, 1.2f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 3);
    node.AddChild("Stand").Add<MeshRenderer>(MillStand(), kToy);

    auto& mill = node.Add<level::Watermill>();
    auto& wheel = node.AddChild("Wheel", kUp * 1.5f).Add<MeshRenderer>(MillWheel(), kToy);
    wheel.farMesh = FarMillWheel();
    wheel.farDistance = kFarRelayDistance;
    // Only the wheel's node rotates; the stand, the gutter and the sprays are its siblings and
    // keep still.
    mill.autoRotate = wheel.node().Add<level::AutoRotate>();
    // A quarter turn lays the gutter crosswise. The outfall below starts from the same
    // kGutterHeight, so the two stay level if it changes.
    Node& gutter = node.AddChild("Gutter", kUp * kGutterHeight).SetLocalEuler({0, 90, 0});
    gutter.Add<MeshRenderer>(Gutter());
    mill.arch = gutter.Add<LiquidVolume>();
    mill.arch->mesh = GutterWater();
    mill.arch->level = 0;

    ParticleSystem& thrown =
        AddSpray(node, "Thrown", kUp * 2.3f, {.color = theme::kWater, .rate = 50, .angle = 60, .radius = 0.7f});
    // Unlike the other sprays here, this one plays as soon as its node is enabled. The node is
    // switched off just below, so switching `millWaterObject` on is enough to start it, whereas
    // `millParticle` has to be played.
    thrown.playOnEnable = true;
    mill.millWaterObject = thrown.node().SetActive(false);
    mill.millParticle = AddSpray(node, "Outfall", kUp * kGutterHeight,
                                 {.color = theme::kWater, .rate = 70, .speed = {1, 2.5f}, .size = {0.3f, 0.5f}});
    mill.millParticle->node().SetLocalEuler({-30, -90, 0});
    mill.waterAudio = AddLoopSound(node, sound::Watermill());
}

void BuildPortal(Node& node) {
    node.name = "Portal";
    Node& entrance = AddPortalRing(node, "Entrance", theme::kRare);
    AddWaterTargetBox(entrance, {2 * kPortalRadius, 2 * kPortalRadius, 0.4f});
    AddTutorialBubble(entrance, 3.1f);
    Node& exit = AddPortalRing(node, "Exit", theme::kReward);

    auto& portal = node.Add<level::Portal>();
    portal.portalEnterance = entrance.Add<level::PortalEnterance>();
    portal.portalExit = exit.Add<level::PortalExit>();
    // Water goes in at the entrance, the only ring with a target box, and comes out in this
    // stream. Its z of 0 starts it in the plane of the exit ring.
    portal.portalExit->water = AddRelayStream(exit, 0);
    auto& record = node.Require<level::PortalData>();
    record.entrancePart = entrance;
    record.exitPart = exit;
}

}  // namespace sudsway::content
