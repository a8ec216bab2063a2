/*
 * Checks the washing station: water poured on its road fills a tank, and the tank's level sets the
 * washer tier, the power, the texts and the level bar. StationLevel holds a game with one station,
 * whose record and saved progress can be changed until Boot builds the level. Pour then feeds the
 * road and waits for the water to arrive. The tank spans seven steps, so the shown tier is the
 * whole part of seven times the water level, plus one.
 */
#include <gmock/gmock.h>

#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "level/station/pressure_washer_bottle.h"
#include "level/station/pressure_washing_station.h"
#include "level/station/water_road.h"
#include "meta/hud/pressure_level_bar.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/effects/liquid_volume.h"
#include "platform/physics/physics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/finger.h"
#include "playtest/test_level.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

using core::PlayerData;

/// A level with one station, whose record a test may change before it boots.
struct StationLevel {
    playtest::Session session;
    playtest::TestLevel level;
    // The record lives in `level`, which therefore has to be declared first. Being a reference, it
    // lets a change made before Boot reach the level that is built.
    PressureWashingStationData& record = level.Put<PressureWashingStationData>(content::kWashingStationId, {0, 0, 30});
    Ref<PressureWashingStation> station;
    Ref<WaterRoad> road;

    StationLevel() {
        // The app is started here so that tests can set saved values before Boot.
        session.app();
        record.Capacity = 500;
    }

    void Boot(const std::vector<std::pair<std::string, std::string>>& remote = {}) {
        level.Boot(session, 200, remote);
        session.Wait(0.5);
        station = Scene::Find<PressureWashingStation>();
        road = Scene::Find<WaterRoad>();
    }

    void Pour(float pounds) {
        road->Fill(pounds);
        // The water takes time to run down the road, so a check right after Fill would still see
        // the old tank.
        session.Wait(1.1);
    }
};

// The fixture inherits the station game, while the tests that loop over cases make a fresh
// StationLevel for each one.
class StationTest : public testing::Test, protected StationLevel {};

TEST_F(StationTest, APourRaisesTheTierAndANewBestIsMarkedOnce) {
    PlayerData::PressureWasherUpgradeLevel.Set(2);
    PlayerData::MaxWaterGunLevelReached.Set(2);
    Boot();
    EXPECT_EQ(station->txtLevel->text, "Lvl 3");
    // The bar shows the part of the current tier that is filled. The tank starts 0.001 above its
    // tier, which is 0.007 of a seventh.
    EXPECT_NEAR(station->imgProgress->fillAmount, 0.007f, 1e-4f);
    EXPECT_EQ(*PlayerData::PowerInGameLevel, 15);
    EXPECT_FALSE(station->newBar->activeSelf());

    Pour(100);
    // Upgrade level 2 starts the tank at 2/7, and 100 of 500 adds 0.2. The sum of 0.487 is 3.4
    // sevenths, hence tier 4, with a power of 5 for each tier.
    EXPECT_NEAR(station->WaterLevel(), 2 / 7.f + 0.201f, 1e-4f);
    EXPECT_EQ(station->txtLevel->text, "Lvl 4");
    EXPECT_EQ(*PlayerData::PowerInGameLevel, 20);
    // The machine of the new tier replaces the old one and does not stand beside it.
    EXPECT_EQ(station->machineParent->childCount(), 1);
    EXPECT_TRUE(station->newBar->activeSelf());
    EXPECT_EQ(PlayerData::MaxWaterGunLevelReached(), 3);

    meta::PressureWasherUpgrade::NotifyUpgraded();
    EXPECT_EQ(station->txtLevel->text, "Lvl 3") << "an upgrade starts the tank again";
    Pour(100);
    // The pour reaches the same tier as before, which is no longer a new best.
    EXPECT_FALSE(station->newBar->activeSelf());

    EXPECT_EQ(*PressureWashingStation::CurrentLevelMaxReachedWasher, 3);
    core::GameManager::LevelCompleted();
    EXPECT_EQ(*PressureWashingStation::CurrentLevelMaxReachedWasher, 0);
}

TEST_F(StationTest, TheRoadRisesAndFallsBackAndAFullTankLosesTheRest) {
    Boot();
    Pour(600);
    EXPECT_EQ(road->liquid->level, 1);
    EXPECT_EQ(station->WaterLevel(), 1);
    EXPECT_EQ(station->txtLevel->text, "Lvl 8");
    EXPECT_EQ(*PlayerData::PowerInGameLevel, 40);
    // Twice the time the water needs to pass at the fill speed is enough for the road to run dry
    // again.
    session.Wait(2 * 600 / road->fillSpeed);
    EXPECT_EQ(road->liquid->level, 0);
}

