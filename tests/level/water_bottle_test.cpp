/*
 * Builds small levels out of bottle records and checks how bottles clean, fill, leak, pour and
 * show the dirt left on them. A test puts its records first and then calls Boot, which builds the
 * scene and gathers the bottles into the list that the test indexes. Water comes from direct hits
 * or from the player running past, and session time has to pass before leaks, throws and falls can
 * be seen. Unless a test changes the bucket capacity, a full bottle holds 100, so a fill share of
 * 0.4 means 40.
 */
#include "level/bottles/water_bottle.h"

#include <gmock/gmock.h>

#include "core/save/player_data.h"
#include "level/bottles/inside_bottle_controller.h"
#include "level/station/pressure_washer_bottle.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/rope.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "playtest/test_level.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

using runner::PlayerController;

/// Out of the stream of a player who does not steer.
constexpr float kAside = 3;

class WaterBottleTest : public testing::Test {
protected:
    // Only the bottle's own values are overwritten, so the id and position set by the level stay.
    // The reference lets a test set fields outside those values, such as the scale or movement,
    // before Boot.
    WaterBottleData& Put(Vec3 position, const WaterBottleValues& values = {}) {
        auto& record = level.Put<WaterBottleData>(content::kWaterBottleId, position);
        static_cast<WaterBottleValues&>(record) = values;
        return record;
    }

    void PutCovered(float z, BottleDirtStyle style, float share = 1) {
        Put({kAside, 0, z}, {.DirtStyle = style, .CurrentDirtPercentage = share});
    }

    void Boot(const std::vector<std::pair<std::string, std::string>>& remote = {}) {
        level.Boot(session, 200, remote);
        session.Wait(0.1);
        bottles = Scene::FindAll<WaterBottle>();
    }

    // The cast is to a reference, so a bottle wearing another style throws here instead of handing
    // back a null part.
    template <typename Part>
    Part& StyleOf(int bottle) {
        return dynamic_cast<Part&>(*bottles.at(bottle)->activeStyle());
    }

    // Declared first and so destroyed last, after the level and the references to the bottles.
    playtest::Session session;
    playtest::TestLevel level;
    // In the order the records were put. A bottle with an inner one is followed directly by that
    // inner one, so two such records give outer, inner, outer, inner.
    std::vector<Ref<WaterBottle>> bottles;
};

TEST_F(WaterBottleTest, WaterCleansFirstAndThenFillsToTheBucketCapacity) {
    // Half of a dirt amount of 10 leaves 5 to wash off. The record's capacity of 7 does not limit
    // the fill, which follows the player's bucket capacity.
    Put({0, 0, 30}, {.Capacity = 7, .DirtAmount = 10, .CurrentDirtPercentage = 0.5f, .CurrentFillPercentage = 0.5f});
    Boot();
    WaterBottle& bottle = *bottles[0];
    EXPECT_FLOAT_EQ(StyleOf<BottleDirty>(0).dirtMesh->material.color.a, 0.625f);
    // The hit of 7 exceeds the 5 of dirt, but the surplus 2 is not poured in: the label stays at
    // 50.
    bottle.Hit(7, nullptr);
    EXPECT_TRUE(bottle.IsClean());
    EXPECT_EQ(bottle.txtFillAmount->text, "50 lbs");

    // 50 + 14.5 is 64.5, and the label shows it as 64.
    bottle.Hit(14.5f, nullptr);
    EXPECT_EQ(bottle.txtFillAmount->text, "64 lbs");
    const float pitch = bottle.fillAudio->pitch;
    int filled = 0;
    bottle.OnBottleFilled.Subscribe(&bottle, [&] { ++filled; });
    // Two overfilling hits: the amount stops at 100 and the filled event is raised for the first
    // one only.
    bottle.Hit(500, nullptr);
    bottle.Hit(500, nullptr);
    EXPECT_EQ(bottle.totalFilledAmount(), 100);
    EXPECT_EQ(filled, 1);
    EXPECT_GT(bottle.fillAudio->pitch, pitch);

    // A bigger bucket applies to a bottle already in the scene, so the full one takes water again,
    // up to 130.
    core::PlayerData::BucketUpgradeLevel.Set(3);
    session.Wait(0.05);
    EXPECT_FALSE(bottle.fillAudio->isPlaying());
    bottle.Hit(500, nullptr);
    EXPECT_EQ(bottle.totalFilledAmount(), 130);
}

