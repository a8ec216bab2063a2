/*
 * Raises ad revenue from threads other than the one that steps the app, and checks what reaches
 * attribution, the lifetime total and the purchase events. Pay raises a single payment on a thread
 * that it joins, then steps the app once, so those tests see payments in a fixed order. The other
 * tests keep threads raising while the main thread shows ads or quits.
 */
#include <atomic>
#include <thread>

#include "ads/mediation/ltv_manager.h"
#include "mediation/ads_rig.h"
#include "sdk/utils.h"

namespace sudsway::ads {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;

struct AdRevenueTest : testing::Test, AdsRig {
    void Pay(AdFormat format, const AdInfo& ad) {
        // The thread is joined within this statement, so capturing the arguments by reference
        // holds and two calls of Pay cannot overlap.
        std::jthread([&] { mediation->OnRevenuePaid.Raise(format, ad); }).join();
        run.Step();
    }
};
using RevenueThread = AdRevenueTest;

TEST_F(RevenueThread, AnImpressionCarriesThePlacementOfItsShow) {
    Start();
    mediation->Fill("r", 500);
    ShowVideo();
    Pay(AdFormat::Rewarded, mediation->Display());
    Pay(AdFormat::Banner, {.adUnitId = "banner", .revenue = 0.25});

    const std::deque<AdRevenue> paid = attribution->adRevenues();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_THAT(
        paid[0].parameters,
        ElementsAre(Pair("ad_format", "Rewarded Video"), Pair("ad_uuid", testing::SizeIs(26)),
                    Pair("ad_placement_category", "Income"), Pair("ad_placement_source", "NormalLevel"),
                    Pair("ad_placement_item", "rw_x"), Pair("network_placement", _), Pair("creative_id", "film")));
    EXPECT_THAT(paid[1].parameters, ElementsAre(Pair("ad_format", "Banner"), _, _));
    // A new LtvManager, not the shared one, has to read the total back from storage. The video
    // filled at 500 per thousand shows brings 0.5, and the banner adds 0.25.
    EXPECT_FLOAT_EQ(LtvManager().LifeTimeRevenue(), 0.75f) << "as the next run will read it";
}

TEST_F(RevenueThread, NoneIsLostWhileTheMainThreadShowsAds) {
    constexpr int kThreads = 3, kPayments = 200;
    Start();
    // Declared before the threads, so that it outlives them: the vector is destroyed first and
    // joins them.
    std::atomic<int> finished = 0;
    std::vector<std::jthread> networks;
    networks.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        networks.emplace_back([&] {
            for (int payment = 0; payment < kPayments; ++payment) {
                mediation->OnRevenuePaid.Raise(AdFormat::Rewarded, {.adUnitId = "r", .revenue = 0.25});
                std::this_thread::yield();
            }
            ++finished;
        });
    }
    // The body runs at least once, even if the threads are done before the first check.
    do {
        mediation->Fill("r");
        ShowVideo();
        mediation->Close(mediation->Display());
        run.Step();
    } while (finished < kThreads);
    // A last payment can arrive after the loop's final step, so one more step picks it up.
    run.Step();
    // 0.25 * 3 * 200 is 150. Quarters add up exactly in a float, so a single lost payment would
    // show.
    EXPECT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 0.25f * kThreads * kPayments);
}

TEST_F(RevenueThread, TheAppMayQuitWhileRevenueArrives) {
    Start();
    // The jthread is asked to stop and joined when the test returns, so payments go on arriving
    // during Quit and after it.
    const std::jthread network([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            mediation->OnRevenuePaid.Raise(AdFormat::Interstitial, {.adUnitId = "i"});
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // Waits for a first payment, which proves that the thread is running before the app quits.
    ASSERT_TRUE(run.RunInRealTimeUntil([&] { return !attribution->adRevenues().empty(); }));
    run.app.Quit();
    EXPECT_FALSE(TBAdvertisementManager::instance);
}

TEST_F(AdRevenueTest, ANewPlayersRevenueIsForwardedAtTheThresholdAndThenInSmallerAmounts) {
    const auto appEvents = std::make_shared<LocalAppEvents>();
    core.adapters.appEvents = appEvents;
    sdk::Utils::SaveToFile(sdk::files::kFirstOpenTime, std::to_string(sdk::Utils::Timestamp()));
    Start();
    // 999 alone forwards nothing; the 2 brings the sum to 1001, which goes out as one purchase.
    // After the clock moves on, 99 and 1 go out as 100, and the last 50 stays unsent.
    for (const double revenue : {999, 2}) Pay(AdFormat::Banner, {.revenue = revenue});
    run.clock->unixSeconds += 1000;
    for (const double revenue : {99, 1, 50}) Pay(AdFormat::Banner, {.revenue = revenue});
    EXPECT_EQ(appEvents->CountCalls("LogPurchase"), 2);
    EXPECT_EQ(appEvents->CountCalls("LogPurchase 1001 USD"), 1);
    EXPECT_EQ(appEvents->CountCalls("LogPurchase 100 USD"), 1);
}

}  // namespace
}  // namespace sudsway::ads
