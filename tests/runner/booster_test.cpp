/*
 * Tests the boosters of a run, such as extra hoses, rain, timed unlocks and the second washer, by
 * playing whole levels in a session. A test first puts gates or dirt areas on its level, then
 * opens the game at a level number, and from there drives it with short scripts of taps, waits and
 * restarts. What the scene then holds, such as the number of hoses or the state of the rain, is
 * read directly and compared.
 */
#include "content/data/abilities.h"
#include "core/flow/game_manager.h"
#include "level/gates/bonus_gate.h"
#include "meta/game_fixture.h"
#include "meta/rewards/reward.h"
#include "platform/render/environment.h"
#include "platform/ui/image.h"
#include "playtest/test_level.h"
#include "runner/abilities/doubling_abilities.h"
#include "runner/abilities/rain.h"
#include "runner/hose/player_hose_controller.h"
#include "runner/player/player_controller.h"
#include "runner/washer/pressure_washer.h"

namespace sudsway::runner {
namespace {

using content::Booster;
using meta::RewardType;

// The level text is written when the game is opened, so records put on the level after that have
// no effect.
class BoosterTest : public meta::GameTest {
protected:
    /// With no upgrade on offer, after `script`.
    void Open(int number, std::string_view script = {}) {
        session.SetLevelText(level.Text(170));
        Run("remote-clear");
        for (const char* offer :
             {"popup_pressure_washer_upgrade", "hand_skin_popup", "upgrade_capacity", "liquid_upgrade"}) {
            // The tests here open levels up to 20, far below 999, so these offers stay away and do
            // not cover the buttons under test.
            Run(fmt::format("remote {}_first_level 999", offer));
        }
        // Runs after the clearing, which would wipe its remote values, and before the boot, so
        // that the game starts with them.
        Run(script);
        // The saved level counts from 0: level 15 is opened by saving 14.
        Run(fmt::format("pref int CurrentLevel {}\nboot\nwait 4", number - 1));
    }

    void OpenPastIntroductions(int number, const std::string& script = {}) {
        Open(number, "pref int DoubleWaterAbilityPopupShownOnce 1\npref int RainAbilityPopupShownOnce 1\n" + script);
    }

    // Each station stands 10 before its dirt area, at 15 and 110, and both areas lie before the
    // finish at 170. The second area lets a test see what is left of a booster after the first.
    void PutDirtAreas() {
        for (const float z : {25.f, 120.f}) {
            level.Put<level::PressureWashingStationData>(content::kWashingStationId, {0, 0, z - 10}).Capacity = 100;
            level.Put<level::DirtAreaData>(content::kShortDirtAreaId, {0, 0, z});
        }
    }

    void PutGate(Vec3 position, level::BonusType type, float dirt) {
        auto& gate = level.Put<level::BonusGateData>(content::kBonusGateId, position);
        gate.BonusData = std::make_shared<level::BonusData>(level::BonusData{.type = type, .amount = 1});
        gate.GateStyle = level::GateStyle::dirty;
        gate.DirtAmount = dirt;
        gate.CurrentDirtPercentage = 1;
    }

    // The wait leaves time for the video to end and its reward to arrive.
    void WatchFor(std::string_view button) { Run(fmt::format("tap {}\nwait 6", button)); }
    // Returns at once if the state already holds, so a test that wants the next dirt area must
    // first wait for running in between.
    void RunUntil(PlayerState state) {
        session.Until([state] { return PlayerController::instance->state() == state; }, "the next state");
    }
    static void Grant(RewardType type, int minutes) { meta::Reward{.Type = type, .Amount = minutes}.Execute(); }
    static std::size_t Hoses() { return Scene::FindAll<PlayerHoseController>().size(); }
    static bool Rains() { return Scene::Find<Rain>()->IsActive; }

