/*
 * Assembles the washing station at the end of a stretch: frame, glass tank, the long water road
 * that leads to it, stand, signs and sparkles. Tank and road get their water from the same helper,
 * and the road keeps a reference to the tank. The finished pieces are stored in the
 * PressureWashingStation. The road starts empty, the badge hidden and the sparkles unplayed.
 */
#include "content/templates/station.h"

#include "content/data/catalogues.h"
#include "content/models/particle_textures.h"
#include "content/models/station_models.h"
#include "content/screens/kit/kit.h"
#include "content/templates/level_object.h"
#include "core/layers.h"
#include "level/behaviours/level_object_tutorial.h"
#include "level/station/liquid_current.h"
#include "level/station/liquid_fill_color.h"
#include "level/station/pressure_washer_bottle.h"
#include "level/station/pressure_washing_station.h"
#include "level/station/water_road.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

/// The road of a level's first station keeps this length, so it must reach back to the start.
constexpr float kFirstRoadLength = 800;
const Vec3 kStand{0, 2.1f, 0.6f};
constexpr float kSignHeight = 4.7f;
constexpr float kUnitsPerCanvasUnit = 0.01f;

/// Ripples that point the way the water flows.
const TexturePtr& Ripples() {
    static const TexturePtr ripples = [] {
        auto texture = Texture::Generate(32, 64, [](Vec2 uv) {
            // Both the wave along the flow and its sideways bend complete whole periods within the
            // texture, so it repeats without a seam. The smoothstep then keeps the shade between
            // 0.8 and 1.
            const float crest = std::sin(2 * kPi * (uv.y + 0.14f * std::cos(2 * kPi * uv.x)));
            const float shade = Lerp(0.8f, 1.f, glm::smoothstep(0.45f, 0.7f, crest));
            return Color{shade, shade, shade, 1};
        });
        texture->wrap = Texture::Wrap::Repeat;
        texture->filter = Texture::Filter::Mipmapped;
        return texture;
    }();
    return ripples;
}

/// Returns the current, which knows its liquid.
level::LiquidCurrent& AddWater(Node& vessel, MeshPtr water, MeshPtr current) {
    auto& liquid = vessel.Add<LiquidVolume>();
    liquid.mesh = std::move(water);
    liquid.level = 0;
    vessel.Add<level::LiquidFillColor>().colorDataList = &LiquidColors();

    Node& body = vessel.AddChild("Current");
    body.Add<MeshRenderer>(std::move(current), Material{.gloss = 0.9f, .texture = Ripples()}).castsShadow = false;
    auto& flow = body.Add<level::LiquidCurrent>();
    // Callers take the liquid from the returned current, so it has to be set here.
    flow.liquid = liquid;
    return flow;
}

level::PressureWasherBottle& AddTank(Node& station) {
    Node& node = station.AddChild("Tank", kUp * kTankBottom);
    node.Add<MeshRenderer>(TankGlass(), Material{.color = kWhite.WithAlpha(0.08f), .gloss = 1, .blend = Blend::Alpha})
        .castsShadow = false;
    auto& tank = node.Add<level::PressureWasherBottle>();
    tank.liquid = AddWater(node, TankWater(), TankCurrent()).liquid;
    return tank;
}

Node& AddRoad(Node& station, level::PressureWasherBottle& tank) {
    // The road is modelled 1 long around its middle and scaled to 800. Its centre at 1 - 400 =
    // -399 makes it run from -799 to 1, so it ends just inside the station. Only z is scaled;
    // width and height stay as modelled.
    Node& node = station.AddChild("WaterRoad", Vec3{0, kChannelBottom, 1 - kFirstRoadLength / 2});
    node.SetLocalScale({1, 1, kFirstRoadLength}).SetLayer(core::layer::kWaterRoad);
    // Bottles look for it from above the kerb, and watermills from the side.
    node.Add<BoxCollider>(Vec3{1.6f, 3, 1}, Vec3{-4.8f, 0, 0}).SetTrigger(true);

    auto& road = node.Add<level::WaterRoad>();
    road.capacity = 25;
    road.fillSpeed = 50;
    road.pressureWasherBottle = tank;
    level::LiquidCurrent& current = AddWater(node, RoadWater(), RoadCurrent());
    current.repeatsPerUnit = 0.4f;
    current.flowSpeed = 8;
    road.liquid = current.liquid;
    return node;
}

