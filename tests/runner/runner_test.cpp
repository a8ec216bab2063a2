/*
 * Runs a booted test level frame by frame and checks how the player moves, sprays, collects
 * bonuses and reacts to contacts. The fixture boots a level before a test body begins, and the
 * bodies reach the running game through the static player and camera instances. Objects under test
 * are trigger boxes placed in the scene, and their layer or tag decides what they mean to the
 * player. The player does not run until GameManager::StartLevel is called, so what a test does
 * ahead of that call shows the level at rest.
 */
#include <gmock/gmock.h>

#include "content/data/catalogues.h"
#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "playtest/finger.h"
#include "playtest/test_level.h"
#include "runner/hose/player_hose_controller.h"
#include "runner/hose/water_target.h"
#include "runner/player/camera_controller.h"
#include "runner/player/forward_movement.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

using core::GameManager;
using core::PlayerData;

// Adds up the power of its hits, so a test can read from one number how much water arrived.
struct Sponge final : Component, IWaterTarget {
    float water = 0;

    void Hit(float hitPower, HoseWater*) override { water += hitPower; }
    bool ShowWaterSplashes() const override { return true; }
    bool ShowDirtSplashes() const override { return false; }
    bool PlayHaptic() const override { return false; }
};

class RunnerTest : public testing::Test {
protected:
    void SetUp() override { playtest::TestLevel().Boot(session); }

    static PlayerController& player() { return *PlayerController::instance; }
    static PlayerHoseController& hand() { return *player().hoseController; }
    static Vec3 position() { return player().node().position(); }

    // Layer, tag and collider are set inside the Instantiate callback, so the caller gets back a
    // finished node. The collider is a trigger, so it reports contact without being solid.
    static Node& AddBox(Vec3 place, Vec3 size, int layer, std::string_view tag = {}) {
        return Instantiate([&](Node& node) {
            node.tag = tag;
            node.SetLocalPosition(place).SetLayer(layer).Add<BoxCollider>(size).SetTrigger(true);
        });
    }

    playtest::Session session;
};

// The finger travels 540 units in the first second and rests for the next. Starting from x = -2,
// the player should cover 4 units, with 0.4 of slack, at 30, 60 or 120 frames a second.
TEST_F(RunnerTest, HalfAScreenOfDragCrossesHalfTheRunwayAtAnyFrameRate) {
    GameManager::StartLevel();
    for (const int framesPerSecond : {60, 30, 120}) {
        player().node().SetLocalX(-2);
        Input::QueuePress({270, 900});
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
            session.app().Step(1.0 / framesPerSecond);
            // The cast matters: an integer division would give 0 for the whole first second and
            // then jump to 1. The move is queued after the step, so the next frame is the first to
            // see it.
            Input::QueueMove({270 + 540 * Clamp01(static_cast<float>(frame) / framesPerSecond), 900});
        }
        // Ends the press and lets a frame process it, so that the next frame rate starts with a
        // fresh drag.
        Input::QueueRelease({810, 900});
        session.Step();
        EXPECT_NEAR(position().x + 2, 4, 0.4) << framesPerSecond;
    }
}

// Frame lengths vary from 8 to 33 milliseconds, because a camera and a hose that advance by
// different time steps would drift apart on uneven frames.
TEST_F(RunnerTest, TheHandsAndTheirHoseHoldStillInThePictureWhileRunning) {
    GameManager::StartLevel();
    session.Wait(3);
    const Rope& body = *player().node().root().GetInChildren<Rope>();
    // Packs two screen points into one Vec4, so a single distance covers the drift of both the
    // player and a particle of the hose.
    const auto onScreen = [&] {
        return Vec4(Vec2(Camera::Main()->WorldToScreen(position())),
                    Vec2(Camera::Main()->WorldToScreen(body.particles()[6])));
    };
    const Vec4 before = onScreen();
    for (const double frame : {0.016, 0.033, 0.008, 0.021, 0.016}) {
        session.app().Step(frame);
        EXPECT_LT(glm::distance(onScreen(), before), 1.5f);
    }
}

