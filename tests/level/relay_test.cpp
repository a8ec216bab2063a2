/*
 * Checks the objects that pass water on: balloon, cannon, shower, splitter, portal and watermill.
 * Sponges placed in the scene add up the water that reaches them, and the tests compare this with
 * what the hose gives in the same time or with a fixed burst. Several set-ups lead the water back
 * to where it came from, since a relay that feeds itself would multiply the water or never stop.
 * Relays are put before Boot, while sponges are added to the running scene.
 */
#include <gmock/gmock.h>

#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "level/relays/balloon.h"
#include "level/relays/cannon.h"
#include "level/relays/portal.h"
#include "level/relays/shower.h"
#include "level/relays/water_splitter.h"
#include "level/relays/watermill.h"
#include "level/station/pressure_washing_station.h"
#include "platform/physics/collider.h"
#include "playtest/test_level.h"
#include "runner/hose/player_hose_controller.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

// Stands in for a washable object: it adds up the power of its hits and never becomes clean, so
// the total measures all the water received.
struct Sponge final : WaterTarget {
    float water = 0;

    Sponge() : WaterTarget({}) {}
    void Hit(float hitPower, runner::HoseWater*) override { water += hitPower; }
};

class RelayTest : public testing::Test {
protected:
    static runner::PlayerController& player() { return *runner::PlayerController::instance; }
    static float WaterPerSecond() { return player().hoseController->Power() * player().hoseController->Rate(); }

    static Sponge& AddSponge(Vec3 place) {
        Node& node = Instantiate([&](Node& made) {
            made.SetLocalPosition(place)
                .SetLayer(core::layer::kHoseRaycastTarget)
                .Add<BoxCollider>(Vec3{2})
                .SetTrigger(true);
        });
        return node.Add<Sponge>();
    }

    /// The character sprays without running.
    void Spray(double seconds) {
        // The speed has to be 0 before the level starts. The portal test sets it back to 8 and
        // starts the level again to make the character run.
        player().forwardSpeed = 0;
        core::GameManager::StartLevel();
        session.Wait(seconds);
    }

    playtest::Session session;
    playtest::TestLevel level;
};

TEST_F(RelayTest, ABalloonBurstsAtTheEighthHitAndOutlastsItsTargets) {
    level.Put<BalloonData>(content::kBalloonId, {3, 0, 50});
    level.Boot(session);
    Sponge &near = AddSponge({0, 0, 52}), &far = AddSponge({0, 0, 60}), &doomed = AddSponge({0, 0, 48});
    for (int hit = 0; hit < 7; ++hit) Scene::Find<Balloon>()->Hit(10, nullptr);
    EXPECT_EQ(near.water, 0);

    // The eighth hit bursts the balloon, and the ninth must not burst it again. The burst gives 50
    // over one second, so half of it has arrived after 0.5 s.
    for (int hit = 0; hit < 2; ++hit) Scene::Find<Balloon>()->Hit(10, nullptr);
    session.Wait(0.5);
    EXPECT_NEAR(near.water, 25, 1);
    // Removing one target halfway must not disturb the water that still goes to the other.
    doomed.node().Destroy();
    session.Wait(1);
    EXPECT_NEAR(near.water, 50, 1e-3);
    EXPECT_EQ(far.water, 0);
}

TEST_F(RelayTest, TwoCannonsThatFaceEachOtherFireOnceEach) {
    level.Put<CannonData>(content::kCannonId, {0, 0, 50});
    // Turned by 180 degrees, the second cannon aims back at the first, so each shot lands on the
    // other cannon.
    level.Put<CannonData>(content::kCannonId, {0, 0, 62}).Rotation.y = 180;
    level.Boot(session);
    const Sponge &besideFirst = AddSponge({3, 0, 50}), &besideSecond = AddSponge({3, 0, 62});
    for (int hit = 0; hit < 4; ++hit) Scene::Find<Cannon>()->Hit(20, nullptr);
    // The long wait would let further shots add to the sponges if the two kept setting each other
    // off.
    session.Wait(10);
    EXPECT_NEAR(besideSecond.water, 60, 1e-3);
    EXPECT_NEAR(besideFirst.water, 50, 2.5);
}

