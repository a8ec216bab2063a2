// The default game: what the local publisher serves, and the analytics that reach it.

#include <gmock/gmock.h>

#include "app/posted.h"
#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "platform/services/local/local_analytics.h"
#include "platform/storage/prefs_store.h"
#include "playtest/finger.h"
#include "playtest/session.h"

namespace sudsway::app {
namespace {

using core::AnalyticsExtension;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

// Counts recorded calls that begin with the given text. The cast throws std::bad_cast if the
// current service does not keep a call record.
template <typename Interface>
int CallsTo(std::string_view start) {
    return dynamic_cast<CallRecord&>(Service<Interface>()).CountCalls(start);
}

class LocalPublisherTest : public testing::Test {
protected:
    // Creates the app ahead of each test body, so that stored values can be written before the
    // game boots.
    LocalPublisherTest() { session.app(); }

    std::vector<sdk::EventData> Events(std::string_view type) {
        // One frame lets events that were just logged reach the publisher before its list is read.
        session.Step();
        return test::PostedEvents(session.publisher().received(), type);
    }

    test::LogCapture log;
    playtest::Session session;
};

TEST_F(LocalPublisherTest, TheSplashStaysItsMinimumTimeAndTheLoadingBarFollows) {
    session.Launch();
    // The logo must still be up at 2.4 seconds and have given way to the loading text by 2.7.
    session.Wait(2.4);
    EXPECT_NE(session.app().scene().root().Find("StudioLogo"), nullptr);
    EXPECT_THAT(playtest::VisibleButtons(), testing::IsEmpty());
    session.Wait(0.3);
    EXPECT_TRUE(playtest::ShowsText("Filling the tank"));
}

TEST_F(LocalPublisherTest, ClearedValuesAreGoneAtTheNextStart) {
    session.publisher().Set("interstitial_freq", "77");
    session.Boot();
    EXPECT_EQ(core::RemoteVariables::interstitial_freq(), 77);
    session.publisher().Clear();
    // The value must not survive in the reply saved by the first run: after the restart the
    // built-in 60 is back.
    session.Restart();
    EXPECT_EQ(core::RemoteVariables::interstitial_freq(), 60);
}

TEST_F(LocalPublisherTest, ALevelIsReportedWithItsDurationAndMilestones) {
    // The stored number counts finished levels, so with 10 stored the level being played is
    // reported as 11, and the attribution event is padded to le0011.
    PrefsStore::SetInt("CurrentLevel", 10);
    session.Boot();
    AnalyticsExtension::LogLevelStarted(AnalyticsExtension::kThisLevel, 3);
    session.Wait(2);
    AnalyticsExtension::LogLevelCompleted(AnalyticsExtension::kThisLevel, 3, 5);

    const auto completed = Events("level_completed");
    ASSERT_THAT(completed, SizeIs(1));
    EXPECT_EQ(completed[0].level, 11);
    EXPECT_EQ(completed[0].level_id, Events("level_started").at(0).level_id);
    // The time is in milliseconds: two seconds of waiting give 2000, with 20 allowed for frame
    // steps.
    EXPECT_NEAR(completed[0].level_time, 2000, 20);
    EXPECT_THAT(completed[0].parameters.intVals, ElementsAre(Pair("floor_id", 3), Pair("max_washer_level_reached", 5)));
    EXPECT_EQ(CallsTo<IAttribution>("TrackEvent le0011 value=3$"), 1);
    // Level 11 is not a milestone for this service, whereas level 40, passed explicitly below, is
    // one for both services.
    EXPECT_EQ(CallsTo<IAppEvents>("LogEvent Completed Level"), 0);

    AnalyticsExtension::LogLevelCompleted(40, 3, 5);
    EXPECT_EQ(CallsTo<IAppEvents>("LogEvent Completed Level 40"), 1);
    EXPECT_EQ(CallsTo<IMobileAnalytics>("LogEvent Level40"), 1);
}

TEST_F(LocalPublisherTest, AVideoAndATransactionAreReported) {
    // Watching one more video makes 15, which names the attribution event and is also a milestone.
    PrefsStore::SetInt("RewardedCount", 14);
    session.Boot();
    AnalyticsExtension::LogRVWatched("chest", AnalyticsExtension::kThisLevel);
    AnalyticsExtension::LogTransaction("money", -12.9f, 100.7f, "gate", AnalyticsExtension::kThisLevel);

    EXPECT_THAT(Events("rw_chest"), SizeIs(1));
    EXPECT_THAT(Events("rewarded_watched").at(0).parameters.stringVals, ElementsAre(Pair("source", "chest")));
    EXPECT_EQ(CallsTo<IAttribution>("TrackEvent re0015"), 1);
    EXPECT_EQ(CallsTo<IAppEvents>("LogEvent Watched 15 Rewarded Video"), 1);

    const auto payment = test::PostedTo<sdk::TransactionData>(session.publisher().received(), "/v3/transaction").back();
    // Fractions are cut off toward zero, so -12.9 becomes -12 and not -13, and 100.7 becomes 100.
    // With no stored level, the current one is 1.
    EXPECT_EQ(std::tuple(payment.level, payment.amount, payment.final_amount), std::tuple(1, -12, 100));
}

TEST_F(LocalPublisherTest, EachMinuteOfPlayIsReportedOnceAcrossRestarts) {
    // 280 seconds with minute 4 already sent leaves 20 seconds until minute 5 is complete at 300.
    PrefsStore::SetInt("TotalPlaytime", 280);
    PrefsStore::SetInt("LastSentPlaytimeEvent", 4);
    session.Boot();
    session.Wait(20);
    EXPECT_EQ(CallsTo<IAppEvents>("LogEvent Time Spent in App 5 Min"), 1);
    EXPECT_EQ(CallsTo<IAppEvents>("LogEvent spent_5_mins"), 1);

    session.Restart();
    session.Wait(60);
    std::vector<int> minutes;
    for (const auto& event : Events("playtime")) minutes.push_back(event.parameters.intVals.at(0).second);
    // Another 60 seconds after the restart reach 360, which is minute 6. Minute 5 must not be
    // repeated, so both the total and the last minute sent have to survive the restart.
    EXPECT_THAT(minutes, ElementsAre(5, 6));
}

TEST_F(LocalPublisherTest, TheChosenLevelAsksForAReview) {
    session.publisher().Set("corvex_rate_us_show_on_level_completed", "2");
    session.Boot();
    // Only finishing the configured level 2 may prompt, so level 1 has to pass without an event.
    AnalyticsExtension::LogLevelCompleted(1, 0, 0);
    EXPECT_THAT(Events("RateUs_ShowCalled"), testing::IsEmpty());
    AnalyticsExtension::LogLevelCompleted(2, 0, 0);
    playtest::Tap(session, "Close");
    EXPECT_THAT(Events("RateUs_Shown"), SizeIs(1));
}

}  // namespace
}  // namespace sudsway::app
