/*
 * Checks gates that the player washes clean and then runs through for a bonus. Tests put gate
 * records into a test level, boot it, and pour water on with Clean, which first uses up the cover
 * and afterwards raises the bonus; running past collects it. They look at the texts, colours,
 * effects and balance that result. Records must be complete before Boot, and gates must be looked
 * up again after a restart.
 */
#include "level/gates/bonus_gate.h"

#include <gmock/gmock.h>

#include "core/flow/level_manager.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "level/level_controller.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/rope.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/test_level.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

using core::PlayerData;
using runner::PlayerController;

constexpr Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

class BonusGateTest : public testing::Test {
protected:
    BonusGateData& Put(Vec3 position, BonusData bonus, float dirt = 0, GateStyle style = GateStyle::dirty,
                       float share = 1) {
        // Hands back the stored record, so a test can still change fields that have no parameter
        // here, as long as it does so before Boot.
        auto& record = level.Put<BonusGateData>(content::kBonusGateId, position);
        record.BonusData = std::make_shared<BonusData>(bonus);
        record.GateStyle = style;
        record.DirtAmount = dirt;
        record.CurrentDirtPercentage = share;
        return record;
    }

    void Boot(const std::vector<std::pair<std::string, std::string>>& remote = {}) {
        level.Boot(session, 200, remote);
        session.Wait(1.1);
        // Inactive gates are included so that a removed gate keeps its index and can be checked.
        gates = Scene::FindAll<BonusGate>(Search::IncludeInactive);
    }

    template <typename Part>
    Part& CoverOf(int gate) {
        return dynamic_cast<Part&>(*gates.at(gate)->activeGateStyleObject());
    }

    Color FrameColor(int gate) { return gates.at(gate)->gateMeshes.front()->material.color; }

    playtest::Session session;
    playtest::TestLevel level;
    std::vector<Ref<BonusGate>> gates;
};

TEST_F(BonusGateTest, WaterClearsTheCoverAndOnlyThenRaisesTheBonusUpToItsLimit) {
    // Half of the dirt of 40 is left, so 20 remain to be washed off.
    Put({0, 0, 30}, {.type = BonusType::power, .amount = 10, .gateMaxAmount = 12}, 40, GateStyle::dirty, 0.5f);
    Boot();
    BonusGate& gate = *gates[0];
    EXPECT_EQ(gate.txtTitle->text, "Power");
    EXPECT_EQ(gate.txtGateStyle->text, "Dirty");

    gate.Clean(10);
    // After 10 more, 10 of 40 are left, which is 0.75 clean; the dirt's alpha falls to 0.85 -
    // 0.2625 = 0.5875.
    EXPECT_FLOAT_EQ(gate.cleanSlider->value(), 0.75f);
    EXPECT_FLOAT_EQ(CoverOf<GateDirty>(0).dirtMesh->material.color.a, 0.85f - 0.35f * 0.75f);
    EXPECT_TRUE(gate.ShowDirtSplashes());
    EXPECT_TRUE(gate.activeGateStyleObject()->IsAudioPlaying());
    session.Wait(0.05);
    EXPECT_FALSE(gate.activeGateStyleObject()->IsAudioPlaying());

    gate.Clean(100);
    ASSERT_TRUE(gate.IsClean());
    EXPECT_FALSE(gate.activeGateStyleObject()->node().activeSelf());
    // The surplus of the last hit is not carried into the bonus: 2.75 leaves it at 10, and 0.1
    // more brings 11.
    gate.Clean(2.75f);
    EXPECT_EQ(gate.txtAmount->text, "+10");
    gate.Clean(0.1f);
    EXPECT_EQ(gate.txtAmount->text, "+11");
    gate.Clean(11);
    gate.Clean(11);
    EXPECT_EQ(gate.txtAmount->text, "+13");
}

TEST_F(BonusGateTest, GrowthFlipsTheColourAndNeverInflatesTheGate) {
    Put({0, 0, 30}, {.amount = -0.2f});
    Put({0, 0, 40}, {.amountType = BonusAmountType::multiply, .amount = 1.5f});
    Boot();
    EXPECT_EQ(FrameColor(0), kRed);
    EXPECT_EQ(gates[1]->txtAmount->text, "x1.50");
    gates[1]->Clean(5.5f);
    EXPECT_EQ(gates[1]->txtAmount->text, "x1.51");

    // Hits follow each other every 0.05 seconds; after a rest the scale must be back at 1, so
    // whatever a hit does to it must not add up over 30.
    for (int hit = 0; hit < 30; ++hit) {
        gates[0]->Clean(5.5f);
        session.Wait(0.05);
    }
    session.Wait(0.4);
    EXPECT_EQ(FrameColor(0), kGreen);
    EXPECT_EQ(gates[0]->backgroundMesh->material.color, gates[0]->backgroundCleanColorPositive);
    EXPECT_FLOAT_EQ(gates[0]->node().localScale().x, 1);
}

