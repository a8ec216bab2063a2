/*
 * Checks the level text format in both directions: writing records, reading them back, and what
 * happens to records or whole levels that are faulty. A bad record is logged and dropped, while a
 * level that cannot be played at all is replaced by another one. Most tests boot a session on a
 * given text and look at the log, the built nodes and CurrentLevelJSONId. The export tests go the
 * other way, from a built level back to a file.
 */
#include <gmock/gmock.h>

#include "core/flow/level_manager.h"
#include "level/format/bottle_records.h"
#include "level/format/gate_records.h"
#include "level/level_controller.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"
#include "playtest/test_level.h"

namespace sudsway::level {
namespace {

// The id 7 shows which level was booted: 7 means that the given text was used, 1 that another
// level took its place.
std::string LevelOf(std::string_view records) {
    return fmt::format(R"({{"level_id": 7, "allObjects": {{"$values": [{}]}}}})", records);
}

/// Building a level copies a record's own tutorial into the fields that every record has.
std::vector<std::string> WithoutPromotedTutorials(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // This drops whole lines, so it relies on each field having a line of its own. Both sides of a
    // comparison have to go through it.
    std::erase_if(lines, [](const std::string& line) { return Contains(line, "LevelObjectTutorial"); });
    return lines;
}

TEST(LevelText, IsTaggedThroughoutAndReadsBackAsWritten) {
    BonusGateGroupData group;
    group.gates.emplace().emplace_back().BonusData =
        std::make_shared<BonusData>(BonusData{BonusType::length, BonusAmountType::multiply, 1.5f});
    WaterSplitterData splitter;
    splitter.SplitterAngleList = {-30, 30};
    splitter.movementData = std::make_shared<MovementData>();
    WaterBottleData bottle;
    bottle.InsideBottleJumpOffset = {1, 0, 0.1f};

    const std::string text = WriteLevelText(3, std::vector<LevelObjectData*>{&group, &splitter, &bottle});
    const Json root = *ParseJson(text);
    const Json& records = root["allObjects"]["$values"];
    // The tag has to come first, because the reader rejects a record that has another field before
    // its type.
    EXPECT_EQ(root.begin().key(), "$type");
    // What was never set is written as an explicit null and not left out.
    EXPECT_TRUE(root.at("dirtEndings").is_null());
    EXPECT_EQ(records[0]["gates"]["$type"], "List<GroupedBonusGateData>");
    // The title was not set above; it follows from the bonus type.
    EXPECT_EQ(records[0]["gates"]["$values"][0]["BonusData"]["Title"], "Range");
    EXPECT_TRUE(records[0].at("movementData").is_null());
    EXPECT_EQ(records[1]["Scale"]["$type"], "Vector3");

    const auto level = ReadLevelText("written", text);
    std::vector<LevelObjectData*> read;
    for (const auto& record : level->allObjects) read.push_back(record.get());
    // Writing the records that were read and comparing the two texts covers every written field at
    // once, without a comparison for each type.
    EXPECT_EQ(WriteLevelText(level->level_id, read), text);
}

TEST(LevelText, FaultyRecordsAreNamedAndSkipped) {
    test::LogCapture log;
    playtest::Session session;
    // Six records fail: an unknown type, an unknown object id, a type that does not fit its id, a
    // type tag that is not first, a Scale that is no vector, and a bare number. Extra fields do no
    // harm, so the seventh stays, and the ending after it makes the level playable.
    session.SetLevelText(LevelOf(R"(
        {"$type": "Launcher", "objectId": 1},
        {"$type": "PlatformMeshData", "objectId": 999},
        {"$type": "FanData", "objectId": 1},
        {"objectId": 1, "$type": "PlatformMeshData"},
        {"$type": "PlatformMeshData", "objectId": 1, "Scale": "big"},
        7,
        {"$type": "PlatformMeshData", "objectId": 1, "Position": {"x": 2, "w": 1}, "unknown": true},
        {"$type": "DirtEndingData", "objectId": 2})"));
    session.Boot();

    EXPECT_EQ(log.Count("is skipped"), 6);
    for (const char* named : {"Launcher", "999", "FanData", "Scale"}) EXPECT_TRUE(log.Contains(named)) << named;
    const Node& root = Scene::Find<LevelController>()->node();
    ASSERT_EQ(root.childCount(), 2);
    // The axes that the record leaves out are 0.
    EXPECT_EQ(root.child(0).position(), Vec3(2, 0, 0));
    EXPECT_EQ(*core::LevelManager::CurrentLevelJSONId, 7);
}

TEST(LevelText, OneThatCannotBeReadOrLaysNothingGivesWayToTheNextPlayable) {
    for (const std::string& text :
         {std::string(), LevelOf("{"), std::string(5000, '['), std::string("{}"),
          std::string(R"({"level_id": 7, "allObjects": null})"), LevelOf(""), LevelOf(R"(7, {"$type": "Launcher"})"),
          LevelOf(R"({"$type": "LevelObjectData", "objectId": 99999})"),
          // Objects, but nothing at the end to stop the character: no ending, or one that cannot be placed.
          LevelOf(R"({"$type": "PlatformMeshData", "objectId": 1})"),
          LevelOf(R"({"$type": "PlatformMeshData", "objectId": 1}, {"$type": "DirtEndingData", "objectId": 3})")}) {
        // The trace is cut short because one of the texts is 5000 characters long.
        SCOPED_TRACE(text.substr(0, 80));
        test::LogCapture log;
        playtest::Session session;
        session.SetLevelText(text);
        session.Boot();
        EXPECT_EQ(log.Count("cannot be read"), 1);
        EXPECT_EQ(*core::LevelManager::CurrentLevelJSONId, 1);
    }
}

TEST(LevelExport, GivesBackEveryShippedLevel) {
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("levels"))) {
        // Exported before its first frame, in which objects begin to move and to scale their dirt.
        playtest::Session session;
        session.SetLevelText(*ReadFile(file));
        std::string exported;
        // The subscription has to come before Boot, during which the event fires. The check inside
        // skips scenes that have no level.
        Scene::OnActiveSceneChanged.Subscribe(&session.app(), [&] {
            if (const auto* level = Scene::Find<LevelController>()) exported = *ReadFile(*level->ExportLevelJSON());
        });
        session.Boot();
        EXPECT_EQ(WithoutPromotedTutorials(exported), WithoutPromotedTutorials(*ReadFile(file))) << file;
    }
}

TEST(LevelExport, NeverOverwritesNorLeavesItsFolder) {
    test::TempDir folder;
    test::TestApp test({.dataDir = folder.path()});
    auto& level = test.Spawn().Add<LevelController>();
    // Without a name to export under, no path comes back.
    EXPECT_FALSE(level.ExportLevelJSON());

    level.export_name = "../../Level 3";
    // Slashes in the name become underscores, so the file stays in the folder. A name already
    // taken gets a number at its end, counted from 0.
    for (const char* name : {".._.._Level 3.json", ".._.._Level 3_0.json", ".._.._Level 3_1.json"}) {
        EXPECT_EQ(level.ExportLevelJSON(), folder.path() / "_Game/Data/GeneratedLevels" / name);
    }
}

}  // namespace

}  // namespace sudsway::level
