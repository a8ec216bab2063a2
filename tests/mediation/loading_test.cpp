/*
 * Checks which ad units are requested, in what order, at what floor and after what delay, and what
 * is reported about them. A test sets the configuration, calls Start, and then answers each
 * request with a fill or a refusal, moving time on in frames so that retries come due. It compares
 * the full list of calls, so an extra request fails it just as a lacking one does. Plain units,
 * bid floor units, chains with floor multipliers and the banner each have their own rules. The
 * chain's retry rules are also tested directly, with no mediation taking part.
 */
#include "mediation/ads_rig.h"
#include "sdk/utils.h"

namespace sudsway::ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TBRewardedAdResult;

struct AdLoading : testing::Test, AdsRig {
    /// The whole seconds until the mediation is asked for something.
    int SecondsToNextCall() {
        int frames = 0;
        for (; frames < 3600 && (next = mediation->Take()).empty(); ++frames) run.Step();
        return RoundToInt(frames / 60.0);
    }

    std::vector<std::string> next;
};

TEST_F(AdLoading, PlainUnitsLoadInTurnAndOnlyTheFirstRequestIsBidOn) {
    const auto bidder = std::make_shared<LocalHeaderBidding>();
    run.app.Provide<IHeaderBidding>(bidder);
    // The remote value replaces the built-in interstitial unit, hence i2 in the calls below.
    Remote("tb_custom_interstitial_ad_unit_id_android", "i2");
    Remote("tb_custom_rewarded_ad_unit_id_android", "");
    Start();
    EXPECT_THAT(mediation->Take(), ElementsAre("load i2", "load r"));

    mediation->Fill("r", 20);
    ShowVideo();
    const AdInfo ad = mediation->Display();
    run.Run(3);
    mediation->Close(ad);
    EXPECT_THAT(mediation->Take(), ElementsAre("show r", "load r"));
    EXPECT_THAT(results, ElementsAre(Finished));
    // Unit r is loaded twice, yet each format asks for a bid just once, on its first load.
    EXPECT_THAT(bidder->calls(), ElementsAre("RequestBid video 320x480 i-slot", "RequestBid video 320x480 r-slot"));
    EXPECT_THAT(Steps(),
                ElementsAre("OnInterstitialRequested i2 0", "OnRewardedRequested r 0", "OnRewardedVideoLoadedEvent r 0",
                            "OnRewardedVideoShownEvent r 0", "OnRewardedVideoReceivedRewardEvent r 0",
                            "OnRewardedRequested r 0", "OnRewardedVideoClosedEvent r 0"));
    const Json closed = LastRecord("OnRewardedVideoClosedEvent");
    // In milliseconds: the three seconds run between display and close.
    EXPECT_NEAR(closed.value("displayDuration", 0.0), 3000, 2);
    EXPECT_EQ(closed["recentRewardedEcpms"], Json::array({20.0}));
}

TEST_F(AdLoading, NothingStartsWhenThePublisherHasSwitchedAdsOff) {
    // Set before Start, since it has to stop the very first loads. A show request must still get
    // its answer, here a failure.
    core.openResponse.internal_config.ads_disabled = true;
    Start({.loadBanner = true});
    ShowVideo();
    EXPECT_THAT(mediation->Take(), IsEmpty());
    EXPECT_THAT(results, ElementsAre(Failed));
}

TEST_F(AdLoading, RetriesWalkTheDelaysAndAFillStartsThemAgain) {
    Start({.loadRewarded = false});
    mediation->Take();
    // After the last delay of 16 the list begins again at 2.
    for (const int delay : {2, 4, 8, 16, 2, 4}) {
        mediation->NoFill("i");
        EXPECT_EQ(SecondsToNextCall(), delay);
        EXPECT_THAT(next, ElementsAre("load i"));
    }
    // The loop ended on a delay of 4, so the next would have been 8. The fill puts it back to 2.
    mediation->Fill("i");
    EXPECT_TRUE(wrapper().isInterstitialReady());
    mediation->NoFill("i");
    EXPECT_FALSE(wrapper().isInterstitialReady());
    EXPECT_EQ(SecondsToNextCall(), 2);
}

