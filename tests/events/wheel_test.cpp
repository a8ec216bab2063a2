/*
 * Spins the prize wheel through the real panel and checks where it stops, what it pays and how
 * daily limits, tickets, videos and early exits affect it. Each test that spins opens the panel
 * with a remote configuration, then compares the balance, tickets, texts or reported events after
 * scripted taps. The last test drives the scheduler on its own, without the wheel.
 */
#include "app/posted.h"
#include "events/wheel/wheel_in_game.h"
#include "meta/game_fixture.h"

namespace sudsway::events {
namespace {

class WheelTest : public meta::GameTest {
protected:
    static WonderWheelManager& Wheel() { return *App::Current().scene().root().GetInChildren<WonderWheelManager>(); }

    void Open(std::string_view config) {
        Run("remote-clear\nremote shop_enabled true\nremote popup_pressure_washer_upgrade_first_level 99");
        Run(fmt::format("remote wonder_wheel_config_v2 {}\npref int CurrentLevel 2\nboot", config));
        Run("wait 1\ntap LetsGo\nwait 3");
    }

    /// The value of the slice that lies highest.
    static int ValueUnderPointer() {
        // World height changes as the wheel turns, so the text that is highest now marks the slice
        // at the top, where the pointer is.
        const auto height = [](const WonderWheelManager::WheelPartData& part) {
            return part.ValueText->node().position().y;
        };
        return std::ranges::max(Wheel().wheelPartDatas, {}, height).Value;
    }
};

// The weight 1e9 makes the slice of 70 the practically certain result, so payments can be counted
// in steps of 70.
constexpr std::string_view kTwoADay =
    R"({"IsActive":true,"DailySpinLimit":2,"PartDatas":[{"Value":70,"Probability":1e9}]})";
constexpr std::string_view kThreeADay =
    R"({"IsActive":true,"DailySpinLimit":3,"PartDatas":[{"Value":70,"Probability":1e9}]})";

TEST_F(WheelTest, EverySliceIsPaidWithThePointerOnItAfterThePinsHaveKnockedIt) {
    Open(R"({"IsActive":true})");
    core::PlayerData::SkipTickets().Set(8);
    for (int slice = 0; slice < 8; ++slice) {
        for (int i = 0; i < 8; ++i) {
            // Each slice gets its own value and only one has any weight, so the payment tells
            // which slice won: slice 3 must pay 13.
            Wheel().wheelPartDatas[i].Value = 10 + i;
            Wheel().wheelPartDatas[i].Probability = i == slice ? 1 : 0;
        }
        const float before = Money();
        Run("tap Spin\nwait 1.5\ntap Close");
        float widest = 0;
        for (int frame = 0; frame < 110; ++frame) {
            session.Step();
            // remainder brings the angle into -180 to 180, so 350 degrees counts as -10 and not as
            // a wide swing.
            widest = std::max(widest, std::remainder(Wheel().wheelArm->localEuler().z, 360.f));
        }
        EXPECT_GT(widest, 10);
        Run("wait 3");
        EXPECT_EQ(ValueUnderPointer(), 10 + slice);
        EXPECT_EQ(Money() - before, 10 + slice);
        EXPECT_NEAR(std::remainder(Wheel().wheelArm->localEuler().z, 360.f), 0, 5);
    }
}

TEST_F(WheelTest, TheLimitHoldsAcrossRestartsUntilTheNextDay) {
    Open(kTwoADay);
    // Two spins turn 20 into 160 and 9 tickets into 7. The third tap, after the restart, changes
    // neither because the limit of 2 is used up; a clock one day ahead restores it.
    Run(R"(pref float SkipTickets 9
           tap Spin
           wait 6
           expect text Remaining Daily Spin: x1
           tap Spin
           wait 6
           restart
           wait 1
           tap Wheel
           tap Spin
           wait 6
           expect pref Money == 160
           expect pref SkipTickets == 7
           clock 86400
           restart
           wait 1
           tap Wheel
           expect text Remaining Daily Spin: x2
           tap Spin
           wait 6
           expect text Remaining Daily Spin: x1)");
    // A new limit starts the count afresh, on the same day.
    Run(fmt::format("remote wonder_wheel_config_v2 {}\nrestart\nwait 1\ntap Wheel", kThreeADay));
    Run("expect text Remaining Daily Spin: x3");
}

TEST_F(WheelTest, AClaimReportsTheLimitAndTheSpinsUsedToday) {
    const auto lastClaim = [this] {
        session.Wait(15);  // The SDK sends its events in batches.
        return test::PostedEvents(session.publisher().received(), "wonder_wheel_reward_claimed").back();
    };
    using Ints = sdk::Params::Values<int>;
    Open(kTwoADay);
    Run("pref float SkipTickets 9\ntap Spin\nwait 6");
    EXPECT_EQ(lastClaim().parameters.intVals,
              (Ints{{"reward_amount", 70}, {"daily_limit", 2}, {"remaining_limit", 1}}));

    Run(R"(remote wonder_wheel_config_v2 {"IsActive":true,"DailySpinLimit":0,"PartDatas":[{"Value":70,"Probability":1e9}]})");
    Run("restart\nwait 1\ntap Wheel\ntap Spin\nwait 6");
    // With a limit of 0 the event carries no remaining_limit at all.
    EXPECT_EQ(lastClaim().parameters.intVals, (Ints{{"reward_amount", 70}, {"daily_limit", 0}}));
}

TEST_F(WheelTest, ASpinPaysOnceWhenEverThePlayerQuits) {
    Open(R"({"IsActive":true,"PartDatas":[{"Value":70,"Probability":1e9}]})");
    Run("pref float SkipTickets 9");
    // The quits fall at the start of the spin and at later moments, and the balance is read anew
    // each round, so a lost or doubled payment shows as 0 or 140.
    for (const double moment : {0.0, 2.0, 4.2, 4.8}) {
        const float before = Money();
        Run(fmt::format("tap Spin\nwait {}\nrestart\nwait 1\ntap Wheel", moment));
        EXPECT_EQ(Money() - before, 70) << moment;
    }
}

TEST_F(WheelTest, OnlyAFinishedVideoSpins) {
    Open(kTwoADay);
    // No tickets are given here, so the spin depends on the video. A failed one must cost none of
    // the two daily spins.
    Run("ads fail\ntap Spin\nwait 12\nexpect text Spin: x2");
    Run("ads fill\nwait 40\ntap Spin\nwait 12\nexpect pref Money == 90");
}

TEST_F(WheelTest, AMalformedConfigurationIsTheBuiltInOneWhichIsOff) {
    Run("remote wonder_wheel_config_v2 {\"IsActive\":true,\npref int CurrentLevel 20\nboot\nwait 1");
    EXPECT_EQ(WonderWheelManager::Config().DailySpinLimit, 10);
    EXPECT_FALSE(Offers("LetsGo"));
    EXPECT_FALSE(Offers("Wheel"));
}

TEST_F(WheelTest, ScheduledActionsRunRepeatAndAbort) {
    Run("boot");
    int once = 0, aborted = 0, frames = 0, ticks = 0, completed = 0;
    const auto kept = events::Run::After(0.1f, [&] { ++once; });
    const auto dropped = events::Run::After([&] { return once > 0; }, [&] { ++aborted; });
    events::Run::EveryFrameUntil([&] { return frames == 5; }, [&] { ++frames; });
    events::Run::EverySecondUntil([&] { return ticks == 3; }, 0.1f, [&] { ++ticks; }, 0.2f, [&] { ++completed; });
    // Aborting comes before any time passes, so the action must not run although its condition
    // turns true later.
    dropped.Abort();
    session.Wait(1);
    EXPECT_THAT((std::array{once, aborted, frames, ticks, completed}), testing::ElementsAre(1, 0, 5, 3, 1));
    EXPECT_TRUE(kept.Finished());
    EXPECT_FALSE(dropped.Finished() || dropped.IsRunning());
}

}  // namespace
}  // namespace sudsway::events
