/*
 * Checks the objects that get in the way of the character or its stream, the zones and gates it
 * runs through, and the fast-forward buttons on the ending. A test puts records into the level
 * before it boots, as the nodes are built from them then. After that it either hits the objects
 * directly or lets the character run to a given z and reads its speed, position or money there.
 * Places along the track are visited in rising order, because the character runs forward only.
 */
#include <gmock/gmock.h>

#include "core/flow/game_manager.h"
#include "core/save/player_data.h"
#include "level/obstacles/breakable_glass.h"
#include "level/obstacles/fan.h"
#include "level/obstacles/stream_blockers.h"
#include "level/obstacles/targetable_obstacle.h"
#include "level/upgrade_gates/gate.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "playtest/finger.h"
#include "playtest/test_level.h"
#include "runner/hose/player_hose_controller.h"
#include "runner/player/forward_movement.h"
#include "runner/player/input_movement.h"
#include "runner/player/player_controller.h"
#include "runner/stack/stack.h"

namespace sudsway::level {
namespace {

using core::GameManager;
using core::PlayerData;

class ObstacleTest : public testing::Test {
protected:
    static runner::PlayerController& player() { return *runner::PlayerController::instance; }
    static Vec3 position() { return player().node().position(); }

    void Start() {
        level.Boot(session);
        GameManager::StartLevel();
    }
    void RunTo(float z) {
        // Waiting for a place and not for a time keeps the tests independent of the speed, which
        // zones and buttons change. The limit of 30 makes a character that got stuck fail the
        // test.
        session.Until([z] { return position().z >= z; }, "the character", 30);
    }