TEST_F(BonusGateTest, FireAndFoamHideTheBonusUntilItGrows) {
    Put({0, 0, 30}, {.amount = 5}, 10, GateStyle::burning);
    Put({0, 0, 40}, {.amount = -5}, 10, GateStyle::foam);
    Boot();
    // Fire hides only the amount, foam hides the title too, and the grey frame does not tell
    // whether the bonus is good or bad.
    EXPECT_EQ(gates[0]->txtAmount->text, "???");
    EXPECT_EQ(gates[0]->txtTitle->text, "Speed");
    EXPECT_EQ(gates[1]->txtTitle->text, "???????");
    EXPECT_EQ(FrameColor(0), kGrey);

    const auto& flames = CoverOf<GateBurning>(0).fire.flames->Require<ParticleSystem>();
    // Taken before the water, because flames refers to the live effect. Washing 7.5 off 10 leaves
    // a quarter of the fire and so a quarter of the rate.
    const float fullRate = flames.rateOverTime;
    gates[0]->Clean(7.5f);
    EXPECT_FLOAT_EQ(flames.rateOverTime, fullRate / 4);

    for (const auto& gate : gates) {
        gate->Clean(10);
        // The first hit only clears the cover; this tiny second one is growth, and growth is what
        // reveals the bonus.
        gate->Clean(0.01f);
    }
    session.Wait(0.4);
    EXPECT_EQ(gates[0]->txtAmount->text, "+5");
    EXPECT_EQ(gates[1]->txtAmount->text, "-5");
    EXPECT_EQ(FrameColor(0), kGreen);
    EXPECT_EQ(FrameColor(1), kRed);
}

TEST_F(BonusGateTest, RopesTearOneByOneAndChainsRattleOnlyUnderWater) {
    Put({0, 0, 20}, {}, 60, GateStyle::rope, 0.5f);
    Put({0, 0, 30}, {}, 60, GateStyle::chain);
    Boot();
    const auto ropes = gates[0]->node().GetAllInChildren<Rope>();
    const auto torn = [&] { return std::ranges::count_if(ropes, [](const auto& rope) { return rope->isTorn(); }); };
    ASSERT_EQ(ropes.size(), 3);
    // Of 30 left, each of the three ropes answers for 10: after 9 none has torn, after 11 one has.
    gates[0]->Clean(9);
    EXPECT_EQ(torn(), 0);
    gates[0]->Clean(2);
    ASSERT_EQ(torn(), 1);

    session.Wait(0.3);
    const Rope& cut = **std::ranges::find_if(ropes, [](const auto& rope) { return rope->isTorn(); });
    EXPECT_GT(glm::distance(cut.particles()[5], Vec3(cut.particles()[6])), 1.5f);
    gates[0]->Clean(100);
    EXPECT_EQ(torn(), 3);
    session.Wait(0.6);
    EXPECT_THAT(gates[0]->node().GetAllInChildren<Rope>(), testing::IsEmpty());

    const auto& link = *gates[1]->node().GetInChildren<ParticleAttachmentTargetShake>();
    EXPECT_FALSE(link.isShake());
    gates[1]->Clean(1);
    EXPECT_TRUE(link.isShake());
    session.Wait(0.05);
    EXPECT_FALSE(link.isShake());
}

TEST_F(BonusGateTest, RunningBetweenAPairCollectsOnlyOne) {
    for (const float x : {-1.5f, 1.5f}) Put({x, 0, 6}, {.type = BonusType::money, .amount = 400});
    Boot();
    const float before = PlayerData::Money().Value();
    int collected = 0;
    PlayerController::OnBonusGateCollected.Subscribe(gates[0].get(), [&] { ++collected; });
    level.RunPast(session, 10);
    EXPECT_EQ(collected, 1);
    // The gain is 250 although the record says 400, so the amount in the record is not simply what
    // gets paid.
    EXPECT_FLOAT_EQ(PlayerData::Money().Value() - before, 250);
    EXPECT_NE(gates[0]->node().activeSelf(), gates[1]->node().activeSelf());
}

TEST_F(BonusGateTest, ACoveredGateGivesNothingAndIsCounted) {
    Put({0, 0, 6}, {.type = BonusType::money, .amount = 50}, 5000, GateStyle::filled);
    Boot();
    const float before = PlayerData::Money().Value();
    level.RunPast(session, 10);
    EXPECT_EQ(PlayerData::Money().Value(), before);
    EXPECT_EQ(PlayerData::DirtGateNotCleanedCount(), 1);
    EXPECT_GT(CoverOf<GateFilled>(0).liquid->level, 0);
    // 9000 exceeds the dirt of 5000, yet a gate that the player has passed no longer lets itself
    // be washed.
    gates[0]->Clean(9000);
    EXPECT_FALSE(gates[0]->IsClean());
}