    playtest::TestLevel level;
};

TEST_F(BoosterTest, EachBoosterIsIntroducedOnceAndThenHasAButton) {
    Open(15);
    Run("expect text Double Water");
    WatchFor("Video");
    EXPECT_EQ(Hoses(), 2u);
    // The offer of rain is closed without a video, so no rain may fall, and its button must not
    // appear before the restart either.
    Run("until Rainfall\nwait 3\ntap Close\nwait 1");
    EXPECT_FALSE(Rains());
    EXPECT_FALSE(Offers("Double Water"));
    EXPECT_FALSE(Offers("Triple Water"));

    Run("restart\nwait 4");
    EXPECT_FALSE(Offers("Video"));
    EXPECT_TRUE(Offers("Double Water"));
    EXPECT_TRUE(Offers("Rainfall"));
}

TEST_F(BoosterTest, ExtraHosesLastTheLevelAndRestInDirtAreas) {
    PutDirtAreas();
    OpenPastIntroductions(18, "ads skip");
    WatchFor("Double Water");
    // A skipped video earns nothing, so the main hose is still alone.
    EXPECT_EQ(Hoses(), 1u);
    Run("ads fill");
    WatchFor("Double Water");
    WatchFor("Triple Water");
    const auto hoses = Scene::FindAll<PlayerHoseController>();
    ASSERT_EQ(hoses.size(), 3u);
    for (const auto& hose : hoses) {
        // An extra hose has half the power of the main one, so three hoses give 1 + 0.5 + 0.5 = 2
        // times the power.
        EXPECT_FLOAT_EQ(hose->Power(),
                        PlayerController::instance->hoseController->Power() * (hose->MainHose ? 1 : 0.5f));
    }

    // Loading the scene again before the start must not cost the hoses already earned, as the
    // level has not been played yet.
    Scene::Load(core::kLevelScene);
    Run("wait 1");
    EXPECT_EQ(Hoses(), 3u);

    Run("start");
    RunUntil(PlayerState::washing);
    EXPECT_EQ(Hoses(), 0u);
    RunUntil(PlayerState::running);
    EXPECT_EQ(Hoses(), 3u);
    Run("play 1 idle");
    EXPECT_EQ(Hoses(), 1u);
}

TEST_F(BoosterTest, TheThirdHoseCanBeSwitchedOff) {
    OpenPastIntroductions(18, "remote triple_water_active false");
    WatchFor("Double Water");
    EXPECT_FALSE(Offers("Triple Water"));
}

TEST_F(BoosterTest, RainWatersWhatLiesAheadUntilTheLevelEnds) {
    PutGate({2.5f, 0, 15}, level::BonusType::power, 100);
    PutGate({2.5f, 0, 60}, level::BonusType::power, 100);
    OpenPastIntroductions(15);
    const Color sky = Environment::Current().skyColor;
    WatchFor("Rainfall");
    const auto gates = Scene::FindAll<level::BonusGate>();
    const float before = gates.at(0)->cleanSlider->value();
    Run("wait 2");
    // With a dirt amount of 100, the rain cleans 0.1 of the gate a second, so 0.2 in the two
    // seconds. Only the difference is checked, as it has rained since the video. The gate at 60 is
    // out of its reach and stays at 0.
    EXPECT_NEAR(gates[0]->cleanSlider->value() - before, 0.2f, 0.01f);
    EXPECT_EQ(gates.at(1)->cleanSlider->value(), 0);
    EXPECT_LT(Environment::Current().skyColor.g, sky.g - 0.1f);

    Run("start\nuntil Tap to continue");
    EXPECT_FALSE(Rains());
    EXPECT_NEAR(Environment::Current().skyColor.b, sky.b, 0.3f);
}

TEST_F(BoosterTest, GatesGiveBoostersWithoutMarkingThemUsed) {
    PutGate({0, 0, 12}, level::BonusType::rainfall, 1);
    PutGate({0, 0, 24}, level::BonusType::doubleHose, 1);
    Open(1, "remote rain_powerup_active true\nremote double_hose_active true");
    Run("start\nwait 4");
    EXPECT_TRUE(Rains());
    EXPECT_EQ(Hoses(), 2u);
    EXPECT_FALSE(Booster(AbilityType::rain).UsedInLevel);
}

TEST_F(BoosterTest, TimedUnlocksAddUpOutliveARestartAndEnd) {
    Open(1);
    const auto power = [] { return PlayerController::instance->hoseController->Power(); };
    const auto reach = [] { return PlayerController::instance->hoseController->hoseWater->BonusWaterLength; };
    const float plainPower = power(), plainReach = reach();
    ASSERT_GT(plainReach, 0);

    // Two grants of the same type add up in time, not in strength: power is doubled for two
    // minutes and not quadrupled, while range has one minute. Half a second later the clocks show
    // 00:01:59 and, for the 26 hours of rain, 25:59:59.
    for (const RewardType type : {RewardType::DoublePower, RewardType::DoublePower, RewardType::DoubleRange})
        Grant(type, 1);
    Grant(RewardType::Rainfall, 26 * 60);
    Run("wait 0.5\nexpect text 00:01:59\nexpect text 25:59:59");
    EXPECT_FLOAT_EQ(power(), 2 * plainPower);
    EXPECT_FLOAT_EQ(reach(), 2 * plainReach);
    // After 60.5 seconds the minute of range is over, while power has almost another minute.
    Run("wait 60");
    EXPECT_FLOAT_EQ(reach(), plainReach);

    // The clock jump counts like time played: 60.5 + 30 + 1 is 91.5 seconds, still within the two
    // minutes of power. The wait of 30 after it passes 120 and ends it.
    Run("clock 30\nrestart\nwait 1");
    EXPECT_TRUE(Rains());
    EXPECT_FLOAT_EQ(power(), 2 * plainPower);
    Run("wait 30");
    EXPECT_FLOAT_EQ(power(), plainPower);
}

TEST_F(BoosterTest, MinutesWonAfterAVideoAreKeptAndAPermanentBoosterNeedsNoButton) {
    OpenPastIntroductions(15, "pref int RainAbilityPermanentlyUnlocked 1");
    EXPECT_TRUE(Rains());
    EXPECT_FALSE(Offers("Rainfall"));
    WatchFor("Double Water");
    Grant(RewardType::DoubleWater, 5);
    Run("wait 0.5\nexpect text 00:04:59\nrestart\nwait 1");
    // A hose from a video does not outlive a restart, so the second one here comes from the
    // minutes won.
    EXPECT_EQ(Hoses(), 2u);
}

TEST_F(BoosterTest, TheCleanPointOfferDoublesWhatTheWasherEarns) {
    PutDirtAreas();
    OpenPastIntroductions(20, "remote leaderboard_active true\nremote leaderboard_first_level 21");
    Run("expect text 10 Min.");
    WatchFor("Video");
    // The ten minutes on offer, in seconds.
    EXPECT_EQ(Booster(AbilityType::DoubleCleaningPoint).LimitedUnlockDuration(), 600);
    Run("play 1 idle");

    const auto pointsOfALevel = [this] {
        // Both measurements start from the same saved level, so that the points differ only by the
        // booster.
        Run("pref int CurrentLevel 20\nrestart");
        const float before = core::PlayerData::CleanPoints().Value();
        Run("start\nuntil Tap to continue");
        return core::PlayerData::CleanPoints().Value() - before;
    };
    const float doubled = pointsOfALevel();
    // As long as the whole unlock, so it is over however much of it the first measurement used.
    Run("clock 600");
    const float plain = pointsOfALevel();
    EXPECT_GT(plain, 0);
    EXPECT_EQ(doubled, 2 * plain);
}

TEST_F(BoosterTest, TheSecondWasherIsFreeAtFirstAndLastsOneArea) {
    PutDirtAreas();
    // With two free uses behind the player, the tap on Free takes the third, and the second area
    // offers only a video.
    OpenPastIntroductions(12, "pref int DoublePressureFreeUsedAmount 2");
    const auto washers = [] { return Scene::FindAll<PressureWasher>().size(); };
    Run("start\nuntil Double Washer\nwait 0.3\ntap Free\nexpect pref DoublePressureFreeUsedAmount == 3");
    RunUntil(PlayerState::washing);
    EXPECT_EQ(washers(), 2u);
    RunUntil(PlayerState::running);

    RunUntil(PlayerState::washing);
    EXPECT_EQ(washers(), 1u);
    EXPECT_FALSE(Offers("Free"));
    Run("tap Video");
    session.Until([&] { return washers() == 2; }, "the second washer", 6);
}

}  // namespace
}  // namespace sudsway::runner