TEST_F(WaterBottleTest, AboveItsCrackABottleKeepsATenthAndLeaksBackDown) {
    Put({0, 0, 30}, {.Cracked = true, .CrackHeight = 0.4f});
    Boot();
    WaterBottle& bottle = *bottles[0];
    // The crack is at 40. This hit starts below it and counts in full, giving 50; the next starts
    // above it and keeps a tenth of 100, giving 60.
    bottle.Hit(50, nullptr);
    bottle.Hit(100, nullptr);
    EXPECT_FLOAT_EQ(bottle.totalFilledAmount(), 60);
    // The leak takes about 10 a second, so 60 falls to 50 here and reaches the crack at 40 a
    // second later, where the leak and its particles stop.
    session.Wait(1);
    EXPECT_NEAR(bottle.totalFilledAmount(), 50, 0.4f);
    EXPECT_TRUE(bottle.leakParticle->isPlaying());
    session.Wait(3);
    EXPECT_NEAR(bottle.totalFilledAmount(), 40, 0.2f);
    EXPECT_FALSE(bottle.leakParticle->isPlaying());
}

TEST_F(WaterBottleTest, ThrownBottlesPourWhatTheyHoldIntoTheTankAndTheHandComesBack) {
    Put({kAside, 0, 8}, {.CurrentFillPercentage = 0.4f}).Scale = Vec3{1.5f};
    Put({-kAside, 0, 8}, {.CurrentFillPercentage = 0.2f}).movementData = std::make_shared<MovementData>(
        MovementData{.x_min = -3.2f, .x_max = -2.8f, .MovementLoopDuration = 0.05f, .Move = true});
    // Still dirty, so its full load must not reach the tank, although the bottle is knocked across
    // to the other side. The frozen one after it must not move at all.
    Put({kAside, 0, 14}, {.CurrentDirtPercentage = 1, .CurrentFillPercentage = 1});
    Put({kAside, 0, 20},
        {.DirtStyle = BottleDirtStyle::frozen, .CurrentDirtPercentage = 1, .CurrentFillPercentage = 1});
    level.Put<PressureWashingStationData>(content::kWashingStationId, {0, 0, 60}).Capacity = 200;
    Boot();
    level.RunPast(session, 40);

    // 40 + 20 out of a tank of 200 is 0.3. Either of the two full bottles would have added another
    // 0.5.
    EXPECT_NEAR(Scene::Find<PressureWasherBottle>()->liquid->level, 0.3f, 0.005f);
    // Both end at the same x and shrink to nothing, whatever scale or side-to-side movement they
    // had before the throw.
    for (const int thrown : {0, 1}) {
        EXPECT_FLOAT_EQ(bottles[thrown]->node().position().x, -4.2f);
        EXPECT_EQ(bottles[thrown]->node().localScale(), Vec3{0});
    }
    EXPECT_LT(bottles[2]->node().position().x, 0);
    EXPECT_EQ(bottles[3]->node().position(), Vec3(kAside, 0, 20));

    // The throw borrows the left hand, which has to return to its own parent, place and scale.
    const Node& hand = *PlayerController::instance->LeftHand;
    EXPECT_EQ(hand.parent(), PlayerController::instance->LeftHandOrigin.get());
    EXPECT_EQ(hand.localPosition(), Vec3(0, 0, -0.246f));
    EXPECT_EQ(hand.localScale(), Vec3{1});
}

// No washing station is put in this level, so there is no tank to pour into.
TEST_F(WaterBottleTest, WithoutARoadAThrownBottleKeepsItsWater) {
    Put({kAside, 0, 8}, {.CurrentFillPercentage = 0.5f});
    Boot();
    level.RunPast(session, 30);
    EXPECT_FLOAT_EQ(bottles[0]->totalFilledAmount(), 78);
    EXPECT_FLOAT_EQ(bottles[0]->node().position().y, 2.2f);
}

