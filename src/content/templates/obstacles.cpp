/*
 * Builds the things that stand in the runner's way, each on a node that the caller provides. A
 * builder usually makes the stream's target box, the shared behaviours and the hint first, then
 * the meshes, effects and sounds, and wires these into the component that runs the obstacle. Parts
 * that the component switches, spins or shrinks get child nodes of their own, so that the root
 * with its collider is left alone.
 */
#include "content/templates/obstacles.h"

#include "content/models/obstacle_models.h"
#include "content/models/treasure_models.h"
#include "content/screens/kit/theme.h"
#include "content/sounds/cover_sounds.h"
#include "content/templates/cover_parts.h"
#include "content/templates/level_object.h"
#include "content/templates/money.h"
#include "content/templates/small_effects.h"
#include "core/layers.h"
#include "level/obstacles/breakable_glass.h"
#include "level/obstacles/fan.h"
#include "level/obstacles/stream_blockers.h"
#include "level/obstacles/targetable_obstacle.h"
#include "platform/effects/liquid_volume.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

const Material kToy{.gloss = 0.6f};

// Built inactive, like the ice, because both stand in the same place on one obstacle. The flames
// play on enable, so they start with the node and need no call of their own.
level::TargetableObstacleObject& AddFire(Node& obstacle) {
    Node& node = obstacle.AddChild("Fire").SetActive(false);
    node.Add<MeshRenderer>(Bonfire(), Material{.gloss = 0.1f});

    ParticleSystem& flames = AddSpray(node, "Flames", kUp * 0.4f,
                                      {.rate = 46,
                                       .speed = {2, 3.4f},
                                       .size = {0.9f, 1.4f},
                                       .lifetime = {0.45f, 0.75f},
                                       .angle = 5,
                                       .radius = 0.6f,
                                       .gravity = 0});
    flames.playOnEnable = true;
    // Each flame goes from yellow through the reward colour, reached at 45% of its life, to red.
    flames.colorOverLifetime = {{0, Color::Hex(0xFFE34D)}, {0.45f, theme::kReward}, {1, Color::Hex(0xFF3D2E)}};

    auto& fire = node.Add<level::FireObstacleObject>();
    fire.FireParticles.flames = flames.node();
    fire.hitAudio.source = AddLoopSound(node, sound::Sizzle());
    return fire;
}

level::TargetableObstacleObject& AddIce(Node& obstacle) {
    Node& node = obstacle.AddChild("Ice").SetActive(false);
    auto& ice = node.Add<level::IceObstacleObject>();
    ice.obstacleObjectType = level::TargetableObstacleObjectType::ice;
    // The blocks have a node apart from the sprays, so they can be hidden while the shards still
    // fly.
    ice.iceObject = node.AddChild("Blocks")
                        .Add<MeshRenderer>(IceBlocks(), Material{.emission = Color::Hex(0x10283A), .gloss = 1})
                        .node();
    ice.spillParticles =
        AddSpray(node, "Spill", kUp * 1.6f,
                 {.color = theme::kWaterPale, .rate = 25, .speed = {1, 3}, .angle = 80, .radius = 0.8f});
    ice.breakParticles = AddShards(node, kUp * 1.2f, Color::Hex(0xA9E6FC));
    ice.hitAudio.source = AddLoopSound(node, sound::Thaw());
    return ice;
}

}  // namespace

void BuildBarrier(Node& node) {
    node.name = "Barrier";
    node.Add<MeshRenderer>(Barrier(), kToy);
    // This box goes on the obstacle layer and not on the stream's. Its centre is at half its
    // height, so it stands on the ground and reaches up to 1.8.
    node.SetLayer(core::layer::kObstacle).Add<BoxCollider>(Vec3{2.6f, 1.8f, 0.6f}, kUp * 0.9f).SetTrigger(true);
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 2.2f);
}

