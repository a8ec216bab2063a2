/*
 * Builds an oil thrower, an electric floor and a speed zone, each with a tutorial bubble, a
 * trigger box and a look, tied to the level component that runs it. The electric floor and the
 * speed zone carry the trigger on their own node, so scaling the node stretches look and trigger
 * together. The oil thrower has it on a child that starts inactive, so nothing can touch the oil
 * before that child is switched on.
 */
#include "content/templates/floor_zones.h"

#include "content/models/obstacle_models.h"
#include "content/screens/kit/theme.h"
#include "content/templates/level_object.h"
#include "content/templates/small_effects.h"
#include "core/layers.h"
#include "level/obstacles/floor_zones.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

// The box is 1 high and raised by half of that, so it stands on the floor. The y of `size` runs
// along z.
void AddZoneTrigger(Node& node, Vec2 size) {
    node.Add<BoxCollider>(Vec3{size.x, 1, size.y}, kUp * 0.5f).SetTrigger(true);
}

/// Chevrons that point along v.
TexturePtr MakeChevrons() {
    auto texture = Texture::Generate(64, 64, [](Vec2 uv) {
        // Distance from the middle line, from 0 to 0.5. Adding it to v below bends a straight
        // stripe into an arrow: its centre is at v = 0.5 in the middle but at 0.5 - 0.9 * 0.3 =
        // 0.23 where this is 0.3, so the tip leads towards higher v.
        const float across = std::abs(uv.x - 0.5f);
        const float along = std::abs(Repeat(uv.y + across * 0.9f, 1) - 0.5f);
        // The edges are given from high to low, so each factor falls from 1 to 0 as its distance
        // grows. The first sets the thickness of the arrow, the second cuts off its wings.
        const float arrow = glm::smoothstep(0.2f, 0.17f, along) * glm::smoothstep(0.38f, 0.36f, across);
        // Only the alpha varies: solid along both borders, 0.35 between the arrows and 1 on them.
        return kWhite.WithAlpha(across > 0.46f ? 1 : 0.35f + 0.65f * arrow);
    });
    // The pattern repeats in v with a period of 1, so tiles laid end to end join without a break.
    texture->wrap = Texture::Wrap::Repeat;
    texture->filter = Texture::Filter::Mipmapped;
    return texture;
}

}  // namespace

void BuildOilThrower(Node& node) {
    const Vec3 drum{5.3f, 0, 1.2f}, spout{3.8f, 1.9f, 0};
    node.name = "OilThrower";
    FadeAsOne(node);
    AddTutorialBubble(node, 1);
    auto& drumLook = node.AddChild("Drum", drum).Add<MeshRenderer>(OilDrum(), Material{.gloss = 0.7f});
    drumLook.farMesh = FarOilDrum();
    drumLook.farDistance = kFarObstacleDistance;
    drumLook.shadowMesh = FarOilDrum();
    node.AddChild("Spout", spout).SetLocalEuler({-10, -90, 0}).Add<MeshRenderer>(OilSpout(), Material{.gloss = 0.8f});

    auto& thrower = node.Add<level::OilThrower>();
    // The path runs from the spout to the drum; its first and last points must stay on those two
    // models if either is moved.
    thrower.pump =
        AddPipe(node, {spout, spout + Vec3{0.8f, 0.2f, 0.2f}, drum + Vec3{-0.1f, 2.6f, -0.3f}, drum + kUp * 1.7f},
                Color::Hex(0x4A4266));
    thrower.pump->UseCustomTime = true;
    thrower.pump->bulgeThickness = 2;

    thrower.oilParticle = AddSpray(node, "Oil", spout,
                                   {.color = Color::Hex(0x262038),
                                    .burst = 40,
                                    .size = {0.4f, 0.8f},
                                    .lifetime = {0.6f, 0.9f},
                                    .angle = 22,
                                    .gravity = 1});
    // The same turn as the Spout node has, so that the oil leaves the way the spout points,
    // towards -x and slightly up. Change both together.
    thrower.oilParticle->node().SetLocalEuler({-10, -90, 0});

    thrower.zone = node.AddChild("Slick").SetActive(false);
    thrower.zone->tag = core::tag::kOilZone;
    thrower.zone->Add<MeshRenderer>(OilSlick(), Material{.gloss = 1}).castsShadow = false;
    AddZoneTrigger(*thrower.zone, {3.6f, 8});
}

void BuildElectricFloor(Node& node) {
    node.name = "ElectricFloor";
    FadeAsOne(node);
    AddTutorialBubble(node, 0.8f);
    // One value fills both sides of the vector, which makes the trigger a square.
    AddZoneTrigger(node, Vec2{level::GroundEffect::kSide});
    node.Add<MeshRenderer>(ElectricPlate(), Material{.gloss = 0.8f}).castsShadow = false;

    auto& ground = node.Add<level::ElectricityGround>();
    ground.electricityParticles = AddSpray(
        node, "Sparks", kUp * 0.1f, {.speed = {2, 7}, .size = {0.06f, 0.12f}, .lifetime = {0.08f, 0.2f}, .gravity = 0});
    ParticleSystem& sparks = *ground.electricityParticles;
    // Overrides how the spray was set up: these sparks run from the moment the node is enabled.
    sparks.playOnEnable = true;
    sparks.shape.kind = EmitterShape::Kind::Box;
    sparks.look = ParticleSystem::Look::Stretched;
    sparks.stretch = 6;
    sparks.randomColors = {{0, Color::Hex(0x6FF3FF)}, {1, Color::Hex(0xFFF27A)}};
    node.Add<level::GroundEffect>().effectObjects.emplace_back(ground);
}

void BuildSpeedZone(Node& node) {
    // Its arrows point back at the player until the zone turns itself round.
    static const MeshPtr square = MeshBuilder().Plane(Vec2{1}, {.at = kUp * 0.025f, .euler = {0, 180, 0}}).Build();
    // Built on the first call and shared by all speed zones, like the square.
    static const TexturePtr chevrons = MakeChevrons();
    node.name = "SpeedZone";
    AddTutorialBubble(node, 0.8f);
    AddZoneTrigger(node, Vec2{1});

    auto& zone = node.Add<level::SpeedZone>();
    // The order is far below those of the covers, so a zone on the floor is drawn under them.
    zone.meshRenderer = node.Add<MeshRenderer>(
        square, Material{.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = chevrons, .order = -40});
    zone.meshRenderer->castsShadow = false;
    zone.fastColor = theme::kGood;
    zone.slowColor = theme::kBad;
}

}  // namespace sudsway::content