TEST_F(WaterBottleTest, AnInnerBottleJumpsOutOfAFullOneAndVanishesWithAnyOther) {
    Put({kAside, 0, 8}, {.HaveInsideBottle = true});
    Put({kAside, 0, 40}, {.HaveInsideBottle = true, .InsideBottleJumpOffset = {2, 9, 5}});
    Boot();
    ASSERT_EQ(bottles.size(), 4);
    WaterBottle &outer = *bottles[2], &inner = *bottles[3];
    // While it is still inside, the inner bottle takes no water from a hit.
    inner.Hit(10, nullptr);
    EXPECT_TRUE(inner.IsEmpty());
    outer.Hit(60, nullptr);
    session.Wait(0.5);
    EXPECT_GT(inner.node().position().y, 0.1f);

    // 60 + 60 passes 100, so the outer bottle is full and the inner one jumps.
    outer.Hit(60, nullptr);
    session.Wait(0.6);
    // From (3, 0, 40) with offset (2, 9, 5) it lands at (1, 0, 45): the x offset is taken off, the
    // z offset is added and the height does not change the landing place.
    EXPECT_LT(glm::distance(inner.node().position(), Vec3(1, 0, 45)), 1e-3f);
    inner.Hit(500, nullptr);
    EXPECT_EQ(inner.totalFilledAmount(), 100);

    // The first outer bottle was never filled. Its inner bottle is switched off when the player
    // passes, and the search then finds three bottles instead of four.
    level.RunPast(session, 10);
    EXPECT_FALSE(bottles[1]->node().activeSelf());
    EXPECT_EQ(Scene::FindAll<WaterBottle>().size(), 3);
}

TEST_F(WaterBottleTest, StylesFollowTheDirtThatIsLeft) {
    PutCovered(20, BottleDirtStyle::foam, 0.75f);
    PutCovered(30, BottleDirtStyle::burning);
    PutCovered(40, BottleDirtStyle::frozen);
    Boot();
    const auto& bubbles = StyleOf<BottleFoam>(0).foam.bubbles;
    // With 0.75 of the foam left, a quarter of the bubbles are hidden.
    EXPECT_EQ(std::ranges::count_if(bubbles, [](const auto& bubble) { return !bubble->activeSelf(); }),
              bubbles.size() / 4);

    auto& burning = StyleOf<BottleBurning>(1);
    const Color hot = burning.embers->material.color;
    // 75 off the default dirt leaves a quarter, and the embers keep a quarter of their red. The
    // vapour plays only briefly after a hit.
    bottles[1]->Hit(75, nullptr);
    EXPECT_FLOAT_EQ(burning.embers->material.color.r, hot.r / 4);
    EXPECT_TRUE(burning.vapour.particles->isPlaying());
    session.Wait(0.05);
    EXPECT_FALSE(burning.vapour.particles->isPlaying());

    int breaks = 0;
    Audio::OnPlayed.Subscribe(bottles[2].get(), [&](const AudioClip& clip) {
        // Clips are told apart by address, so only this very clip counts. The first hit clears the
        // ice and the two after it must not play the break again.
        breaks += &clip == core::AudioManager::instance->IceBreak.clip.get();
    });
    for (int hit = 0; hit < 3; ++hit) {
        bottles[2]->Hit(100, nullptr);
        session.Wait(0.2);
    }
    EXPECT_EQ(breaks, 1);
    EXPECT_GT(StyleOf<BottleFrozen>(2).ice.explosion->particleCount(), 0);
}