TEST_F(AdLoading, OddRetryDelaysStillWaitAFrame) {
    config.parameters = {{"retry_periods", "3,soon,-5,10"}};
    Start({.loadRewarded = false});
    mediation->Take();
    // "soon" is not a number and -5 is negative, and both count as no delay. The empty list right
    // after the failure shows that even then the load is not made inside the callback, where an
    // instant refusal could repeat without end.
    for (const int delay : {3, 0, 0}) {
        mediation->NoFill("i");
        EXPECT_THAT(mediation->Take(), IsEmpty());
        EXPECT_EQ(SecondsToNextCall(), delay);
    }
    // The position is now beyond the end of the new list.
    config.parameters = {{"retry_periods", ""}};
    wrapper().Init();
    mediation->NoFill("i");
    EXPECT_THAT(mediation->Take(), IsEmpty());
    SecondsToNextCall();
    EXPECT_THAT(next, ElementsAre("load i"));
}

TEST_F(AdLoading, BidFloorUnitsLoadDownwardsAndTheBestIsShown) {
    UseBidFloors();
    Start({.loadRewarded = false});
    // The high unit fails, so the next load, after the delay, is for the middle one. Its fill in
    // turn leads to the low one.
    mediation->NoFill("ih");
    run.Run(2.1);
    mediation->Fill("im");
    mediation->Fill("in");
    // Both im and in are filled, at the same eCPM, and im is shown because it ranks higher.
    EXPECT_TRUE(wrapper().isInterstitialReady());
    ShowInterstitial();
    // Closing starts cycle 2 with the high unit before the dismissal is reported, so im was shown
    // in cycle 1 but is dismissed in cycle 2.
    mediation->Close(mediation->Display());
    mediation->Fill("ih");
    ShowInterstitial();
    // The failed display moves on to im again, which was already requested when ih filled. That is
    // why im is asked for twice in cycle 2.
    mediation->FailToDisplay();
    EXPECT_THAT(mediation->Take(),
                ElementsAre("load ih", "load im", "load in", "show im", "load ih", "load im", "show ih", "load im"));
    // A cycle begins with the high unit, and a callback's next request is reported ahead of the callback itself.
    EXPECT_THAT(Steps(), ElementsAre("OnInterstitialRequested ih 1", "OnInterstitialFailedEvent ih 1",
                                     "OnInterstitialRequested im 1", "OnInterstitialRequested in 1",
                                     "OnInterstitialLoadedEvent im 1", "OnInterstitialLoadedEvent in 1",
                                     "OnInterstitialUserShowCall im 1", "OnInterstitialShownEvent im 1",
                                     "OnInterstitialRequested ih 2", "OnInterstitialDismissedEvent im 2",
                                     "OnInterstitialRequested im 2", "OnInterstitialLoadedEvent ih 2",
                                     "OnInterstitialRequested im 2", "OnInterstitialFailedToShowEvent ih 2"));
    EXPECT_EQ(mediation->CountCalls("SetExtraParameter disable_b2b_ad_unit_ids=ih,im,in"), 1);
}

