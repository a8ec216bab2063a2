/*
 * Checks the arithmetic behind hoses, washers, gates, upgrades and collected bonuses. Several
 * tests first set a remote value and then read the catalogue or player value that depends on it,
 * so the order of those two steps matters. GoogleTest builds a new fixture, and with it a new test
 * app, for each test.
 */
#include <gmock/gmock.h>

#include "content/data/catalogues.h"
#include "core/flow/game_manager.h"
#include "core/save/player_data.h"
#include "meta/rewards/reward.h"
#include "sdk/remote_config.h"
#include "support/test_app.h"

namespace sudsway::core {
namespace {

class CatalogueTest : public testing::Test {
protected:
    test::TestApp test;

    static void Remote(const char* key, const char* value) { sdk::RemoteConfig::GetInstance().Set(key, value); }
};

TEST_F(CatalogueTest, RemoteHoseBonusesReplaceAndShortenTheTiers) {
    // The remote list has only two tiers, so asking for level 5 falls back to the last one, with
    // its 7 of range.
    Remote("hose_powers_json", R"([{"bonuses":[]},{"bonuses":[{"Amount":7,"stat":2}]}])");
    EXPECT_EQ(content::Hoses().Count(), 2);
    EXPECT_EQ(content::Hoses().GetDataByLevel(5).bonusData.GetStatValue(runner::Stats::Range), 7);

    // Broken syntax, a null tier, a number for a tier and a null bonus: each must leave the two
    // tiers given to the constructor in place and be logged exactly once.
    for (const char* unreadable : {"[{", "[null]", R"([{"bonuses":[]},7])", R"([{"bonuses":[null]}])"}) {
        test::LogCapture log;
        Remote("hose_powers_json", unreadable);
        EXPECT_EQ(HoseDataListSO({{.Level = 0}, {.Level = 1}}).Count(), 2) << unreadable;
        EXPECT_EQ(log.Count("hose_powers_json"), 1) << unreadable;
    }
}

TEST_F(CatalogueTest, PowerPicksTheLastWasherThatItReaches) {
    // Each pair is a level and the power it needs. Power 12 reaches levels 1 and 2, which both
    // need 10, and the later wins; 5 reaches only level 0. Power -1 reaches none, and the answer
    // is then the last washer.
    const PressureMachineDataListSO washers({{0, 0}, {1, 10}, {2, 10}, {3, 25}});
    for (const auto& [power, level] : {std::pair{12, 2}, {5, 0}, {-1, 3}})
        EXPECT_EQ(washers.GetWasherByPower(power).level, level);
}

TEST_F(CatalogueTest, WholePaymentsMakeWholeBars) {
    GateData& gate = content::UpgradeGate(GateType::SIZE);
    gate.SetProgressFromLevel(2);
    for (int i = 0; i < 3; ++i) gate.AddProgress();
    // A bar's last payment still reads as 3 and not as 0; the next payment leaves three bars
    // filled and a third of a bar begun.
    EXPECT_EQ(gate.GetProgress(), 3);
    gate.AddProgress();
    EXPECT_EQ(gate.FilledCount(), 3);
    EXPECT_FLOAT_EQ(gate.FinalGateProgress(), 1 / 3.f);
}

TEST_F(CatalogueTest, AnUpgradeIsPricedByItsSavedLevel) {
    Remote("power_base_price", "100");
    Remote("power_price_per_level", "50");
    Remote("power_max_level", "4");
    meta::UpgradeData& power = content::Upgrades().power;
    power.Upgrade(2);
    power.Initialize();
    // The two added levels bring the saved level to 3: 100 + 3 * 50 = 250. Money of 249 and 250
    // then tests both sides of that price.
    EXPECT_EQ(power.GetTotalPrice(), 250);
    PlayerData::Money().Set(249);
    EXPECT_FALSE(power.Purchaseable());
    PlayerData::Money().Set(250);
    EXPECT_TRUE(power.Purchaseable());
    power.Upgrade(1);
    EXPECT_FALSE(power.Purchaseable());
    EXPECT_FLOAT_EQ(PlayerData::UpgradePower().PowerValue(), 0.72f);

    // The hose is at its lowest level, so the downgrade must change nothing and announce nothing;
    // any event fails the test.
    meta::HoseUpgrade::OnUpgraded.Subscribe(&test.app, [] { ADD_FAILURE() << "it is at 0 already"; });
    content::Upgrades().hose.Downgrade();
}

TEST_F(CatalogueTest, GateBonusesDiminishWhateverTheRemoteStep) {
    struct Case {
        const char* step;
        float count, value;
    };
    // With a step of 100, the first hundred counts 0.1 each, the second a half of that and the
    // third a third: 250 gives 10 + 5 + 1.667. A step of 0 or -5 turns the shrinking off, so 250
    // gives the full 25. The tiny step must still end in a finite value near zero.
    const Case cases[] = {{"100", 50, 5},   {"100", 150, 12.5f},  {"100", 250, 16.667f},
                          {"100", -30, -3}, {"100", -150, -5},    {"0", 250, 25},
                          {"-5", 250, 25},  {"1", 5000, 0.9095f}, {"1e-30", 250, 0.00025f}};
    for (const Case& each : cases) {
        Remote("gate_bonus_diminishing_step", each.step);
        PlayerData::GatePower().SetCollectedCount(each.count);
        EXPECT_NEAR(PlayerData::GatePower().PowerValue(), each.value, 1e-3)
            << each.count << " in steps of " << each.step;
    }
}

TEST_F(CatalogueTest, OnlyTheRangeRewardOutlastsTheLevel) {
    PlayerData::HosePower().Collect(20);
    meta::Reward{meta::RewardType::Power, 30}.Execute();
    meta::Reward{meta::RewardType::Range, 30}.Execute();
    EXPECT_FLOAT_EQ(PlayerData::HosePower().PowerValue() + PlayerData::BattlePassPower().PowerValue(), 15);
    GameManager::OnLoadingNextLevel.Raise();
    // Loading the next level takes the sum from 15 to 10, while the range reward keeps its 3.
    EXPECT_FLOAT_EQ(PlayerData::HosePower().PowerValue() + PlayerData::BattlePassPower().PowerValue(), 10);
    EXPECT_FLOAT_EQ(PlayerData::BattlePassRange().PowerValue(), 3);
}

}  // namespace
}  // namespace sudsway::core
