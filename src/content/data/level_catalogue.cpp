#include "content/data/level_catalogue.h"

#include "content/data/data_file.h"
#include "content/models/runway_models.h"
#include "content/object_ids.h"
#include "content/scenes/test_level.h"
#include "content/templates/endings.h"
#include "content/templates/money.h"
#include "content/templates/runway.h"
#include "core/flow/level_manager.h"
#include "level/format/object_records.h"
#include "level/level_editor.h"
#include "platform/scene/app.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace sudsway::content {
namespace {

using level::LevelTemplate;

std::vector<LevelTemplate> LevelTemplates() {
    using namespace level;
    return {
        LevelTemplate::Of<PlatformMeshData>(kPlatformId, BuildPlatform),
        LevelTemplate::Of<DirtEndingData>(kDirtEndingId, BuildDirtEnding),
        LevelTemplate::Of<LevelObjectData>(kMultiplierEndingId, BuildMultiplierEnding),
        LevelTemplate::Of<CollectableMoneyStackData>(kMoneyStackId, BuildMoneyStack),
        LevelTemplate::Of<LevelObjectData>(kBillId, BuildBill),
    };
}

/// Nothing when there is no such file.
std::optional<level::LevelFile> FindLevel(const std::string& name) {
    const std::filesystem::path path = AssetPath("levels") / name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    return level::LevelFile{name, [path] { return ReadFile(path).value_or(""); }};
}

/// "01.json" and on, up to the first gap; "01_easy.json" is the first level's easier variant.
void AddLevelFiles(core::LevelManager& manager) {
    for (int index = 0; const auto file = FindLevel(fmt::format("{:02}.json", index + 1)); ++index) {
        manager.LevelJSONs.push_back(*file);
        if (const auto easier = FindLevel(fmt::format("{:02}_easy.json", index + 1)))
            manager.levelListForABTest.push_back({index, *easier});
    }
    if (manager.LevelJSONs.empty()) throw std::runtime_error("assets/levels holds no level");

    const TestLevel* test = FindService<TestLevel>();
    manager.EditorMode = test && test->text;
    if (manager.EditorMode) manager.testJSON = {"under test", [text = *test->text] { return text; }};
}

void AddDirts(core::LevelManager& manager) {
    static const auto dirts = ReadDataFile<std::vector<core::DirtMaterialInfo>>("dirts.json");
    manager.dirtMaterialInfoList = dirts;
    for (core::DirtMaterialInfo& dirt : manager.dirtMaterialInfoList)
        dirt.DirtColor = core::ParseColorHex(dirt.ColorHex).value();
}

void AddFloorLooks(core::LevelManager& manager) {
    manager.Levels.push_back(
        {.dirt = [] { return Material{.gloss = 0}; }, .floor = EndingTiles, .useLocalFloor = true});
    manager.Floors.emplace_back(EndingTiles);
}

}  // namespace

void BuildLevelManager(Node& node) {
    auto& manager = node.Add<core::LevelManager>();
    AddLevelFiles(manager);
    AddDirts(manager);
    AddFloorLooks(manager);
    node.AddChild("LevelEditor").Add<level::LevelEditor>().templates = LevelTemplates();
}

}  // namespace sudsway::content