TEST_F(AdLoading, AChainRaisesItsFloorsRetriesAndDisablesAHopelessUnit) {
    config.postbid_rewarded = Chain();
    config.postbid_rewarded->disable_unit_after_consecutive_fail_cycles = true;
    // Far above what this test reaches, so rb stays in use while rc is dropped after a single
    // failed cycle.
    config.postbid_rewarded->adunit_b->max_consecutive_fail_cycles = 5;
    config.postbid_rewarded->adunit_c->max_consecutive_fail_cycles = 1;
    Start({.loadInterstitial = false});
    mediation->Fill("ra", 4);
    mediation->Fill("rb", 6);
    mediation->NoFill("rc");
    run.Run(2.1);
    // The second refusal uses up the one retry and ends the cycle for rc as failed. That meets its
    // limit of 1, and the 30 seconds after it bring no further load.
    mediation->NoFill("rc");
    run.Run(30);
    EXPECT_THAT(mediation->Take(), ElementsAre("load ra", "floor rb 5.00", "load rb", "floor rc 12.00", "load rc",
                                               "floor rc 12.00", "load rc"));
    EXPECT_THAT(Steps(), ElementsAre("OnRewardedRequested ra 1", "OnRewardedRequested rb 1",
                                     "OnRewardedVideoLoadedEvent ra 1", "OnRewardedRequested rc 1",
                                     "OnRewardedVideoLoadedEvent rb 1", "OnRewardedVideoFailedEvent rc 1",
                                     "OnRewardedRequested rc 1", "OnRewardedVideoFailedEvent rc 1"));
    const Json failure = LastRecord("OnRewardedVideoFailedEvent");
    EXPECT_EQ(failure["adUnitName"], "postbid_rewarded_adunit_c");
    EXPECT_EQ(failure["floorEcpm"], 12.0);
    EXPECT_EQ(failure["consecutiveFailCycles"], 1);

    // The next cycle starts at the unit that was shown, and stops short of the disabled one.
    ShowVideo();
    mediation->Close(mediation->Display());
    // The floor for rb is 5.00 again, because ra still holds its fill of 4. This fill would
    // normally lead on to rc.
    mediation->Fill("rb", 7);
    EXPECT_THAT(mediation->Take(), ElementsAre("show rb", "floor rb 5.00", "load rb"));
}

TEST_F(AdLoading, ADynamicFloorStepsAndIsKept) {
    constexpr std::string_view kFile = "postbid_dynamic_multiplier_interstitial_b";
    auto& chain = *(config.postbid_interstitial = Chain());
    chain.persist_dynamic_multiplier = true;
    chain.adunit_c.reset();
    chain.adunit_b = {true, 1.5, 1, 0, 1, /*min*/ 1, /*max*/ 2, /*up*/ 0.1, /*down*/ 0.25};
    // Outside the range of 1 to 2, so the saved value is ignored and the configured 1.5 is used,
    // not the nearest limit.
    sdk::Utils::SaveToFile(kFile, "3.5");
    Start({.loadRewarded = false});
    mediation->Fill("ia", 10);
    // The refusal lowers the multiplier by 0.25, so the retry asks for 10 x 1.25 = 12.50 instead
    // of 15.00.
    mediation->NoFill("ib");
    run.Run(2.1);
    mediation->Fill("ib", 13);
    EXPECT_THAT(mediation->Take(), ElementsAre("load ia", "floor ib 15.00", "load ib", "floor ib 12.50", "load ib"));
    // The event carries the multiplier the ad was loaded with. The step up to 1.35 after the fill
    // is for the next load and is what gets saved.
    EXPECT_EQ(LastRecord("OnInterstitialLoadedEvent")["floorMultiplier"], 1.25);
    EXPECT_EQ(sdk::Utils::ReadFromFile(kFile), "1.35");

    ShowInterstitial();
    mediation->Display();
    EXPECT_EQ(LastRecord("OnInterstitialShownEvent")["floorMultiplier"], 1.25);
    // Starting again reads the saved 1.35, so a fill of 10 now gives a floor of 13.50.
    wrapper().Init();
    mediation->Fill("ia", 10);
    EXPECT_THAT(mediation->Take(), ElementsAre("show ib", "floor ib 13.50", "load ib"));
}