    playtest::Session session;
    playtest::TestLevel level;
};

TEST_F(ObstacleTest, FireIceAndGlassPayOnceAtTheHitAfterTheLast) {
    level.Put<TargetableObstacleData>(content::kTargetableObstacleId, {3, 0, 50});
    level.Put<TargetableObstacleData>(content::kTargetableObstacleId, {3, 0, 60}).ObstacleObjectType =
        TargetableObstacleObjectType::ice;
    level.Put<BreakableGlassData>(content::kBreakableGlassId, {3, 0, 70}).Capacity = 30;
    level.Boot(session);

    std::vector<float> paid;
    // The expected list at the end relies on the targets being found in the order in which they
    // were put.
    for (const auto& target : Scene::FindAll<WaterTarget>()) {
        const float before = PlayerData::Money().Value();
        // The glass holds 30, which three hits of 10 use up without pay. The fourth hit pays, and
        // the two after it must add nothing.
        for (int hit = 0; hit < 3; ++hit) target->Hit(10, nullptr);
        EXPECT_EQ(PlayerData::Money().Value(), before);
        for (int hit = 0; hit < 3; ++hit) target->Hit(10, nullptr);
        paid.push_back(PlayerData::Money().Value() - before);
    }
    EXPECT_THAT(paid, testing::ElementsAre(10, 10, 50));
}

TEST_F(ObstacleTest, ZeroAmountsAndUnknownStylesGiveWorkingObjects) {
    level.Put<FanData>(content::kFanId, {3, 0, 40}).DirtAmount = 0;
    level.Put<BreakableGlassData>(content::kBreakableGlassId, {3, 0, 50}).Capacity = 0;
    auto& obstacle = level.Put<TargetableObstacleData>(content::kTargetableObstacleId, {3, 0, 60});
    obstacle.Count = 0;
    // The value 42 lies outside the listed styles, as it might in a level text that was edited by
    // hand.
    obstacle.ObstacleObjectType = static_cast<TargetableObstacleObjectType>(42);
    level.Put<GroundEffectData>(content::kGroundEffectId, {0, 0, 10}).effectType = static_cast<GroundEffectType>(42);
    Start();
    // By z 20 the character has crossed the ground effect of unknown type at z 10, while the fan
    // at z 40 is still ahead. A fan with no dirt turns without having been washed.
    RunTo(20);
    EXPECT_TRUE(Scene::Find<Fan>()->autoRotate->enabled());

    const float before = PlayerData::Money().Value();
    Scene::Find<BreakableGlass>()->Hit(0, nullptr);
    for (int hit = 0; hit < 2; ++hit) Scene::Find<TargetableObstacle>()->Hit(30, nullptr);
    // The glass breaks at a hit of no strength and pays 50; the obstacle pays 10 for its two hits
    // together.
    EXPECT_EQ(PlayerData::Money().Value() - before, 60);
}

TEST_F(ObstacleTest, AWashedRowOfFansThrowsTheCharacterOnceAndItLands) {
    for (const float x : {-1.3f, 1.3f}) level.Put<FanData>(content::kFanId, {x, 0, 20}).DirtAmount = 10;
    Start();
    float highest = 0;
    for (; position().z < 50; session.Step()) highest = std::max(highest, position().y);
    // A throw at speed 11 rises to v²/2g = 121 / 19.62, about 6.2. Being thrown by both fans of
    // the row would carry the character higher.
    EXPECT_NEAR(highest, 11 * 11 / (2 * 9.81), 0.5);
    EXPECT_NEAR(position().y, 0, 0.05);
}

TEST_F(ObstacleTest, AWallTurnsTheCharacterAsideAndKeepsItThere) {
    level.Put<LevelWallData>(content::kWallId, {0, 0, 10}).Scale.z = 4;
    Start();
    RunTo(12);
    EXPECT_LT(position().x, -0.3f);
    // The drag pulls back towards the side that the wall turned the character away from.
    playtest::Drag(session, {700, 0}, 1);
    EXPECT_LT(position().x, -0.3f);
}

TEST_F(ObstacleTest, TheStreamRollsABallAsideButEndsInAVacuum) {
    // The ball lies slightly right of the stream's centre, which decides the side it rolls to.
    level.Put<LevelObjectData>(content::kWaterBallId, {0.4f, 0, 15});
    level.Put<VacuumData>(content::kVacuumId, {0, 0, 40});
    Start();
    RunTo(32);
    EXPECT_GT(Scene::Find<WaterBall>()->node().position().x, 1.5f);
    // From z 32 the vacuum at z 40 is 8 ahead, so a shorter stream has ended there.
    EXPECT_LT(player().hoseController->hoseWater->length(), 8);
}

TEST_F(ObstacleTest, ZonesChangeTheRunOnlyWhileTheCharacterIsOnThem) {
    auto& zone = level.Put<SpeedZoneData>(content::kSpeedZoneId, {0, 0, 15});
    zone.Scale = {4, 1, 10};
    // Despite its name the value is added to the speed: 8 - 3 = 5.
    zone.SpeedMultiplier = -3;
    level.Put<OilThrowerData>(content::kOilThrowerId, {0, 0, 50}).oilThrowRange = 4.5f;
    level.Put<GroundEffectData>(content::kGroundEffectId, {0, 0, 70});
    Start();

    for (const auto& [z, speed, sensitivity] :
         {std::tuple{14.f, 5.f, 0.35f}, {25.f, 8.f, 0.35f}, {49.f, 10.f, 0.1f}, {60.f, 8.f, 0.35f}}) {
        RunTo(z);
        EXPECT_EQ(player().forwardMovement->ActualSpeed(), speed) << z;
        EXPECT_EQ(*runner::InputMovement::touchSensitivity, sensitivity) << z;
    }
    RunTo(65);
    EXPECT_TRUE(player().hoseController->hoseWater->isPaused());
    RunTo(75);
    EXPECT_FALSE(player().hoseController->hoseWater->isPaused());
}

TEST_F(ObstacleTest, EveryBillOfTheStackIsPaidIntoAnUpgradeGate) {
    for (int bill = 0; bill < 7; ++bill) level.Put<LevelObjectData>(content::kBillId, {0, 0, 10.f + 2 * bill});
    level.Put<LevelObjectData>(content::kUpgradeGateRowId, {0, 0, 45});
    Start();
    const auto levels = [] {
        return *PlayerData::PowerInGameLevel + *PlayerData::WidthInGameLevel + *PlayerData::IncomeInGameLevel;
    };
    const runner::Stack& stack = Scene::Find<runner::StackManager>()->stack;

    RunTo(30);
    EXPECT_EQ(stack.Count(), 7);
    // Each bill pays 1 when it is picked up, on top of the starting 20, and still counts towards
    // the gate later.
    EXPECT_EQ(PlayerData::Money().Value(), 27);
    EXPECT_EQ(levels(), 6);
    RunTo(50);
    EXPECT_EQ(stack.Count(), 0);
    // Three bills make a level, so seven give two levels and one bill towards a third.
    EXPECT_EQ(levels(), 8);
}

TEST_F(ObstacleTest, AnEvenRowOfUpgradeGatesIsCentredAndShowsTheBlockOfTheBoughtLevel) {
    level.Put<LevelObjectData>(content::kUpgradeGateRowId, {0, 0, 45});
    level.Boot(session);
    PlayerData::PowerUpgradeLevel.Set(7);
    const GateList& shipped = *Scene::Find<GateList>();
    // The fields are set inside the callback because the gates already exist when Instantiate
    // returns.
    const Node& row = Instantiate([&](Node& node) {
        auto& pair = node.Add<GateList>();
        pair.platformWidth = 8;
        pair.gateTemplate = shipped.gateTemplate;
        pair.gates.assign(2, *std::ranges::find(shipped.gates, core::GateType::POWER, &core::GateData::type));
    });
    // Two gates on a width of 8 take 4 each, so their centres lie 2 to either side.
    EXPECT_EQ(row.child(0).position().x, -2);
    EXPECT_EQ(row.child(1).position().x, 2);

    // The first three bills fill the bar of level 8 and raise the level to 9; the fourth fills a
    // third of bar 9. The bars show the block from 6 to 10, which holds the bought level.
    for (int bill = 0; bill < 4; ++bill) row.child(0).Require<Gate>().Progress();
    EXPECT_EQ(*PlayerData::PowerInGameLevel, 9);
    std::vector<std::pair<std::string, int>> thirdsFilled;
    for (const auto& bar : row.child(0).GetAllInChildren<GateLevelBar>())
        thirdsFilled.emplace_back(bar->txt->text, RoundToInt(3 * bar->backgroundFill->localScale().y));
    EXPECT_EQ(thirdsFilled, (decltype(thirdsFilled){{"6", 3}, {"7", 3}, {"8", 3}, {"9", 1}, {"10", 0}}));
}

TEST_F(ObstacleTest, AGateWhoseDataShowsNoBarsStillShowsOne) {
    level.Put<LevelObjectData>(content::kUpgradeGateRowId, {0, 0, 45});
    level.Boot(session);
    const GateList& shipped = *Scene::Find<GateList>();
    // This is a copy, so the shipped data keeps its own bar count. The list takes a pointer to it,
    // so it has to exist as long as the gates are used.
    core::GateData size = **std::ranges::find(shipped.gates, core::GateType::SIZE, &core::GateData::type);
    size.MaxDisplayAmount = 0;
    const Node& row = Instantiate([&](Node& node) {
        auto& pair = node.Add<GateList>();
        pair.platformWidth = 4;
        pair.gateTemplate = shipped.gateTemplate;
        pair.gates.assign(1, &size);
    });
    const int before = *PlayerData::WidthInGameLevel;
    for (int bill = 0; bill < 4; ++bill) row.child(0).Require<Gate>().Progress();
    EXPECT_EQ(row.child(0).GetAllInChildren<GateLevelBar>().size(), 1U);
    EXPECT_EQ(*PlayerData::WidthInGameLevel, before + 1);
}

TEST_F(ObstacleTest, FastForwardIsChosenByPointerAndKept) {
    level.Boot(session, 10,
               {{"ending_fast_forward_buttons_active", "true"},
                {"ending_start_count", "0"},
                {"ending_count_increase_per_line", "0"},
                {"ending_fast_forward_options_json",
                 R"({"fastForwardOptions":[{"SpeedMultiplier":2},{"SpeedMultiplier":3,"UnlockLevel":20}]})"}});
    GameManager::StartLevel();
    RunTo(14);
    playtest::Tap(session, "x3");
    session.Wait(0.3);
    EXPECT_TRUE(playtest::ShowsText("x3 speed is unlock at Level 20"));
    // Tapping the chosen option again turns it off, so the speed goes 16, 8, 16 and the test ends
    // with x2 on.
    for (const float speed : {16.f, 8.f, 16.f}) {
        playtest::Tap(session, "x2");
        EXPECT_EQ(player().forwardMovement->ActualSpeed(), speed);
    }

    session.Restart();
    EXPECT_EQ(player().forwardMovement->ActualSpeed(), 0);
    GameManager::StartLevel();
    RunTo(5);
    // The kept choice applies on the ending only: at z 5 the speed is still the usual 8, and at z
    // 14 it is doubled.
    EXPECT_EQ(player().forwardMovement->ActualSpeed(), 8);
    RunTo(14);
    EXPECT_EQ(player().forwardMovement->ActualSpeed(), 16);
}

}  // namespace

}  // namespace sudsway::level