Node& AddSign(Node& station, std::string name, Vec3 position) {
    // Everything on a sign is laid out in canvas units, 100 to a world unit, so the level bar of
    // 400 is 4 wide.
    Node& sign = station.AddChild(std::move(name), position).SetLocalScale(kUnitsPerCanvasUnit);
    sign.SetLayer(core::layer::kDetail).Add<Canvas>(Canvas::Mode::World).receivesInput = false;
    return sign;
}

void AddLevelSign(level::PressureWashingStation& station) {
    Node& sign = AddSign(station.node(), "LevelSign", {0, kSignHeight, kStand.z});
    station.waterLevelUI = sign;
    station.imgProgress = AddBar(sign, Placement::At({0, -40}, {400, 64}), theme::kWater).fill;
    station.txtLevel = AddLabel(sign, "", Placement::At({0, 55}, {400, 130}), theme::kHugeText);
}

Node& AddNewBadge(Node& station) {
    Node& sign = AddSign(station, "NewBest", {-1.9f, kSignHeight - 1.5f, kStand.z - 0.8f}).SetLocalEuler({0, 0, 12});
    Node& badge = AddTile(sign, "Badge", Placement::At({}, {230, 110}), theme::kBad).node();
    AddLabel(badge, "NEW!", Placement::Fill({10, 6}), theme::kTitleText);
    // The whole sign is switched off, so enabling this one node shows the tile and its text
    // together.
    return sign.SetActive(false);
}

ParticleSystem& AddSparkles(Node& station, std::string name, float radius) {
    auto& sparkles = station.AddChild(std::move(name), kStand).Add<ParticleSystem>();
    sparkles.playOnEnable = false;
    sparkles.shape = {.kind = EmitterShape::Kind::Sphere, .radius = radius};
    sparkles.startLifetime = {0.5f, 0.9f};
    sparkles.startSize = {0.5f, 0.9f};
    // Sparkles grow from nothing to full size in the first quarter of their life and shrink away
    // over the rest.
    sparkles.sizeOverLifetime = {{0, 0}, {0.25f, 1}, {1, 0}};
    sparkles.randomColors = {{0, theme::kReward}, {1, theme::kMoney}};
    sparkles.material.texture = Sparkle();
    return sparkles;
}

// Turns the steady sparkles into one shot of 26. The rate has to be cleared, or loose sparkles
// would join the burst. The high start speed with strong drag makes them shoot out and then slow
// down.
ParticleSystem& AddLevelUpBurst(Node& station) {
    ParticleSystem& burst = AddSparkles(station, "LevelUp", 0.6f);
    burst.loop = false;
    burst.rateOverTime = 0;
    burst.bursts = {{0, 26}};
    burst.startSpeed = {6, 11};
    burst.drag = 3;
    return burst;
}

}  // namespace

void BuildWashingStation(Node& node) {
    node.name = "WashingStation";
    FadeAsOne(node);
    auto& frame = node.AddChild("Frame").Add<MeshRenderer>(StationFrame(), Material{.gloss = 0.7f});
    frame.farMesh = FarStationFrame();
    frame.farDistance = kFarStationDistance;
    frame.shadowMesh = FarStationFrame();
    AddRunwayTrigger(node);
    AddTutorialBubble(node, kSignHeight + 1);

    auto& station = node.Add<level::PressureWashingStation>();
    station.pressureWasherDataList = &Washers();
    station.tutorial = node.Require<level::LevelObjectTutorial>();
    station.waterBottle = AddTank(node);
    // The tank has to be built first, because the road is given a reference to it.
    station.arch = AddRoad(node, *station.waterBottle);
    station.machineParent = node.AddChild("Stand", kStand).SetLocalScale(1.2f);
    AddLevelSign(station);
    station.newBar = AddNewBadge(node);
    station.newParticle = AddSparkles(node, "NewBestSparkles", 1.8f);
    station.levelUpParticle = AddLevelUpBurst(node);

    // A trigger of its own, on a child with its own tag, so that entering it can be told apart
    // from entering the station's trigger.
    station.waterOffTrigger = node.AddChild("WaterOff");
    station.waterOffTrigger->tag = core::tag::kWaterOffTrigger;
    AddRunwayTrigger(*station.waterOffTrigger);
}

}  // namespace sudsway::content
