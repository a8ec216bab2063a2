/*
 * Asks for videos, interstitials and banners against a mediation double, and checks the result of
 * each request, the calls that reach mediation and the analytics records. A test fills an ad unit,
 * requests a show, and ends it with FailToDisplay or with Display and Close. Results collect in
 * one list and mediation calls in another, so tests empty them between phases to judge the next
 * phase alone. Settings are put in place before Start, except where a test changes one midway.
 */
#include "mediation/ads_rig.h"
#include "platform/services/store_review.h"
#include "sdk/utils.h"
#include "sdk/vellum.h"

namespace sudsway::ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TBRewardedAdResult;

struct AdShowing : testing::Test, AdsRig {};

TEST_F(AdShowing, EveryWayThatARequestEndsGivesOneResult) {
    // Set before Start, so that the request made too early has its result recorded as well.
    wrapper().rewardedAdResultCallback() = [this](TBRewardedAdResult result) { results.push_back(result); };
    ShowVideo();
    Start();
    ShowVideo();
    // The exchange empties the list, so the check at the end sees just the three later requests.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(Failed, Failed)) << "not started, and nothing loaded";

    mediation->Fill("r");
    ShowVideo();
    mediation->FailToDisplay();
    // The same unwatched close gives Skipped with the setting off and Finished with it on.
    for (const char* grantsOnDismiss : {"false", "true"}) {
        Remote("corvex_rewarded_grant_on_dismiss_enabled", grantsOnDismiss);
        mediation->Fill("r");
        ShowVideo();
        mediation->Close(mediation->Display(), /*watched=*/false);
    }
    EXPECT_THAT(results, ElementsAre(Failed, Skipped, Finished));
    EXPECT_EQ(LastRecord("OnRewardedVideoClosedEvent")["grantedOnDismiss"], true);
}

TEST_F(AdShowing, AFailedShowFallsDownTheChainAndThenWaitsForALoad) {
    config.postbid_rewarded = Chain();
    Start({.loadInterstitial = false});
    mediation->Fill("ra");
    mediation->Fill("rb", 20);
    // Drops the calls made while loading, so the list checked below begins with the first show.
    mediation->Take();
    ShowVideo();
    mediation->FailToDisplay();
    mediation->FailToDisplay();
    run.Run(1);
    // Both units of the chain have failed, yet the request stays open without a result. The next
    // fill of "ra" shows by itself, with no second ShowVideo.
    EXPECT_THAT(results, IsEmpty());
    mediation->Fill("ra");
    mediation->Close(mediation->Display());
    EXPECT_THAT(mediation->Take(), ElementsAre("show rb", "show ra", "load ra", "show ra", "load ra"));
    EXPECT_THAT(results, ElementsAre(Finished));
}

TEST_F(AdShowing, APendingShowGivesUpAndNeverPopsUpLater) {
    config.postbid_interstitial = config.postbid_rewarded = Chain();
    Start();
    mediation->Fill("ra");
    mediation->Fill("ia");
    ShowVideo();
    mediation->FailToDisplay();
    ShowInterstitial();
    mediation->FailToDisplay();

    // Failing once more does not prolong the wait.
    run.Run(FullScreenAds::kPendingShowSeconds - 1);
    mediation->Fill("ra");
    mediation->FailToDisplay();
    // Together with the run above this ends 0.1 seconds past the wait, counted from the first
    // failures.
    run.Run(1.1);
    // The one result belongs to the video; the interstitial that gives up adds none to this list.
    EXPECT_THAT(results, ElementsAre(Failed));
    // Fills that come after the wait must not bring back a request that has already been given up.
    mediation->Fill("ra");
    mediation->Fill("ia");
    EXPECT_THAT(mediation->shows, IsEmpty());
}

TEST_F(AdShowing, AnInterstitialThatPaysMoreReplacesTheVideo) {
    Remote("corvex_rewarded_replacement_enabled", "true");
    Start();
    mediation->Fill("r", 10);
    mediation->Fill("i", 12);
    ShowVideo();
    const AdInfo ad = mediation->Display();
    // Asked while the interstitial is on screen, so this request fails first. The original one
    // then ends as Finished although the close says unwatched, since an interstitial stands in for
    // the video.
    ShowVideo();
    mediation->Close(ad, /*watched=*/false);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(Failed, Finished)) << "the second request is refused";
    EXPECT_EQ(LastRecord("OnInterstitialShownEvent")["replacementReason"], "ecpm");
    EXPECT_EQ(LastRecord("OnInterstitialDismissedEvent")["isRewardedReplacement"], true);

    // The video filled at 10 was not used above and is still loaded. When the dearer interstitial
    // fails to display, the same request falls back to it.
    mediation->Fill("i", 12);
    mediation->Take();
    ShowVideo();
    mediation->FailToDisplay();
    mediation->Close(mediation->Display());
    // At equal prices the video keeps its place, hence the last "show r" below.
    mediation->Fill("i", 10);
    mediation->Fill("r", 10);
    ShowVideo();
    EXPECT_THAT(mediation->Take(), ElementsAre("show i", "load i", "show r", "load r", "show r"));
    EXPECT_THAT(results, ElementsAre(Finished));
}

