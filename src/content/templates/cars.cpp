/*
 * Builds the cars to be washed, the stand for the level's car and the car on the horizon.
 * CarTemplates wraps BuildCar for each model id, and BuildCar puts together the look, the mud and
 * the upgrade kits and stores their parts in the meta::WashableCar. BuildEndCar hands these
 * templates to a meta::CarArea, so the stand itself is built without a car. BuildHorizonCar uses
 * AddLook alone, which gives a car that can be seen but not washed.
 */
#include "content/templates/cars.h"

#include "content/models/car_dirt.h"
#include "content/models/car_models.h"
#include "content/models/particle_textures.h"
#include "content/models/ring_section.h"
#include "content/models/runway_models.h"
#include "content/screens/kit/theme.h"
#include "content/templates/small_effects.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "meta/cars/car_area.h"
#include "meta/cars/car_upgrade_manager.h"
#include "platform/effects/paint.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

/// With the jet on its flank, a car turns round in about eight seconds.
constexpr float kTurnSpeed = 150;
/// The ending shrinks the stand's node by this much.
constexpr float kStandScale = 4.5f;
/// Stops the character where the jet reaches all of the car.
constexpr float kTriggerDistance = 9.5f;
constexpr float kTurntableRadius = 4.3f;
/// Beyond this, the end car's bevels and the facets of its wheels are a pixel or two.
constexpr float kPlainCarDistance = 30;
/// The ending keeps the horizon car's node far beyond what is drawn, so its looks stand nearer, where the fog closes.
constexpr float kHorizonOffset = -640;

