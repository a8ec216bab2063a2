/*
 * Plays the daily login calendar through the running game by script: the clock is moved by days,
 * the level restarts, and the panel, the prefs and the balances are compared. A streak depends on
 * the saved login date and on one saved flag for each reward day, so some tests plant those before
 * a restart. The last test replaces the HTTP client to see the calendar open without an answer
 * from the time server.
 */
#include "core/tamber_time.h"
#include "events/daily_login/daily_login_reward_manager.h"
#include "meta/game_fixture.h"
#include "platform/text/strings.h"

namespace sudsway::events {
namespace {

using core::PlayerData;

/// The local publisher, but for the time, which it is asked and never tells.
class SilentClock final : public IHttpClient {
public:
    // Keeps only a reference, so the wrapped client has to outlive this one.
    explicit SilentClock(IHttpClient& publisher) : publisher_(publisher) {}

    Task<HttpResponse> Send(HttpRequest request) override {
        // The source is never completed, so whoever awaits this task stays waiting. That is a
        // silent server, as opposed to one that fails.
        if (Contains(request.url, "/v2/time")) return never_.task();
        return publisher_.Send(std::move(request));
    }

private:
    IHttpClient& publisher_;
    TaskSource<HttpResponse> never_;
};

/// The game at a level with the calendar and no other popup, on the 10th of March at noon.
class DailyLogin : public meta::GameTest {
protected:
    DailyLogin() { Run("remote daily_login_cooldown 1\npref int CurrentLevel 1"); }

    void ComeBackAfter(int days) { Run(fmt::format("clock {}\nrestart\nwait 1", days * 24 * 3600)); }
    static int Day() { return DailyLoginRewardManager::Instance->CurrentDay(); }
    static bool IsOpen() { return playtest::ShowsText("Daily Rewards"); }
};

TEST_F(DailyLogin, AStreakPaysEachOfSevenDaysOnceAndBeginsAgain) {
    struct Totals {
        float money, tickets;
        int washer, hose;
    };
    // Running totals after each claim, not the single rewards: day 5 adds 400 and day 7 adds 1000.
    // The eighth row is day 1 again and adds another 100.
    const Totals afterDay[] = {{100, 0, 0, 0}, {100, 0, 1, 0}, {100, 2, 1, 0},  {100, 2, 1, 1},
                               {500, 2, 1, 1}, {500, 6, 1, 1}, {1500, 6, 1, 1}, {1600, 6, 1, 1}};
    Run("pref float Money 0\nboot\nwait 1");
    int claims = 0;
    for (const Totals& expected : afterDay) {
        SCOPED_TRACE(claims);
        EXPECT_EQ(Day(), claims++ % 7 + 1);
        // Restarts right after the tap, so the reward must be saved without waiting for the panel
        // to finish.
        Run("tap Claim\nrestart\nwait 1");
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Money(), expected.money);
        EXPECT_EQ(PlayerData::SkipTickets().Value(), expected.tickets);
        EXPECT_EQ(PlayerData::PressureWasherUpgradeLevel(), expected.washer);
        EXPECT_EQ(PlayerData::HoseSkinLevel(), expected.hose);
        ComeBackAfter(1);
    }
}

TEST_F(DailyLogin, UnclaimedDaysWaitAndThePanelLeavesAfterTheClaim) {
    Run("pref float Money 999.9\nboot\nwait 1\ntap Close\nrestart\nwait 1");
    EXPECT_TRUE(IsOpen());
    ComeBackAfter(1);
    // One tap claims day 1, left open, and day 2 together: 100 coins and a washer upgrade. 1099.9
    // is shown cut down to whole coins, not rounded up.
    Run("tap Claim\nexpect text 1,099");
    EXPECT_EQ(PlayerData::PressureWasherUpgradeLevel(), 1);
    EXPECT_FALSE(Offers("Claim"));
    Run("wait 3.2");
    EXPECT_FALSE(IsOpen());
    ComeBackAfter(1);
    // Starting the level with the panel open claims day 3 without a tap on Claim.
    Run("start\nexpect pref Day_3_reward == 1");
}

TEST_F(DailyLogin, AMissedDayOrAStrangeDateEndsTheStreak) {
    Run("boot");
    // Today is the 10th: the 8th leaves a day out, the 11th lies in the future, and the last is no
    // date. In all three cases the streak restarts at day 1 and the old claim flags are cleared.
    for (const std::string_view lastLogin : {"2026-03-08", "2026-03-11", "yesterday"}) {
        SCOPED_TRACE(lastLogin);
        Run(fmt::format("pref string LastLoginDate {}", lastLogin));
        Run("pref int CurrentRewardDay 4\npref int Day_1_reward 1\npref int Day_4_reward 1\nrestart\nwait 1");
        EXPECT_EQ(Day(), 1);
        EXPECT_TRUE(Offers("Claim"));
        Run("expect pref LastLoginDate == 2026-03-10\nexpect pref Day_1_reward == 0\nexpect pref Day_4_reward == 0");
    }
}

TEST_F(DailyLogin, ABalanceBeyondTheWholeNumbersShowsTheLargestOfThem) {
    // The balance is far above the largest 64-bit integer, and converting such a float directly is
    // undefined in C++, so the shown number has to be limited first.
    Run("pref float Money 3.4e38\nboot\nwait 1\nexpect text 9,223,372,036,854,775,807");
    EXPECT_TRUE(IsOpen());
}

TEST_F(DailyLogin, ItWaitsForItsSwitchItsLevelAndTheWheelsIntroduction) {
    Run("remote DailyLoginActive false\nboot\nwait 1");
    EXPECT_FALSE(IsOpen());
    // With one level completed, a cooldown of 2 keeps the calendar closed.
    Run("remote DailyLoginActive true\nremote daily_login_cooldown 2\nrestart\nwait 1");
    EXPECT_FALSE(IsOpen());
    // The wheel's introduction takes this start for itself. It is saved as shown, so the calendar
    // opens at the next one.
    Run("remote daily_login_cooldown 1\nremote wonder_wheel_start_level 1\nrestart\nwait 1");
    EXPECT_FALSE(IsOpen());
    Run("expect pref WonderWheelShownIntroduction == 1\nrestart\nwait 1");
    EXPECT_TRUE(IsOpen());
}

TEST_F(DailyLogin, OpensOnTheDevicesClockWhenTheServerNeverTellsTheTime) {
    // Has to be in place before the boot, which asks for the time.
    session.app().Provide<IHttpClient>(std::make_shared<SilentClock>(session.publisher()));
    Run("boot");
    EXPECT_FALSE(core::TamberTime::Instance->IsResultComplete);
    EXPECT_FALSE(IsOpen());
    // Within ten seconds the wait for the server is given up and the device's own date is used for
    // the login.
    Run("wait 10");
    EXPECT_TRUE(IsOpen());
    Run("expect pref LastLoginDate == 2026-03-10");
}

}  // namespace
}  // namespace sudsway::events
