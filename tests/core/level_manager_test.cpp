/*
 * Checks which level file, look, floor and dirt a LevelManager picks for a number of completed
 * levels. Open stores that number, spawns a manager whose entries carry their own index, and the
 * tests read the pick back from choice() or from the statics it leaves. Remote values are set
 * before Open, because the pick is already made when it returns.
 */
#include "core/flow/level_manager.h"

#include <gmock/gmock.h>

#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "sdk/remote_config.h"
#include "support/test_app.h"

namespace sudsway::core {
namespace {

class LevelManagerTest : public testing::Test {
protected:
    // Ranks above 3.5.0, as version parts compare as numbers, so a new player here follows
    // level_index3.
    test::TestApp test{{.version = "3.10"}};

    static void Remote(const char* key, const char* value) { sdk::RemoteConfig::GetInstance().Set(key, value); }

    /// Opens a scene of `levels` files, 31 looks, 41 floors and 3 dirts with `completed` levels behind the player.
    LevelManager& Open(int completed, int levels = 33) {
        // The count is stored first because the new manager starts from it, and the old one gets a
        // step to go before `instance` is taken again.
        PlayerData::CurrentLevel.Set(completed);
        if (LevelManager::instance) LevelManager::instance->node().Destroy();
        test.Step();
        test.Spawn([levels](Node& node) {
            LevelManager& manager = node.Add<LevelManager>();
            for (int i = 0; i < levels; ++i) manager.LevelJSONs.push_back({std::to_string(i), [] { return ""; }});
            for (int i = 0; i < 31; ++i) manager.Levels.push_back({.id = i, .useLocalFloor = i == 0});
            for (int i = 0; i < 41; ++i) manager.Floors.emplace_back([i] { return Material{.order = i}; });
            for (int i = 0; i < 3; ++i)
                manager.dirtMaterialInfoList.push_back({.PowerDropAmount = i, .BonusGateDirtMultiplier = 1.f + i});
        });
        return *LevelManager::instance;
    }

    int FileAt(int completed, int levels = 33) {
        return std::stoi(Open(completed, levels).choice().files.front().name);
    }
};

TEST_F(LevelManagerTest, PlaysTheListAndLoopsWithoutItsStart) {
    struct Case {
        const char *order, *skip;
        int completed, file;
    };
    // Of 33 files, count 32 plays the last, 33 goes on at file 1 and 64 reaches 32 again, so the
    // loop is 32 files long. A skip count of 33 or -1 changes nothing. In "5,-1,99,4" the entries
    // without a file drop out and count 1 plays 4, while the gap in "5,,4" discards the whole
    // list.
    const Case cases[] = {
        {"", "", 0, 0},     {"", "", 32, 32},  {"", "", 33, 1},   {"", "", 64, 32}, {"", "", 65, 1},
        {"", "2", 33, 3},   {"", "33", 33, 1}, {"", "-1", 33, 1}, {"7", "", 12, 7}, {"5,-1,99,4", "", 1, 4},
        {"5,,4", "", 1, 1}, {"99", "", 2, 2},  {"", "", -3, 0},
    };
    for (const Case& each : cases) {
        Remote("level_index3", each.order);
        Remote("skip_level_count_on_loop", each.skip);
        EXPECT_EQ(FileAt(each.completed), each.file)
            << each.order << " skipping " << each.skip << " at " << each.completed;
    }
}

TEST_F(LevelManagerTest, APlayerFromBeforeVersionsWereKeptHasTheOldOrder) {
    Remote("level_index2", "9");
    // Money without a stored install version marks a player from before versions were kept, who
    // then gets level_index2.
    PlayerData::Money().Add(1);
    EXPECT_EQ(FileAt(0), 9);
    EXPECT_EQ(PlayerData::InstallVersion(), "3.4.0");
}

TEST_F(LevelManagerTest, LevelsAddedAfterTheLoopArePlayedFirst) {
    Remote("play_new_levels_when_looped", "true");
    // Makes 30 files the known number, so that 30, 31 and 32 count as new later.
    FileAt(10, 30);
    EXPECT_EQ(FileAt(11), 11);
    for (const int expected : {30, 31, 32, 9}) {
        // The count stays at 41, so the completed event is what moves on through the new files.
        // After them comes 9, the regular place of 41 in the loop.
        EXPECT_EQ(FileAt(41), expected);
        GameManager::OnLevelCompleted.Raise();
    }
}

TEST_F(LevelManagerTest, LooksAndFloorsFollowTheLevelAndSurviveAnyOrder) {
    EXPECT_EQ(Open(31).choice().visuals.id, 1);
    EXPECT_EQ(Open(43).choice().floor().order, 1);

    Remote("dirt_index", "4");
    Remote("floor_index", "8,9");
    EXPECT_EQ(Open(5).choice().visuals.id, 4);
    EXPECT_EQ(Open(0).choice().floor().order, 8);
}

TEST_F(LevelManagerTest, DirtToughensAndTakesRemoteValues) {
    Remote("new_dirt_frequency", "0");
    Open(15);
    EXPECT_EQ(*PlayerData::GlobalPowerDropAmount, 1);

    // Past the 33 files the dirt stays the last of three, with multiplier 1 + 2, but its power
    // drop falls back to 0 unless the remote switch keeps it at 2.
    Open(45);
    EXPECT_EQ(LevelManager::CurrentMaterialInfo->BonusGateDirtMultiplier, 3);
    EXPECT_EQ(*PlayerData::GlobalPowerDropAmount, 0);
    Remote("dirt_difficulty_resets_on_loop", "false");
    Open(45);
    EXPECT_EQ(*PlayerData::GlobalPowerDropAmount, 2);

    Remote("dirt_difficulty_list_json", R"([{"ColorHex":"FF0000","PowerDropAmount":7},{"ColorHex":"red?"}])");
    Open(0);
    EXPECT_EQ(LevelManager::CurrentMaterialInfo->DirtColor, Color::Hex(0xFF0000));
    EXPECT_EQ(*PlayerData::GlobalPowerDropAmount, 7);
    EXPECT_EQ(LevelManager::GetSelectedMaterialInfo(1).DirtColor, DirtMaterialInfo().DirtColor);

    Remote("dirt_difficulty_list_json", "[{");
    Open(0);
    EXPECT_EQ(*PlayerData::GlobalPowerDropAmount, 0);
    EXPECT_TRUE(test.log.Contains("dirt_difficulty_list_json"));
}

}  // namespace

}  // namespace sudsway::core