TEST_F(AdLoading, TheRetryRulesOfADynamicUnit) {
    struct Case {
        bool nextCycle, midRetries;
        /// After each failure: whether it is retried, and at which multiplier.
        std::string expected;
    };
    // The multiplier starts at 2, steps down by 0.5 and stops at 1. With neither rule, each
    // failure lowers it and retries at once, with one more try at the bottom. Mid retries repeat
    // the same multiplier once before lowering it. The next-cycle rule still lowers it but gives
    // no retry after a step, so the new value waits for the next cycle.
    for (const Case& rules : {Case{false, false, "y1.5 y1 y1 n1 "}, Case{false, true, "y2 y1.5 y1.5 y1 "},
                              Case{true, false, "n1.5 n1 y1 n1 "}, Case{true, true, "y2 n1.5 y1.5 n1 "}}) {
        auto section = Chain();
        section.fail_apply_next_cycle = rules.nextCycle;
        section.mid_mult_retries = rules.midRetries;
        section.adunit_b = {true, 2, 0, 0, 1, /*min*/ 1, /*max*/ 2, /*up*/ 0.1, /*down*/ 0.5};
        PostBidAdUnitManager chain(PostBidConfig::From(
            *PostbidResolvedChain::TryFromAdChain(section, settings->rewarded, "postbid_rewarded")));
        PostBidAdUnitState& unit = *chain.GetUnit("rb");
        std::string seen;
        for (int failure = 0; failure < 4; ++failure) {
            // Asking is what counts the failure and moves the multiplier, so it is called exactly
            // once for each failure, and the multiplier is read afterwards.
            seen += chain.HasRetryAttemptsLeft(unit) ? "y" : "n";
            seen += fmt::format("{} ", unit.FloorMultiplier);
        }
        EXPECT_EQ(seen, rules.expected);
    }
}

TEST_F(AdLoading, ARetriedBannerRespectsTheLastShowOrHide) {
    Start({false, false});
    wrapper().loadBanner(true);
    mediation->NoFill("banner");
    // Hidden while the retry is pending. The banner is still created again, but its fill must not
    // show it.
    wrapper().hideBanner();
    run.Run(2.1);
    mediation->Fill("banner");
    EXPECT_THAT(mediation->Take(), ElementsAre("create banner", "hide banner", "create banner"));

    wrapper().showBanner();
    // Now the last wish was to show, so the banner that fills after the retry is shown without
    // another call.
    mediation->NoFill("banner");
    run.Run(2.1);
    mediation->Fill("banner");
    EXPECT_THAT(mediation->Take(), ElementsAre("show banner", "create banner", "show banner"));

    mediation->NoFill("banner");
    // Destroying the banner also cancels the pending retry, so nothing is created in the next 30
    // seconds.
    wrapper().destroyBanner();
    run.Run(30);
    EXPECT_THAT(mediation->Take(), ElementsAre("destroy banner"));
}

TEST_F(AdLoading, TheMediationLearnsWhoThePlayerIs) {
    core.userId = "u7";
    // Just under 4 x 60000 and expected to match the segment for 3, so the time is cut down to
    // whole units and not rounded.
    sdk::Utils::SaveToFile(sdk::files::kTimeSpend, "239000");
    core.openResponse.segment_config.segments = {
        {"time", 1, {{"all", 10, ""}, {"three", 11, "timespend == 3"}, {"buyers", 12, "isBuyer"}}},
        {"nobody", 2, {{"late", 20, "level > 5"}}}};
    // Without an attribution the start has no id to wait for, which tests that it goes on
    // regardless.
    attribution->attribution.reset();
    Start();
    // Segments 10 and 11 match, while 12 is left out because this player has bought nothing.
    EXPECT_THAT(mediation->calls(), testing::Contains("SetSegmentCollection 1=10,11"));
    EXPECT_EQ(Events("OnSdkInitializedEvent").size(), 1u) << "the wait for the attribution id is bounded";

    // The user id is known from the start, but it is sent only together with the device id, on the
    // first frame after that arrives.
    EXPECT_EQ(mediation->CountCalls("SetUserId"), 0);
    core.attribution.deviceId = "d1";
    run.Step();
    EXPECT_EQ(mediation->calls().back(), "SetUserId u7|d1");
}

}  // namespace
}  // namespace sudsway::ads