TEST_F(WaterBottleTest, RopesAndChainsTearOneAHitAndStayBehind) {
    PutCovered(20, BottleDirtStyle::rope, 0.5f);
    PutCovered(24, BottleDirtStyle::chain, 1);
    Boot();
    session.Wait(1);
    for (const int index : {0, 1}) {
        // Listed before the hits, because the final one detaches the style from the bottle and a
        // later search under the bottle would miss what went with it.
        const auto ropes = bottles[index]->node().GetAllInChildren<Rope>();
        const auto torn = [&] { return std::ranges::count_if(ropes, [](const auto& rope) { return rope->isTorn(); }); };
        ASSERT_EQ(ropes.size(), 3);
        // Neither hit removes all the dirt: 40 of 50 for the rope and 80 of 100 for the chain.
        // However large, such a hit tears a single rope; the next one finishes the dirt and tears
        // the rest.
        bottles[index]->Hit(index == 0 ? 40 : 80, nullptr);
        EXPECT_EQ(torn(), 1);
        bottles[index]->Hit(100, nullptr);
        EXPECT_EQ(torn(), 3);
        EXPECT_EQ(StyleOf<BottleRope>(index).node().parent(), nullptr);
        EXPECT_FALSE(StyleOf<BottleRope>(index).ropeCollider->activeSelf());
    }

    const Node& chainEnd = Scene::Find<ParticleAttachmentTargetChainBottle>()->node();
    const float height = chainEnd.position().y;
    // The torn chain is no longer held up, so its end has to drop.
    session.Wait(0.3);
    EXPECT_LT(chainEnd.position().y, height - 0.2f);
}

TEST_F(WaterBottleTest, RopesOnABottleThatPopsUpAppearWithIt) {
    Put({kAside, 0, 30}, {.DirtStyle = BottleDirtStyle::rope, .CurrentDirtPercentage = 1}).activatedObjectData =
        std::make_shared<ActivatedObjectData>(ActivatedObjectData{.distance = 20, .isUse = true});
    Boot();
    // The ropes must not exist before the bottle appears. Afterwards there are six, the number for
    // a full share; half a share gives three.
    EXPECT_THAT(bottles[0]->node().GetAllInChildren<Rope>(), testing::IsEmpty());
    level.RunPast(session, 20);
    EXPECT_EQ(bottles[0]->node().GetAllInChildren<Rope>().size(), 6);
}

TEST_F(WaterBottleTest, AGroupCarriesItsBottlesRoundUpright) {
    auto& group = level.Put<WaterBottleGroupData>(content::kWaterBottleGroupId, {0, 3, 30});
    group.bottles = {{{.CurrentFillPercentage = 1}, {-2, 3, 30}, Vec3{0}, Vec3{1}}};
    group.RotateSpeed = {0, 0, 90};
    Boot();
    const Vec3 before = bottles.at(0)->node().position();
    // Two seconds at 90 degrees a second is half a turn, which takes the bottle from x = -2 to x =
    // 2 while its up direction stays vertical.
    session.Wait(2);
    EXPECT_NEAR(bottles[0]->node().position().x, -before.x, 0.1f);
    EXPECT_NEAR(bottles[0]->node().up().y, 1, 1e-4f);
    EXPECT_TRUE(bottles[0]->IsFull());
}

TEST_F(WaterBottleTest, OddRecordsAndNoCapacityGiveCleanWorkingBottles) {
    // Three records that leave nothing to wash: no dirt amount, a style value outside the enum,
    // and a share of 0.05, which is less than one rope out of six.
    Put({kAside, 0, 10}, {.DirtAmount = 0, .CurrentDirtPercentage = 1});
    PutCovered(15, static_cast<BottleDirtStyle>(42));
    PutCovered(20, BottleDirtStyle::rope, 0.05f);
    Boot({{"default_bucket_capacity", "0"}});
    ASSERT_EQ(bottles.size(), 3);
    for (const auto& bottle : bottles) {
        EXPECT_TRUE(bottle->IsClean());
        bottle->Hit(5, nullptr);
        // With a capacity of 0 the level must still come out as 0 and not as the result of
        // dividing by zero.
        EXPECT_EQ(bottle->level(), 0);
        EXPECT_EQ(bottle->txtFillAmount->text, "0 lbs");
    }
    level.RunPast(session, 30);
}

}  // namespace
}  // namespace sudsway::level