void BuildFireOrIce(Node& node) {
    node.name = "FireOrIce";
    // The node's one layer is taken by the stream's target box below, so the tag is what marks it
    // as an obstacle.
    node.tag = core::tag::kObstacle;
    AddWaterTargetBox(node, {2.4f, 2.4f, 1.6f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 2.8f);
    // TargetableObstacle gets both forms, still switched off, and the obstacle shows neither until
    // one is activated.
    node.Add<level::TargetableObstacle>().obstacleObjects = {AddFire(node), AddIce(node)};
}

void BuildGlassCase(Node& node) {
    node.name = "GlassCase";
    AddWaterTargetBox(node, {2.5f, 2.5f, 1.4f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 2.8f);
    node.AddChild("Base").Add<MeshRenderer>(GlassCaseBase(), kToy);

    auto& glass = node.Add<level::BreakableGlass>();
    // The bundles share this parent, so the money can be moved, scaled or hidden as one.
    glass.moneyObject = node.AddChild("Money", kUp * 0.42f).SetLocalScale(0.85f);
    // The sine gives each bundle a fixed turn of at most 9 degrees either way, so the stack looks
    // loose but is the same each time. Bundle 0 is not turned, bundle 1 turns by about 6.7 degrees
    // and bundle 2 by about -8.9, each 0.25 higher than the last.
    for (int bundle = 0; bundle < 5; ++bundle) {
        const auto place = static_cast<float>(bundle);
        AddBillBundle(glass.moneyObject->AddChild("Bill", kUp * 0.25f * place)
                          .SetLocalEuler({90, 9 * std::sin(place * 2.3f), 0}));
    }

    Node& vessel = node.AddChild("Vessel");
    glass.liquid = vessel.Add<LiquidVolume>();
    glass.liquid->mesh = GlassCaseInside();
    // The case starts empty.
    glass.liquid->level = 0;
    glass.liquid->alpha = 0.6f;
    const Material pane{.color = Color::Hex(0x9FE2FF, 0.38f), .gloss = 1, .blend = Blend::Alpha, .order = 1};
    // The glass uses the same mesh as the liquid. Scaled up by 4%, it lies just outside, so the
    // two surfaces do not flicker through each other. It casts no shadow, which would be as dark
    // as that of a solid block.
    vessel.AddChild("Glass").SetLocalScale(1.04f).Add<MeshRenderer>(GlassCaseInside(), pane).castsShadow = false;
    glass.GlassBreakParticle = AddShards(node, kUp * 1.4f, theme::kWaterPale);
    glass.fillAudio.source = AddLoopSound(node, sound::Filling());
}

void BuildFan(Node& node) {
    node.name = "Fan";
    AddWaterTargetBox(node, {2.6f, 1.2f, 2});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 1.2f);
    node.AddChild("Housing").Add<MeshRenderer>(FanHousing(), kToy);

    auto& fan = node.Add<level::Fan>();
    fan.autoRotate = node.AddChild("Blades").Add<MeshRenderer>(FanBlades(), kToy).node().Add<level::AutoRotate>();
    fan.autoRotate->speed = {0, 900, 0};
    // The blades stand still until this component is switched on; their speed is set beforehand.
    fan.autoRotate->SetEnabled(false);
    // The outer node holds the flattened shape, so the mud inside keeps a scale of 1 and can
    // shrink evenly without losing its proportions.
    fan.DirtMesh = node.AddChild("MudSize", kUp * 0.2f)
                       .SetLocalScale({0.8f, 0.5f, 0.8f})
                       .AddChild("Mud")
                       .Add<MeshRenderer>(MudHeap(), Material{.gloss = 0.1f});
    // With no spread and no gravity, the wind stays a straight column as wide as the housing's
    // middle.
    fan.fanParticles = AddSpray(node, "Wind", kUp * 0.4f,
                                {.color = Color::Hex(0x8FE8A8, 0.8f),
                                 .rate = 30,
                                 .speed = {7, 10},
                                 .size = {0.1f, 0.16f},
                                 .angle = 0,
                                 .radius = 1,
                                 .gravity = 0});
    fan.fanParticles->look = ParticleSystem::Look::Stretched;
    fan.fanParticles->stretch = 9;
}

// Physics moves the ball and not the root, so the ball has its own collider and dynamic body on a
// child. The shared behaviours are left out, and only the fade is added.
void BuildWaterBall(Node& node) {
    constexpr float kRadius = 1;
    node.name = "WaterBall";
    FadeAsOne(node);
    AddTutorialBubble(node, 2.3f);
    // Raised by its radius, the ball just touches the ground at the root's height.
    Node& ball =
        node.AddChild("Ball", kUp * kRadius).SetLocalEuler({-35, 0, 20}).SetLayer(core::layer::kHoseRaycastTarget);
    ball.Add<MeshRenderer>(BeachBall(), Material{.gloss = 0.9f});
    // Unlike the boxes of the other obstacles, this collider is solid, so the ball can rest on
    // things and be pushed.
    ball.Add<SphereCollider>(kRadius);
    ball.Add<level::WaterBall>().rb = ball.Add<RigidBody>(RigidBody::Motion::Dynamic);
}

void BuildWall(Node& node) {
    node.name = "Wall";
    node.Add<MeshRenderer>(LowWall(), kToy);
    node.Add<level::LevelWall>();
    AddTutorialBubble(node, 1.2f);
    // A node has a single layer, so the same box is built twice, once to stop the character's side
    // steps and once for the stream. It runs from the origin to 8 ahead, as the wall does, and
    // from 1 below the origin to 1 above.
    for (const int layer : {core::layer::kWall, core::layer::kHoseRaycastTarget}) {
        node.AddChild("Body").SetLayer(layer).Add<BoxCollider>(Vec3{0.6f, 2, 8}, Vec3{0, 0, 4}).SetTrigger(true);
    }
}

void BuildVacuum(Node& node) {
    node.name = "Vacuum";
    AddWaterTargetBox(node, {2, 2.2f, 1.2f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 2.9f);
    auto& body = node.AddChild("Body").Add<MeshRenderer>(VacuumCleaner(), kToy);
    body.farMesh = FarVacuumCleaner();
    body.farDistance = kFarObstacleDistance;
    // The plain mesh casts the shadow at close range too, where its outline is enough.
    body.shadowMesh = FarVacuumCleaner();
    node.Add<level::Vacuum>();

    ParticleSystem& suction = AddSpray(node, "Suction", {0, 1, -2.6f},
                                       {.color = Color::Hex(0xB9A7FF, 0.8f),
                                        .rate = 22,
                                        .speed = 6,
                                        .size = 0.09f,
                                        .lifetime = 0.36f,
                                        .angle = 0,
                                        .radius = 0.8f,
                                        .gravity = 0});
    // Without a turn the streaks run forward, into the vacuum. At 6 units a second for 0.36
    // seconds they cover 2.16, from 2.6 in front of it to about 0.44, and so end as they reach the
    // body.
    suction.node().SetLocalEuler(Vec3{0});
    suction.playOnEnable = true;
    suction.look = ParticleSystem::Look::Stretched;
    suction.stretch = 8;
}

}  // namespace sudsway::content