TEST_F(AdShowing, WithoutAVideoAnInterstitialStandsInOnceItPassesTheGuard) {
    Remote("corvex_rewarded_replacement_no_fill_enabled", "true");
    Remote("corvex_rewarded_replacement_no_fill_ecpm_multiplier", "1.5");
    // The guard works from 10, the middle of 9, 10 and 11, so 99, -1 and 20000 must not shift it.
    // Times 1.5 that makes 15: an offer of exactly 15 is blocked and 15.01 passes.
    sdk::Utils::SaveToFile("recent_shown_ecpms", R"({"rewardedEcpms": [99, 9, 10, -1, 11, 20000]})");
    Start();
    mediation->Fill("i", 15);
    EXPECT_FALSE(wrapper().isRewardedVideoAvailable());
    EXPECT_FALSE(wrapper().isRewardedVideoAvailable());
    // Two blocked checks in a row leave a single event.
    EXPECT_EQ(Events("rw_replacement_no_fill_guard_blocked").size(), 1u);
    mediation->Fill("i", 15.01);
    EXPECT_TRUE(wrapper().isRewardedVideoAvailable());

    // The price drops far below the guard after availability was answered with true, and the
    // request a minute later still gets its interstitial.
    mediation->Fill("i", 1);
    run.Run(60);
    ShowVideo();
    mediation->Close(mediation->Display());
    EXPECT_EQ(LastRecord("OnInterstitialShownEvent")["replacementReason"], "no_fill");
    mediation->Fill("i", 1);
    ShowVideo();
    mediation->FailToDisplay();
    EXPECT_THAT(results, ElementsAre(Finished, Failed));
}

TEST_F(AdShowing, RepeatedReadinessChecksAreCountedInsteadOfReported) {
    Start();
    for (int check = 0; check < 10; ++check) wrapper().isInterstitialReady();
    run.Run(5.1);
    // The first of the ten checks was reported and the other nine were counted. This one comes
    // after 5.1 seconds, is reported again and carries the nine.
    wrapper().isInterstitialReady();
    EXPECT_EQ(Events("AdEvent_OnInterstitialUserShowCall").size(), 2u);
    EXPECT_EQ(LastRecord("OnInterstitialUserShowCall")["suppressedCalls"], 9);
}

TEST_F(AdShowing, ThePublishersRulesFollowLevelsAndTime) {
    using enum AdShowResult;
    Remote("corvex_banner_enabled", "true");
    Remote("corvex_ads_first_banner_delay", "30");
    Start();
    // Starts the level before asking, because the answer depends on the level last started.
    const auto at = [](int level) {
        sdk::Vellum::LevelStarted(level, "id");
        return wrapper().ShouldShowInterstitial();
    };
    EXPECT_EQ(wrapper().ShouldShowBanner(), BannerDelayLock);
    EXPECT_EQ(at(15), LevelNotReached);
    EXPECT_EQ(at(16), Allowed);
    mediation->Fill("i");
    ShowInterstitial();
    mediation->Close(mediation->Display());
    // The last interstitial came at level 16. Level 18 is far enough from it, so what refuses here
    // is the time; after a minute 17 is still one level too near, and 18 is allowed.
    EXPECT_EQ(at(18), TimerCooldown);
    run.Run(60);
    EXPECT_EQ(at(17), LevelFrequency);
    EXPECT_EQ(at(18), Allowed);
    // The minute that ran above also covers the banner's delay of 30 seconds.
    EXPECT_EQ(wrapper().ShouldShowBanner(), Allowed);
}

TEST_F(AdShowing, TheRatingPromptComesOnceWhenItIsSwitchedOn) {
    struct Review final : LocalSdk<IStoreReview> {
        Review() : LocalSdk("review") {}
        // Answers within the call, so no step of the app is needed for the result.
        void RequestReview(std::function<void(bool)> onResult) override { onResult(true); }
    };
    run.app.Provide<IStoreReview>(std::make_shared<Review>());
    Remote("corvex_rate_us_first_delay", "0");
    Start();
    // The first pass, switched off, must not prompt. The second plays the same levels and prompts
    // at 11, and completing 12 and 13 adds no further prompt.
    for (const bool enabled : {false, true}) {
        settings->rateUsEnabled = enabled;
        wrapper().InitRateUs();
        for (int level = 9; level <= 13; ++level) {
            sdk::Vellum::LevelStarted(level, "id");
            sdk::Vellum::LevelCompleted(level, "id");
        }
    }
    const std::vector<Json> prompts = Events("RateUsEvent_ShowCalled");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]["level"], 11);
}

}  // namespace
}  // namespace sudsway::ads
