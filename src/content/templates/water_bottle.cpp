/*
 * Builds a bottle that can be filled, cleaned, cracked and poured, and a group that makes such
 * bottles from a template. BuildWaterBottle puts the behaviour on the node, and the helpers then
 * add body, crack, effects and sign and store them in its fields. The body is a child of its own,
 * so it can take up the pouring pose while the sign and the fizz stay with the node. Bottles
 * within bottles and members of a group are built by the same function, after their record has
 * been added.
 */
#include "content/templates/water_bottle.h"

#include "content/data/catalogues.h"
#include "content/models/bottle_models.h"
#include "content/object_ids.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/cover_sounds.h"
#include "content/templates/bottle_covers.h"
#include "content/templates/cover_parts.h"
#include "content/templates/level_object.h"
#include "core/layers.h"
#include "level/bottles/inside_bottle_controller.h"
#include "level/bottles/water_bottle_group.h"
#include "meta/hud/bucket_water_color.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

// The gauge sits at this height, the amount 0.08 above it and the tutorial bubble 0.4 above it, so
// they move together.
constexpr float kSignHeight = 2.62f;
/// Lifts a floating bottle as far as the shoulder of the one round it.
constexpr float kInsideTravelScale = 2.5f;
void AddBody(level::WaterBottle& bottle) {
    Node& body = bottle.node().AddChild("Body");
    bottle.body = body;
    const Material glass{.color = Color::Hex(0x3FA4F5, 0.85f), .gloss = 1, .blend = Blend::Alpha};
    auto& glassLook = body.Add<MeshRenderer>(BottleGlass(), glass);
    // The simpler far mesh also casts the shadow, even when the bottle is near.
    glassLook.farMesh = FarBottleGlass();
    glassLook.farDistance = kFarBottleDistance;
    glassLook.shadowMesh = FarBottleGlass();
    auto& trim = body.Add<MeshRenderer>(BottleTrim(), Material{.gloss = 0.8f});
    trim.farMesh = FarBottleTrim();
    trim.farDistance = kFarBottleDistance;
    trim.shadowMesh = FarBottleTrim();
    bottle.cap = body.AddChild("Cap");
    bottle.cap->Add<MeshRenderer>(BottleCap(), Material{.gloss = 0.7f});

    // Tipped as it is thrown, the bottle would be seen end on. Its body turns side on instead, mouth to the channel.
    const Quat untip = glm::conjugate(Euler(level::WaterBottle::kPouringAngles));
    // The pose is a child of the node that gets tipped. Multiplying by the inverse of the tip
    // cancels it, so that the offset and the 138 degrees about z hold in the axes of the upright
    // bottle.
    bottle.pourPose =
        bottle.node().AddChild("PourPose", untip * Vec3{1.6f, 1, 1.8f}).SetLocalRotation(untip * Euler({0, 0, 138}));

    bottle.liquid = body.Add<LiquidVolume>();
    bottle.liquid->mesh = BottleInside();
    bottle.liquid->color = Color::Hex(0x0058F0);
    bottle.liquid->surfaceColor = Color::Hex(0x10A8FF);
}

// The outer node is scaled up and the marker scaled back down by the same factor, so the crack and
// the leak keep their natural size while the marker's position counts in the large units. Moving
// the marker up by 0.1 lifts it by exactly kBottleWaterHeight.
void AddCrack(level::WaterBottle& bottle) {
    constexpr float kScale = 10 * kBottleWaterHeight;
    Node& marker = bottle.body->AddChild("CrackScale").SetLocalScale(kScale).AddChild("CrackMarker");
    marker.SetLocalScale(1 / kScale);
    bottle.crackEffectOrigin = marker;
    bottle.crackObject = marker.AddChild("Crack");
    bottle.crackObject->Add<MeshRenderer>(BottleCrack()).castsShadow = false;
    bottle.leakParticle =
        AddDrops(marker.AddChild("Leak", -kForward * kBottleRadius).SetLocalEuler({-15, 150, 0}), 55, 3);
    bottle.leakParticle->material.order = 1;

    auto& leakColor = marker.Add<meta::BucketWaterColor>();
    leakColor.colorDataList = &LiquidColors();
    leakColor.crackWaterParticle = bottle.leakParticle;
}