TEST_F(RunnerTest, TheStreamStopsAtATargetAndWatersItOnlyOnceTheLevelRuns) {
    EXPECT_FLOAT_EQ(hand().hoseWater->length(), 10 + hand().Length() + PlayerData::UpgradeRange().PowerValue());
    const float mouth = hand().hoseWater->node().position().z;
    // The box is centred 4 units beyond the mouth of the hose, and that is the length the stream
    // must shrink to.
    const Sponge& sponge = AddBox({0, 0, mouth + 4}, Vec3{2}, core::layer::kHoseRaycastTarget).Add<Sponge>();
    session.Wait(0.5);
    EXPECT_FLOAT_EQ(hand().hoseWater->length(), 4);
    // Before the level starts the target already shortens the stream, but it must not receive any
    // hits.
    EXPECT_EQ(sponge.water, 0);

    // Standing still keeps the distance to the sponge fixed, so the water depends on time alone.
    player().forwardSpeed = 0;
    GameManager::StartLevel();
    session.Wait(1);
    // One second of spraying gives Rate() hits of Power() each, hence the plain product.
    EXPECT_NEAR(sponge.water, hand().Power() * hand().Rate(), 0.01);

    PlayerController::OnGroundEffectEnter.Raise(level::GroundEffectType::electricity);
    const float before = sponge.water;
    session.Wait(5);
    // At an unchanged rate, five more seconds would bring about 5 times the water of the first
    // one. A ratio between 0.3 and 2.5 shows that electricity weakens the stream without shutting
    // it off.
    EXPECT_THAT((sponge.water - before) / before, testing::AllOf(testing::Gt(0.3), testing::Lt(2.5)));
}

TEST_F(RunnerTest, EquipmentReplacesItsBonusAndGatesAddOrMultiply) {
    content::Upgrades().hose.Upgrade(2);
    content::Upgrades().liquidColor.Upgrade(1);
    // Asks for level 99 right after level 1. The sum below contains the bonus of the entry nearest
    // to 99 and nothing from level 1, so a new colour replaces the old bonus instead of stacking
    // on it.
    content::Upgrades().liquidColor.Upgrade(99);
    session.Wait(0.1);
    EXPECT_FLOAT_EQ(PlayerData::HosePower().CollectedCount(),
                    content::Hoses().GetDataByLevel(2).bonusData.GetStatValue(Stats::Power) +
                        content::LiquidColors().NearestTo(99).bonusData.GetStatValue(Stats::Power));
    // Changing the hose must also remove the previous rope from the player.
    EXPECT_EQ(player().node().root().GetAllInChildren<Rope>().size(), 1);

    const float reach = hand().hoseWater->BaseWaterLength();
    PlayerController::OnBonusGateCollected.Raise({.type = level::BonusType::length, .amount = 20});
    PlayerController::OnBonusGateCollected.Raise({level::BonusType::length, level::BonusAmountType::multiply, 1.5f});
    // The gain of 3 fits 20 points raised to 30 by the factor, at a tenth of a unit per point. The
    // multiplying gate therefore acts on the bonus, not on the reach the hose had before.
    EXPECT_FLOAT_EQ(hand().hoseWater->BaseWaterLength(), reach + 3);
}

TEST_F(RunnerTest, AnObstacleKnocksBackTwiceAndGivesWayTheThirdTime) {
    const Ref<Node> obstacle = AddBox({0, 0, 10}, Vec3{2}, core::layer::kObstacle);
    GameManager::StartLevel();
    int knocks = 0;
    // `speed` holds the value from the previous frame. The time limit ends the loop if the player
    // never gets past the obstacle.
    for (float speed = player().forwardSpeed; position().z < 20 && Time::Now() < 30; session.Step()) {
        // std::exchange hands back the old speed while storing the new one, and && evaluates its
        // left side first, so this counts changes from moving to exactly zero. Frames that stay at
        // zero add nothing.
        knocks += std::exchange(speed, player().forwardMovement->speed) > 0 && speed == 0;
    }
    EXPECT_EQ(knocks, 3);
    // The third knock also stops the player, but it shrinks the obstacle to nothing, which clears
    // the way to z = 20.
    EXPECT_EQ(obstacle->localScale(), Vec3{0});
}

TEST_F(RunnerTest, AFailureOnLeavingADirtAreaIsLoggedAndTheContactGoesOn) {
    test::LogCapture log;
    AddBox({0, 0, 5}, Vec3{2}, 0, core::tag::kWashingEnterTrigger);
    // One box is both the exit of the dirt area and an obstacle, so a single contact has two jobs.
    // If the exception from the first job escaped, the second would be skipped.
    AddBox({0, 0, 12}, Vec3{2}, core::layer::kObstacle, core::tag::kWashingExitTrigger);
    PlayerController::OnDirtAreaCompleted.Subscribe(&player(), [] { throw std::runtime_error("spilt"); });
    GameManager::StartLevel();
    session.Wait(1);
    // One second in, the player has entered the area but not left it, and washing costs 4 units of
    // speed.
    EXPECT_EQ(player().forwardMovement->ActualSpeed(), player().forwardSpeed - 4);
    EXPECT_TRUE(CameraController::instance->GetCameraByStat(PlayerState::washing)->camera->enabled());

    // The session turns the logged failure into an exception of its own, so it has to be expected
    // here. The zero speed below proves that the obstacle half of the contact was still handled.
    EXPECT_THROW(session.Wait(3), playtest::Failure);
    EXPECT_TRUE(log.Contains("spilt"));
    EXPECT_EQ(player().forwardMovement->speed, 0);
}

}  // namespace

}  // namespace sudsway::runner
