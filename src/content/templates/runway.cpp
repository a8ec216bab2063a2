/*
 * Builds what surrounds the runner: the runway's floor, kerbs and water channel, and beyond them
 * sky, fog and land. The level number picks a place from one table, and the place decides both the
 * sky's colour and the scenery models. BuildRunwayLook holds only the look of a stretch, so it can
 * be used alone; BuildPlatform adds the collider and the PlatformMesh to it.
 */
#include "content/templates/runway.h"

#include "content/models/runway_models.h"
#include "content/models/scenery_models.h"
#include "content/models/scenery_props.h"
#include "content/screens/kit/theme.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "level/platform_mesh.h"
#include "level/treadmill.h"
#include "meta/progressive/progressive_models.h"
#include "meta/scenery/camera_color_selector.h"
#include "meta/scenery/movers.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"

namespace sudsway::content {
namespace {

constexpr int kLevelsPerPlace = 2;

struct Sky {
    Place place;
    Color color;
};

// The order is the order of play. With two levels to a place, levels 0 and 1 are at the seaside, 6
// and 7 on the rooftops, and 8 is at the seaside again.
constexpr Sky kSkies[] = {
    {Place::Seaside, Color::Hex(0x5EC8FF)},
    {Place::Park, Color::Hex(0x7FE3D0)},
    {Place::Desert, Color::Hex(0xFFC58F)},
    {Place::Rooftops, Color::Hex(0xB9A7FF)},
};

constexpr Color kRainySky = Color::Hex(0x6F86A8);
/// Turns the blue kerbs violet.
constexpr Color kProgressiveKerbGlow = Color::Hex(0x900030);
constexpr Color kProgressiveChannel = Color::Hex(0xA8FFD8);

MeshRenderer& AddUnshadowing(Node& parent, std::string name, MeshPtr mesh, Material material) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castsShadow = false;
    return renderer;
}

/// Crosses the sky ahead of the start, so that the view lives while the player shops.
void AddDriftingCloud(Node& scene) {
    static const MeshPtr mesh = [] {
        SceneryProps props(1);
        props.Cloud(Vec3{0});
        return props.model.Build();
    }();
    // Hangs on the scene and not on the land, whose node carries the Treadmill, so its own slow
    // drift is separate from the scenery's movement.
    Node& cloud = AddUnshadowing(scene, "DriftingCloud", mesh, {.gloss = 0}).node().SetLocalPosition({-14, 17, 75});
    cloud.Add<meta::AutoMove>().speed = {0.6f, 0, 0};
}

}  // namespace

MeshRenderer& BuildRunwayLook(Node& stretch, const Material& tiles, const MeshPtr& sideMesh) {
    auto& sides = stretch.Add<meta::PlatformSpesificMaterial>();
    // BuildPlatform looks this child up by the name "Sides", so the two must be renamed together.
    sides.activeRenderer = AddUnshadowing(stretch, "Sides", sideMesh, {});
    sides.androidMaterial = {.gloss = 0.6f};
    sides.progressiveMaterialAndroid = {.emission = kProgressiveKerbGlow, .gloss = 0.9f};

    auto& channel = stretch.Add<meta::ProgressiveMaterialUpdater>();
    channel.targetRenderer =
        AddUnshadowing(stretch, "Channel", ChannelWater(), {.color = theme::kWaterPale, .gloss = 0.9f});
    channel.targetMaterial = {.color = kProgressiveChannel, .gloss = 1};
    return AddUnshadowing(stretch, "Floor", RunwayFloor(), tiles);
}

void BuildPlatform(Node& node) {
    node.name = "Platform";
    // The box is 2 high with its centre at -1, so its top lies exactly at height 0. It spans z 0
    // to 1 like the look, so scaling the node stretches both alike.
    node.SetLayer(core::layer::kFloor).Add<BoxCollider>(Vec3{kRunwayWidth, 2, 1}, Vec3{0, -1, 0.5f});
    auto& platform = node.Add<level::PlatformMesh>();
    platform.meshRenderer = BuildRunwayLook(node, RunwayTiles(), RunwaySides());
    platform.SideMeshes.emplace_back(node.Find("Sides")->Require<MeshRenderer>());
}

void AddScenery(Node& scene) {
    // Whole-number division keeps a place for two levels, and the remainder wraps round the table:
    // level 5 gives 5 / 2 = 2, the desert, and level 9 gives 4 % 4 = 0, the seaside.
    const Sky& sky = kSkies[core::PlayerData::CurrentLevel() / kLevelsPerPlace % std::size(kSkies)];
    Node& land = scene.AddChild("Scenery", -kUp * kLandDepth);

    auto& air = land.Add<Environment>();
    air.skyColor = sky.color;
    air.horizonColor = meta::CameraColorSelector::HorizonOf(sky.color);
    air.fogStart = 50;
    air.fogEnd = kSceneryFogEnd;

    auto& skyColors = land.Add<meta::CameraColorSelector>();
    // The selector gets the colours in table order and, below, the same number of levels per
    // colour. Both must match the choice of `sky` above, or its colour and the land would belong
    // to different places.
    for (const Sky& each : kSkies) skyColors.colors.push_back(each.color);
    skyColors.rainColor = kRainySky;
    skyColors.colorChangeFrequency = kLevelsPerPlace;
    skyColors.environment = air;

    AddDriftingCloud(scene);
    land.Add<level::Treadmill>().length = kSceneryLength;
    for (int i = 0; i < kSceneryStretches; ++i) {
        const SceneryStretchModels& models = SceneryStretch(sky.place, i);
        Node& stretch = land.AddChild("Stretch");
        // `farPlots` is read with the index of `plots`, and `farClouds` below with that of
        // `clouds`, so each pair of lists must be equally long and in the same order.
        for (std::size_t plot = 0; plot < models.plots.size(); ++plot) {
            auto& renderer = AddUnshadowing(stretch, "Plot", models.plots[plot], {.gloss = 0});
            renderer.node().SetLayer(core::layer::kScenery);
            renderer.farMesh = models.farPlots[plot];
            renderer.farDistance = kPlotFarDistance;
        }
        AddUnshadowing(stretch, "Ground", models.ground, {.gloss = 0});
        for (std::size_t cloud = 0; cloud < models.clouds.size(); ++cloud) {
            auto& renderer = AddUnshadowing(stretch, "Cloud", models.clouds[cloud], {.gloss = 0});
            renderer.farMesh = models.farClouds[cloud];
            renderer.farDistance = kCloudFarDistance;
        }
    }
}

}  // namespace sudsway::content