Node& AddPart(Node& parent, std::string name, MeshPtr mesh, Material material = {.gloss = 0.9f}) {
    Node& part = parent.AddChild(std::move(name));
    part.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

struct CarLook {
    // A reference to a component on the car's own node, so a CarLook must not outlive that node.
    // BuildCar passes its contents on to the car straight away.
    MeshRenderer& body;
    std::vector<Ref<Node>> wheels;
};

void DrawPlainBeyond(Node& part, const MeshPtr& plain, float distance) {
    // At 0 the part keeps its full mesh for the shadow as well, since the shadow mesh is set
    // further down.
    if (distance <= 0) return;
    auto& look = part.Require<MeshRenderer>();
    look.farMesh = plain;
    look.farDistance = distance;
    // With a plain mesh set, the shadow comes from it even when the car is near.
    look.shadowMesh = plain;
}

/// A car that can stand far off is drawn with its plain trim and wheels beyond `plainBeyond`; at 0, never.
CarLook AddLook(Node& node, const CarModel& model, float plainBeyond) {
    // The body has no plain version. It starts in livery 0, the one that belongs to upgrade level
    // 0.
    CarLook look{
        AddPart(node, "Body", model.body, {.gloss = 0.9f, .texture = model.liveries[0]}).Require<MeshRenderer>()};
    DrawPlainBeyond(AddPart(node, "Trim", model.trim), model.plainTrim, plainBeyond);
    for (const Vec3 place : model.wheelPlaces) {
        // The empty braces give the wheel a default material in place of the 0.9 gloss that
        // AddPart would otherwise fill in.
        Node& wheel = AddPart(node, "Wheel", model.wheel, {}).SetLocalPosition(place);
        DrawPlainBeyond(wheel, model.plainWheel, plainBeyond);
        look.wheels.emplace_back(wheel);
    }
    return look;
}

void AddMud(meta::WashableCar& car, const CarDirt& dirt) {
    // The car keeps both materials, and the mud below starts out with this one.
    car.carDirtMaterial = {.gloss = 0, .blend = Blend::Cutout, .texture = dirt.mud};
    car.foamMaterial = {.emission = kWhite * 0.2f, .gloss = 0.6f, .blend = Blend::Cutout, .texture = dirt.foam};

    Node& mud = AddPart(car.node(), "Mud", dirt.coat, car.carDirtMaterial).SetLayer(core::layer::kHoseCarTarget);
    mud.Require<MeshRenderer>().castsShadow = false;
    // The collider is made from the mesh that is drawn, so the jet meets the mud where it is seen.
    // As a trigger it blocks nothing.
    mud.Add<MeshCollider>(dirt.coat).SetTrigger(true);
    auto& paintable = mud.Add<PaintableTexture>();
    paintable.width = paintable.height = CarCoat::kTexels;
    paintable.group = kCarPaintGroup;
    car.channelCounter = mud.Add<ChannelCounter>();
    // The mask is the texture that the mud is drawn with, so the counter and the picture agree on
    // where there is mud.
    car.channelCounter->mask = dirt.mud;
    // The counter starts switched off and has to be enabled before it can count.
    car.channelCounter->SetEnabled(false);
}

void AddUpgrades(Node& node, const CarModel& model) {
    Node& upgrades = node.AddChild("Upgrades");
    Node& sport = AddPart(upgrades, "SportKit", model.sportKit).SetActive(false);
    Node& show = AddPart(upgrades, "ShowKit", model.showKit).SetActive(false);
    // The kits add up: level 1 shows the sport kit, level 2 both kits, and each level wears the
    // livery of its own index. Both kits start inactive, which agrees with the empty list of level
    // 0.
    upgrades.Add<meta::CarUpgradeManager>().UpgradeLevels = {
        {0, {}, model.liveries[0]}, {1, {sport}, model.liveries[1]}, {2, {sport, show}, model.liveries[2]}};
}

meta::WashableCar& BuildCar(Node& node, int id, float plainBeyond) {
    // The id must be a model index from 0 to kCarModelCount - 1, which is the range that
    // CarTemplates passes.
    const CarModel& model = CarModelOf(id);
    node.name = CarDesignOf(id).name;
    node.SetLocalEuler({0, -135, 0});
    auto& car = node.Add<meta::WashableCar>();
    car.id = id;
    car.rotationSpeed = {0, kTurnSpeed, 0};

    const CarLook look = AddLook(node, model, plainBeyond);
    car.carBody = look.body;
    car.Wheels = look.wheels;
    car.progressiveModel = AddPart(node, "Surfboard", model.surfboard).SetActive(false);
    car.foamParticles = AddSpray(node, "Bubbles", kUp * 2.2f,
                                 {.rate = 22,
                                  .speed = {0.5f, 1.4f},
                                  .size = {0.3f, 0.8f},
                                  .lifetime = {1.2f, 2},
                                  .angle = 50,
                                  .radius = 2.4f,
                                  .gravity = 0});
    AddMud(car, CarDirtOf(id));
    AddUpgrades(node, model);
    return car;
}

const MeshPtr& Turntable() {
    static const MeshPtr mesh = [] {
        constexpr int kSides = 40;
        constexpr float kDepth = 0.5f;
        MeshBuilder table;
        // Every camera looks down on it, so it needs no bottom.
        table.Lathe({{kTurntableRadius, -kDepth}, {kTurntableRadius, 0}, {0, 0}}, {.color = theme::kWaterPale}, kSides);
        // Its rim, from just under the outer side over the top to where it meets the table.
        table.Lathe(RingSection({kTurntableRadius, 0}, 0.22f, -80, 180, 6),
                    {.at = -kUp * 0.05f, .color = theme::kHeader}, kSides);
        for (int lamp = 0; lamp < 16; ++lamp) {
            // Sixteen lamps 22.5 degrees apart make a full 360, so count and angle must change
            // together. Lamp 4, for instance, sits at 90 degrees, a quarter of the way round.
            const Vec3 at = Euler({0, 22.5f * static_cast<float>(lamp), 0}) * Vec3{0, 0.14f, kTurntableRadius};
            table.Sphere(0.17f, {.at = at, .color = theme::kMoney}, 6);
        }
        return table.Build();
    }();
    return mesh;
}

/// Close in, with the car high in the picture and clear of the sale's panel.
Node& AddShowCamera(Node& stand) {
    // The node starts inactive, so the camera has no say until the node is switched on.
    // BuildEndCar hands it to the area for that.
    Node& node = stand.AddChild("ShowCamera", Vec3{0, 6.5f, -16.5f}).SetLocalEuler({29, 0, 0}).SetActive(false);
    node.Add<VirtualCamera>().priority = 2;
    return node;
}

}  // namespace