TEST_F(BonusGateTest, RemoteRulesRemoveBoosterGatesAndLowerLoopedBonuses) {
    Put({0, 0, 30}, {.type = BonusType::doubleHose, .amount = 1, .displayAmount = false});
    Put({0, 0, 40}, {.type = BonusType::rainfall});
    Put({0, 0, 50}, {.amount = 20}, 10).ShowTutorial = true;
    Boot({{"double_hose_active", "true"},
          {"negative_bonus_per_level_loop_active", "true"},
          {"negative_bonus_loop_limit", "2"}});
    EXPECT_TRUE(gates[0]->node().activeSelf());
    EXPECT_FALSE(gates[1]->node().activeSelf());
    gates[0]->Clean(100);
    EXPECT_EQ(gates[0]->GetBonus().amount, 1);
    EXPECT_EQ(gates[2]->GetBonus().amount, 20);

    PlayerData::CurrentLevel.Set(400);
    session.Restart();
    session.Step();
    gates = Scene::FindAll<BonusGate>(Search::IncludeInactive);
    EXPECT_FALSE(gates[0]->node().activeSelf());
    EXPECT_THAT(gates[2]->GetBonus().amount, testing::AnyOf(14, 12, 10));
    EXPECT_FALSE(gates[2]->GetData().LevelObjectTutorialVisible);

    // The material's multiplier scales the dirt when the level runs, not in the record: half of
    // the scaled 10 gives 0.5 on the slider while DirtAmount stays 10.
    gates[2]->Clean(10 * core::LevelManager::CurrentMaterialInfo->BonusGateDirtMultiplier / 2);
    EXPECT_FLOAT_EQ(gates[2]->cleanSlider->value(), 0.5f);
    EXPECT_EQ(gates[2]->GetData().DirtAmount, 10);
}

TEST_F(BonusGateTest, WaterReleasesALinkedPairWhichStopsWhereTheWaterEnds) {
    for (const float x : {-2.f, 2.f}) {
        Put({x, 0, 30}, {}).movementData =
            std::make_shared<MovementData>(MovementData{.ForwardSpeed = 5, .Move = true, .MoveInGroup = true});
    }
    Boot();
    Node& line = Scene::Current().root().AddChild("Line", Vec3{0, 1, 35});
    line.tag = core::tag::kWaterOffTrigger;
    line.Add<BoxCollider>(Vec3{8, 2, 0.2f}).SetTrigger(true);
    // Only one gate is hit, but both must move. At speed 5 they would be near 45 after 3 seconds;
    // the line at 35 halts them shortly before it.
    gates[0]->Clean(1);
    session.Wait(3);
    for (const auto& gate : gates) EXPECT_NEAR(gate->node().position().z, 34.7f, 0.3f);
}

TEST_F(BonusGateTest, AGroupCarriesItsGatesRoundFacingThePlayerAndExportsThemOnce) {
    auto& group = level.Put<BonusGateGroupData>(content::kBonusGateGroupId, {0, 0, 30});
    group.gates = {{{}, {-2, 0, 30}, Vec3{0}, Vec3{1}}, {{}, {2, 0, 30}, Vec3{0}, Vec3{1}}};
    group.RotateSpeed = {0, 90, 0};
    Boot();
    ASSERT_EQ(gates.size(), 2);
    const Vec3 before = gates[0]->node().position();
    // 90 degrees a second for 2 seconds is half a turn, so x changes sign while the gate still
    // faces the same way.
    session.Wait(2);
    EXPECT_NEAR(gates[0]->node().position().x, -before.x, 0.1f);
    EXPECT_NEAR(gates[0]->node().forward().z, 1, 1e-4f);

    session.SetLevelText(Scene::Find<LevelController>()->ToLevelText());
    session.Restart();
    session.Step();
    // Gates of a group must not also be written as gates of their own, or 4 would come back
    // instead of 2.
    EXPECT_EQ(Scene::FindAll<BonusGate>().size(), 2);
}

TEST_F(BonusGateTest, OddRecordsGiveCleanWorkingGates) {
    Put({0, 0, 20}, {}, 0, GateStyle::frozen);
    // 42 is a style outside the named ones, and the chain below has only 0.5 of its 10 left. Each
    // of the four gates must still take water and show +2.
    Put({0, 0, 30}, {}, 10, static_cast<GateStyle>(42));
    Put({0, 0, 40}, {}, 10, GateStyle::chain, 0.05f);
    Put({0, 0, 50}, {}).BonusData = nullptr;
    Boot();
    ASSERT_EQ(gates.size(), 4);
    for (const auto& gate : gates) {
        gate->Clean(11);
        EXPECT_EQ(gate->txtAmount->text, "+2") << gate->node().position().z;
    }
}

}  // namespace
}  // namespace sudsway::level