void AddWaterEffects(level::WaterBottle& bottle) {
    Node& node = bottle.node();
    auto& fizz = AddDrops(node.AddChild("Fizz", kUp * 0.25f).SetLocalEuler({-90, 0, 0}), 24, 2);
    // From here on the settings of AddDrops are overridden: without gravity, cone angle or mixed
    // colours, the drops become bubbles that rise straight up.
    fizz.shape = {.radius = 0.45f, .angle = 0};
    fizz.gravityModifier = 0;
    fizz.randomColors = {};
    fizz.simulationSpace = Space::Self;
    bottle.fillParticle.particles = fizz;

    // The gush belongs to the body, so that it stays at the mouth when the body turns to pour.
    auto& gush =
        AddDrops(bottle.body->AddChild("Mouth", kUp * kBottleMouthHeight).SetLocalEuler({-90, 0, 0}), 150, 1.2f);
    gush.gravityModifier = 3;
    gush.randomColors = {{0, theme::kHeader}, {0.6f, theme::kWater}, {1, kWhite}};
    gush.shape = {.radius = 0.15f, .angle = 32};
    gush.startSize = {0.25f, 0.55f};
    bottle.dropParticle = gush;

    bottle.fillAudio = AddLoopSound(node, sound::Filling());
    bottle.pourAudio = AddLoopSound(node, sound::Pouring());
    bottle.cleanFeedbacks = AddSparkleFeedback(node, sound::Squeak(), theme::kWater, 1.1f, 0.9f);
    bottle.filledFeedbacks = AddSparkleFeedback(node, sound::BottleFull(), theme::kMoney, 1.8f, 0.7f);
}

void AddSign(level::WaterBottle& bottle) {
    Node& sign = AddSignCanvas(bottle.node(), 0);
    bottle.txtFillAmount = AddSignLabel(sign, kSignHeight + 0.08f, 7.5f);
    const CoverGauge gauge = AddCoverGauge(sign, kSignHeight, 1.9f);
    bottle.cleanSlider = gauge.slider;
    bottle.txtStyleName = gauge.name;
    // Has to follow the label and the gauge, which would otherwise miss the layer.
    sign.SetLayerRecursively(core::layer::kDetail);
}

/// A bottle that a group or another bottle makes.
level::WaterBottleData& BuildMadeBottle(Node& node) {
    // BuildWaterBottle expects the record to be on the node, so it is added and given its id
    // first.
    auto& record = node.Add<level::WaterBottleData>();
    record.objectId = kWaterBottleId;
    BuildWaterBottle(node);
    return record;
}

/// Tinted, to be seen through the glass round it.
level::WaterBottleData& BuildInnerBottle(Node& node) {
    level::WaterBottleData& record = BuildMadeBottle(node);
    // The body has two mesh renderers, and this line counts on AddBody adding the glass before the
    // trim.
    Material& glass = node.Require<level::WaterBottle>().body->Require<MeshRenderer>().material;
    glass.color = Color::Hex(0xE02CC0);
    return record;
}

}  // namespace

void BuildWaterBottle(Node& node) {
    node.name = "WaterBottle";
    AddWaterTargetBox(node, {1.9f, kBottleMouthHeight, 2 * kBottleRadius});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, kSignHeight + 0.4f);

    auto& bottle = node.Add<level::WaterBottle>();
    // Must run before AddCrack and AddWaterEffects, which both hang nodes on the body.
    AddBody(bottle);
    AddCrack(bottle);
    AddWaterEffects(bottle);
    AddSign(bottle);
    bottle.bottleStyleObjects = BottleCovers();

    auto& inside = node.Add<level::InsideBottleController>();
    // BuildInnerBottle calls BuildWaterBottle again. Keeping the function here instead of calling
    // it is what stops the nesting from going on without end.
    inside.bottleTemplate = BuildInnerBottle;
    inside.travelScale = kInsideTravelScale;
}

void BuildWaterBottleGroup(Node& node) {
    node.name = "WaterBottleGroup";
    AddSharedBehaviours(node);
    // The group has no body of its own. Its members keep the plain blue glass, as the tint is for
    // inner bottles.
    node.Add<level::WaterBottleGroup>().memberTemplate = BuildMadeBottle;
}

}  // namespace sudsway::content