TEST(Station, ItsTankShrinksOnlyWithinTheRemoteRangeOfLevelsAndAnyTankFills) {
    const struct {
        int level;
        // Levels 5 and 10 lie within the range and lose 100, while 0 and 11 keep the full 500. A
        // tank of 60 ends at 0 and not below, and even that one must count as full after a pour.
        float capacity, expected;
    } cases[] = {{0, 500, 500}, {5, 500, 400}, {10, 500, 400}, {11, 500, 500}, {5, 60, 0}};
    for (const auto& each : cases) {
        StationLevel game;
        PlayerData::CurrentLevel.Set(each.level);
        game.record.Capacity = each.capacity;
        game.Boot({{"pressure_washer_water_capacity_decrease", "100"}});
        EXPECT_EQ(game.station->waterBottle->capacity, each.expected) << each.level;
        game.Pour(500);
        EXPECT_EQ(game.station->WaterLevel(), 1);
    }
}

TEST_F(StationTest, EachRoadReachesBackToThePreviousDirtArea) {
    level.Put<DirtAreaData>(content::kShortDirtAreaId, {0, 0, 35});
    level.Put<PressureWashingStationData>(content::kWashingStationId, {0, 0, 120}).Capacity = 500;
    Boot();
    const auto tankFedFrom = [](float z) -> PressureWasherBottle* {
        // The ray goes straight down beside the track and sees water roads only, so a hit tells
        // which tank the road at that z feeds.
        const auto hit = Physics::Raycast({-4.2f, 2.2f, z}, -kUp, 10, MaskOf(core::layer::kWaterRoad));
        return hit ? hit->object().Require<WaterRoad>().pressureWasherBottle.get() : nullptr;
    };
    const auto tanks = Scene::FindAll<PressureWasherBottle>();
    for (const float z : {0.f, 29.f}) EXPECT_EQ(tankFedFrom(z), tanks[0].get());
    // The dirt area at z 35 separates the two stations, and no road runs through it.
    EXPECT_EQ(tankFedFrom(45), nullptr);
    for (const float z : {60.f, 119.f}) EXPECT_EQ(tankFedFrom(z), tanks[1].get());
}

TEST_F(StationTest, TheBarFollowsTheTankAndTouchingTheStationSetsTheWidth) {
    Boot();
    core::GameManager::StartLevel();
    // The level has just started, and the bar is looked up after one more frame.
    session.Step();
    const auto* bar = Scene::Find<meta::PressureLevelBar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->currentLevelIcon->washerLevel->text, "Level 1");

    Pour(250);
    EXPECT_EQ(bar->currentLevelIcon->washerLevel->text, "Level 4");
    EXPECT_EQ(bar->nextLevelIcon->washerLevel->text, "Level 5");
    // Half a tank plus the starting 0.001 is 0.501, or 3.507 sevenths: tier 4, with 0.507 of it
    // filled.
    EXPECT_NEAR(bar->fillBar->fillAmount, 0.507f, 1e-3f);

    session.Until([&] { return !station->waterLevelUI->activeSelf(); }, "the station");
    EXPECT_EQ(*PlayerData::WidthInGameLevel, 17);
}

TEST_F(StationTest, ItsTutorialIsGoneBeforeTheCharacterArrives) {
    record.ShowTutorial = true;
    record.TutorialText = "Fill the tank!";
    Boot();
    core::GameManager::StartLevel();
    session.Until([] { return !playtest::ShowsText("Fill the tank!"); }, "the tutorial's going", 10);
    // The text goes 4 before the station at z 30.
    EXPECT_NEAR(runner::PlayerController::instance->node().position().z, 26, 0.5f);
}

TEST(Station, ShowsItsTutorialUntilTheLevelsLoopAndWarnsOfTougherDirt) {
    const std::pair<int, std::string> cases[] = {
        {0, "Fill the tank!"}, {15, "Tougher dirts require higher pressure levels to clean properly."}, {500, ""}};
    for (const auto& [levelIndex, text] : cases) {
        StationLevel game;
        PlayerData::CurrentLevel.Set(levelIndex);
        game.record.ShowTutorial = true;
        game.record.TutorialText = "Fill the tank!";
        game.Boot();
        EXPECT_EQ(playtest::ShowsText("Fill the tank!"), levelIndex == 0);
        EXPECT_TRUE(text.empty() || playtest::ShowsText(text)) << text;
    }
}

}  // namespace
}  // namespace sudsway::level
