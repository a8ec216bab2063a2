/*
 * Fills a LevelManager with the campaign's level files, dirt types, dirt looks and floor looks,
 * then puts a LevelEditor holding the table of object builders under the same node.
 * BuildLevelManager runs the steps, and the helpers above it write straight into the manager they
 * are given. Level texts and looks are stored as functions, so files are read and looks are made
 * when those functions are called, not here.
 */
#include "content/data/level_catalogue.h"

#include <fmt/format.h>

#include "content/data/data_file.h"
#include "content/models/dirt_looks.h"
#include "content/models/floor_looks.h"
#include "content/object_ids.h"
#include "content/scenes/test_level.h"
#include "content/templates/bonus_gate.h"
#include "content/templates/dirt_area.h"
#include "content/templates/endings.h"
#include "content/templates/floor_zones.h"
#include "content/templates/money.h"
#include "content/templates/obstacles.h"
#include "content/templates/relays.h"
#include "content/templates/runway.h"
#include "content/templates/station.h"
#include "content/templates/upgrade_gates.h"
#include "content/templates/water_bottle.h"
#include "core/flow/level_manager.h"
#include "level/format/bottle_records.h"
#include "level/format/gate_records.h"
#include "level/format/object_records.h"
#include "level/level_editor.h"
#include "platform/scene/app.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace sudsway::content {
namespace {

using level::LevelTemplate;

constexpr int kDirtLookCount = 31, kFloorLookCount = 41;

// Pairs each object id with its data type and the function that builds its node; the two have to
// suit each other. The three dirt area ids share one builder, and their lambdas bind the number
// that tells them apart: 1, 2 or 3.
std::vector<LevelTemplate> LevelTemplates() {
    using namespace level;
    return {
        LevelTemplate::Of<LevelObjectData>(kUpgradeGateRowId, BuildUpgradeGateRow),
        LevelTemplate::Of<ObstacleData>(kObstacleId, BuildBarrier),
        LevelTemplate::Of<TargetableObstacleData>(kTargetableObstacleId, BuildFireOrIce),
        LevelTemplate::Of<BreakableGlassData>(kBreakableGlassId, BuildGlassCase),
        LevelTemplate::Of<FanData>(kFanId, BuildFan),
        LevelTemplate::Of<LevelObjectData>(kWaterBallId, BuildWaterBall),
        LevelTemplate::Of<LevelWallData>(kWallId, BuildWall),
        LevelTemplate::Of<VacuumData>(kVacuumId, BuildVacuum),
        LevelTemplate::Of<OilThrowerData>(kOilThrowerId, BuildOilThrower),
        LevelTemplate::Of<GroundEffectData>(kGroundEffectId, BuildElectricFloor),
        LevelTemplate::Of<SpeedZoneData>(kSpeedZoneId, BuildSpeedZone),
        LevelTemplate::Of<BalloonData>(kBalloonId, BuildBalloon),
        LevelTemplate::Of<CannonData>(kCannonId, BuildCannon),
        LevelTemplate::Of<ShowerData>(kShowerId, BuildShower),
        LevelTemplate::Of<WaterSplitterData>(kSplitterId, BuildSplitter),
        LevelTemplate::Of<WatermillData>(kWatermillId, BuildWatermill),
        LevelTemplate::Of<PortalData>(kPortalId, BuildPortal),
        LevelTemplate::Of<PlatformMeshData>(kPlatformId, BuildPlatform),
        LevelTemplate::Of<DirtEndingData>(kDirtEndingId, BuildDirtEnding),
        LevelTemplate::Of<LevelObjectData>(kMultiplierEndingId, BuildMultiplierEnding),
        LevelTemplate::Of<CollectableMoneyStackData>(kMoneyStackId, BuildMoneyStack),
        LevelTemplate::Of<LevelObjectData>(kBillId, BuildBill),
        LevelTemplate::Of<BonusGateData>(kBonusGateId, BuildBonusGate),
        LevelTemplate::Of<BonusGateGroupData>(kBonusGateGroupId, BuildBonusGateGroup),
        LevelTemplate::Of<WaterBottleData>(kWaterBottleId, BuildWaterBottle),
        LevelTemplate::Of<WaterBottleGroupData>(kWaterBottleGroupId, BuildWaterBottleGroup),
        LevelTemplate::Of<PressureWashingStationData>(kWashingStationId, BuildWashingStation),
        LevelTemplate::Of<DirtAreaData>(kShortDirtAreaId, [](Node& node) { BuildDirtArea(node, 1); }),
        LevelTemplate::Of<DirtAreaData>(kDirtAreaId, [](Node& node) { BuildDirtArea(node, 2); }),
        LevelTemplate::Of<DirtAreaData>(kLongDirtAreaId, [](Node& node) { BuildDirtArea(node, 3); }),
    };
}

/// Nothing when there is no such file.
std::optional<level::LevelFile> FindLevel(const std::string& name) {
    const std::filesystem::path path = AssetPath("levels") / name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    // The file is looked for now but read at each call of the lambda, which holds its own copy of
    // the path. If the reading fails by then, the text is empty and nothing is thrown.
    return level::LevelFile{name, [path] { return ReadFile(path).value_or(""); }};
}

/// "01.json" and on, up to the first gap; "01_easy.json" is the first level's easier variant.
void AddLevelFiles(core::LevelManager& manager) {
    // File names count from 1 and index from 0, so "03_easy.json" is stored with index 2, the
    // place of "03.json" in LevelJSONs. With 01, 02 and 04 on disk, the loop ends at the missing
    // 03 and 04 is not added.
    for (int index = 0; const auto file = FindLevel(fmt::format("{:02}.json", index + 1)); ++index) {
        manager.LevelJSONs.push_back(*file);
        if (const auto easier = FindLevel(fmt::format("{:02}_easy.json", index + 1)))
            manager.levelListForABTest.push_back({index, *easier});
    }
    if (manager.LevelJSONs.empty()) throw std::runtime_error("assets/levels holds no level");

    const TestLevel* test = FindService<TestLevel>();
    // Editor mode takes both the service and a text in it. The lambda below keeps a copy of that
    // text, so it doesn't need the service to live on.
    manager.EditorMode = test && test->text;
    if (manager.EditorMode) manager.testJSON = {"under test", [text = *test->text] { return text; }};
}

void AddDirts(core::LevelManager& manager) {
    // Read once per run. The loop below changes the manager's copy, so this list stays as the file
    // gave it.
    static const auto dirts = ReadDataFile<std::vector<core::DirtMaterialInfo>>("dirts.json");
    manager.dirtMaterialInfoList = dirts;
    manager.NormalMaps = DirtReliefs();
    for (core::DirtMaterialInfo& dirt : manager.dirtMaterialInfoList) {
        // A colour that can't be parsed, or an index outside NormalMaps, throws here. NormalMaps
        // therefore has to be filled before this loop.
        dirt.DirtColor = ParseColorHex(dirt.ColorHex).value();
        dirt.normalMap = manager.NormalMaps.at(dirt.NormalIndex);
    }
}

// Levels must be assigned before its first entry is changed, or the assignment would wipe out that
// entry's floor.
void AddFloorLooks(core::LevelManager& manager) {
    manager.Levels = DirtLooks();
    manager.Floors = FloorLooks();
    // The first level has no place in the list of floors.
    manager.Levels.front().floor = [] { return FloorLook(0); };
    manager.Levels.front().useLocalFloor = true;
}

}  // namespace

std::vector<level::LevelData> DirtLooks() {
    std::vector<level::LevelData> looks;
    looks.reserve(kDirtLookCount);
    // Captured by value, so each function keeps its own id, 0 to 30, once the loop is over.
    for (int id = 0; id < kDirtLookCount; ++id) looks.push_back({.id = id, .dirt = [id] { return DirtLook(id); }});
    return looks;
}

std::vector<level::MaterialSource> FloorLooks() {
    std::vector<level::MaterialSource> looks;
    looks.reserve(kFloorLookCount);
    // Shifted by one: entry 0 makes look 1 and entry 40 makes look 41. Look 0 is the one
    // AddFloorLooks gives to the first level.
    for (int floor = 0; floor < kFloorLookCount; ++floor) looks.emplace_back([floor] { return FloorLook(floor + 1); });
    return looks;
}

void BuildLevelManager(Node& node) {
    auto& manager = node.Add<core::LevelManager>();
    AddLevelFiles(manager);
    AddDirts(manager);
    AddFloorLooks(manager);
    node.AddChild("LevelEditor").Add<level::LevelEditor>().templates = LevelTemplates();
}

}  // namespace sudsway::content