TEST_F(RelayTest, AShowerPassesWaterOnButNotRoundALoop) {
    auto& shower = level.Put<ShowerData>(content::kShowerId, {0, 0, 8});
    shower.ropeEndPos = {0, 0, 8};
    shower.ropeStartPos = {0, 3, 16};
    // The shower takes water in at z 8 and lets it fall at z 16, where this splitter sends it
    // straight back to z 8. The sponge must still get just one second of the hose's water.
    level.Put<WaterSplitterData>(content::kSplitterId, {0, 0, 16}).SplitterAngleList = {180};
    level.Boot(session);
    const Sponge& underneath = AddSponge({2, 0, 16});
    Spray(1);
    EXPECT_NEAR(underneath.water, WaterPerSecond(), 0.01);
}

TEST_F(RelayTest, SplittersGiveEachJetTheWholeStreamAndStopWithIt) {
    level.Put<WaterSplitterData>(content::kSplitterId, {0, 0, 8}).SplitterAngleList = {-30, 0, 30};
    // The middle jet is turned back to the first splitter, which closes a loop.
    level.Put<WaterSplitterData>(content::kSplitterId, {0, 0, 16}).SplitterAngleList = {180};
    level.Boot(session);
    // A jet at 30 degrees from z 8 is 5.2 x tan 30 = 3 to the side at z 13.2, so the sponges sit
    // right in the outer jets.
    const Sponge &left = AddSponge({-3, 0, 13.2f}), &right = AddSponge({3, 0, 13.2f});
    Spray(1);
    EXPECT_NEAR(left.water, WaterPerSecond(), 2);
    EXPECT_EQ(left.water, right.water);

    player().node().SetLocalX(3);
    player().hoseController->hoseWater->Pause(true);
    // The jets get a moment to end before the total is noted; after that it must not grow.
    session.Wait(0.2);
    const float soaked = left.water;
    session.Wait(1);
    EXPECT_EQ(left.water, soaked);
}

TEST_F(RelayTest, APortalCarriesTheStreamAndTheCharacterPastWhatLiesBetween) {
    auto& portal = level.Put<PortalData>(content::kPortalId, {0, 0, 8});
    portal.PortalEnterPosition = {0, 0, 8};
    portal.PortalExitPosition = {2.5f, 0, 40};
    // The obstacle lies halfway on the straight line between the two ends of the portal, so it
    // would be met if the way between them were really travelled.
    level.Put<ObstacleData>(content::kObstacleId, {1.2f, 0, 24});
    level.Boot(session);
    const Sponge& within = AddSponge({2.5f, 0, 44});
    Spray(1);
    EXPECT_NEAR(within.water, WaterPerSecond(), 2);

    player().forwardSpeed = 8;
    core::GameManager::StartLevel();
    // At speed 8 this is time for 12 units, far too few to reach z 45 without the jump from z 8 to
    // z 40.
    session.Wait(1.5);
    EXPECT_NEAR(player().node().position().x, 2.5f, 1e-3);
    EXPECT_NEAR(player().node().position().z, 45.8f, 0.6);
}

TEST_F(RelayTest, APortalThatAimsAtItselfStopsWithTheHose) {
    auto& portal = level.Put<PortalData>(content::kPortalId, {0, 0, 8});
    portal.PortalEnterPosition = {0, 0, 8};
    // The exit lies 2 in front of the entrance, so the stream that leaves it runs into the portal
    // again. It must not keep itself going once the hose has moved away.
    portal.PortalExitPosition = {0, 0, 6};
    level.Boot(session);
    const Node& stream = Scene::Find<PortalExit>()->water->node();
    Spray(1);
    EXPECT_TRUE(stream.activeSelf());
    player().node().SetLocalX(3);
    session.Wait(0.5);
    EXPECT_FALSE(stream.activeSelf());
}

TEST_F(RelayTest, AWatermillFeedsTheStationAndWindsDown) {
    level.Put<WatermillData>(content::kWatermillId, {0, 0, 8});
    level.Put<PressureWashingStationData>(content::kWashingStationId, {0, 0, 40}).Capacity = 500;
    level.Boot(session);
    float progress = 0;
    PressureWashingStation::OnWaterLevelUpdated.Subscribe(&player(), [&](float share, int) { progress = share; });
    Spray(1);
    // The wheel is held by reference, so its speed is read anew in both checks: turning fast under
    // the stream, and at rest once the hose has been away for 3 s.
    const AutoRotate& wheel = *Scene::Find<Watermill>()->autoRotate;
    EXPECT_LT(wheel.speed.z, -300);
    player().node().SetLocalX(3);
    session.Wait(3);
    EXPECT_GT(progress, 0);
    EXPECT_EQ(wheel.speed.z, 0);
}

}  // namespace

}  // namespace sudsway::level