std::vector<TemplateOf<meta::WashableCar>> CarTemplates(float plainBeyond) {
    std::vector<TemplateOf<meta::WashableCar>> templates;
    templates.reserve(kCarModelCount);
    for (int id = 0; id < kCarModelCount; ++id) {
        // Both values are captured by copy, since the templates outlive this call and its loop
        // variable. The place in the vector equals the model id.
        templates.emplace_back(
            [id, plainBeyond](Node& node) -> meta::WashableCar& { return BuildCar(node, id, plainBeyond); });
    }
    return templates;
}

void BuildEndCar(Node& node) {
    // The two scales cancel, 1 / 4.5 * 4.5 = 1, so the stand has its natural size while the node
    // keeps this scale. The distances and radii below can therefore be read as plain units.
    Node& stand = node.SetLocalScale(1 / kStandScale).AddChild("Stand").SetLocalScale(kStandScale);
    AddPart(stand, "Turntable", Turntable());
    Node& trigger = stand.AddChild("Trigger", -kForward * kTriggerDistance);
    trigger.tag = core::tag::kCarEnterTrigger;
    // Two units wider than the runway and 30 high, so that the character cannot get past it at the
    // sides or over the top.
    trigger.Add<BoxCollider>(Vec3{kRunwayWidth + 2, 30, 0.5f}).SetTrigger(true);

    auto& area = stand.Add<meta::CarArea>();
    area.WashableCars = CarTemplates(kPlainCarDistance);
    // The glints hang on the stand and not on a car, so one system serves whichever car is built
    // there.
    area.washCompleteParticles = AddCarSparkles(stand);
    area.renderCamera = AddShowCamera(stand);
}

void BuildHorizonCar(Node& node) {
    Node& car = node.AddChild("Look", kForward * kHorizonOffset).SetLocalEuler({0, -135, 0}).SetLocalScale(2);
    // The count is raised to at least 0 before the remainder is taken, because in C++ the
    // remainder of a negative number is negative and would be no valid model id. A count of
    // kCarModelCount wraps round to model 0.
    AddLook(car, CarModelOf(std::max(core::PlayerData::WashedCarCount(), 0) % kCarModelCount), kPlainCarDistance);
    // Comes after AddLook, because it changes the parts that exist by then. With fog left on, the
    // car would fade into it at this distance.
    for (const Ref<MeshRenderer>& part : car.GetAllInChildren<MeshRenderer>()) part->material.fog = false;
}

ParticleSystem& AddCarSparkles(Node& parent) {
    ParticleSystem& glints =
        AddSpray(parent, "Sparkles", kUp * 1.5f,
                 {.burst = 40, .speed = {0.5f, 2.5f}, .size = {0.7f, 1.6f}, .lifetime = {0.7f, 1.6f}, .gravity = 0});
    // Replaces the shape that AddSpray set up with a dome of radius 3.6, which stays within the
    // turntable's 4.3.
    glints.shape = {.kind = EmitterShape::Kind::Hemisphere, .radius = 3.6f};
    glints.randomColors = {{0, kWhite}, {1, theme::kMoney}};
    // A glint grows from nothing to full size in the first 30% of its life and then shrinks away,
    // so none pops in or out.
    glints.sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0}};
    glints.material.texture = Sparkle();
    return glints;
}

}  // namespace sudsway::content
