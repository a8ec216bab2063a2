/*
 * Runs the static ads interface against a simulated mediation in which the test itself decides
 * when an ad loads, displays, fails or closes. A shared rig gives each request made through it a
 * slot and counts the calls to its callback, so a lost answer shows as 0 and a repeated one as 2.
 * Fixed scenarios cover refusal, ownership of callbacks, cool-downs and revenue forwarding, and a
 * seeded random run then mixes loads, shows and waiting. Settings, remote values and provided
 * services are put in place before the manager starts.
 */
#include "ads/ads_manager.h"

#include "mediation/ads_rig.h"
#include "platform/scene/random.h"
#include "platform/storage/prefs_store.h"

namespace sudsway::ads {
namespace {

using testing::ElementsAre;

struct ManagerRig : AdsRig {
    /// How often each request has been answered.
    std::vector<int> answers;
    int granted = 0;

    void StartManager() {
        // Level 3 is enough for interstitials to be offered; the cool-down test shows that 2 is
        // not.
        PrefsStore::SetInt("CurrentLevel", 3);
        run.Spawn().Add<AdsManager>();
        StartMediation();
    }

    void Ask() {
        // The index is taken before the new slot is pushed, so it names that slot. An index also
        // stays valid when later requests make the vector grow, which a reference to the element
        // would not.
        const auto count = [this, request = answers.size()](bool pays) {
            ++answers[request];
            granted += pays;
        };
        // The slot must exist before the request is made, because a refusal can call back at once,
        // as it does when no manager is running.
        answers.push_back(0);
        AdsManager::ShowRewarded(&run.app, count, RewardedAdCategory::Other, "test");
    }
};

struct AdsManagerTest : testing::Test, ManagerRig {};

TEST_F(AdsManagerTest, WithoutAManagerARequestIsRefused) {
    Ask();
    AdsManager::ShowInterstitial();
    AdsManager::HideBanner();
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(granted, 0);
}

TEST_F(AdsManagerTest, OnlyTheAskerHearsTheResultAndOnlyWhileItLives) {
    StartManager();
    std::vector<std::string> heard;
    AdsManager::RewardedAdCallback.Subscribe(
        &run.app, [&](bool pays, const std::string& source) { heard.push_back(fmt::format("{} {}", source, pays)); });
    mediation->Fill("r");
    AdsManager::ShowRewarded(RewardedAdCategory::Income, "multiplier");
    mediation->FailToDisplay();

    mediation->Fill("r");
    Node& asker = run.Spawn();
    AdsManager::ShowRewarded(
        &asker, [&](bool) { heard.emplace_back("a ghost"); }, RewardedAdCategory::Other, "gift");
    // The asker dies after its request but before the ad is displayed. Its callback must then stay
    // silent, and the closing ad must not be announced through the shared event either.
    asker.Destroy();
    run.Step();
    mediation->Close(mediation->Display());
    EXPECT_THAT(heard, ElementsAre("multiplier false"));
}

TEST_F(AdsManagerTest, AVideoKeepsWhatWasLeftOfTheCoolDown) {
    Remote("inter_frequency_after_rewarded", "30");
    StartManager();
    // The longer wait wins. An interstitial 10 seconds ago leaves 50 of 60 seconds, more than the
    // 30 due after a video, so 50 stays; one 45 seconds ago leaves 15, so the 30 applies.
    for (const auto& [secondsBefore, coolDown] : {std::pair{10, 50}, {45, 30}}) {
        PrefsStore::SetString("LastInterstitialSeconds",
                              std::to_string(DateTime::Now().AddSeconds(-secondsBefore).ticks()));
        mediation->Fill("r");
        Ask();
        mediation->Close(mediation->Display());
        EXPECT_EQ(AdsManager::CurrentInterTimer(), coolDown);
        EXPECT_FALSE(AdsManager::isInterstitialAvailable());
    }
    // A stored time that is not a number does not block interstitials.
    PrefsStore::SetString("LastInterstitialSeconds", "soon");
    EXPECT_TRUE(AdsManager::isInterstitialAvailable());
    PrefsStore::SetInt("CurrentLevel", 2);
    EXPECT_FALSE(AdsManager::isInterstitialAvailable());
}

TEST(VideoAttribution, RevenueWaitsForTheSdkAndIsDroppedWhenThatFails) {
    for (const bool starts : {true, false}) {
        ManagerRig rig;
        const auto video = std::make_shared<LocalVideoAttribution>();
        // Holds back the start result, so that revenue can arrive before the outcome is known.
        video->startsAtOnce = false;
        rig.run.app.Provide<IVideoAttribution>(video);
        rig.settings->videoAccessToken = rig.settings->videoPlatformAppId = "test";
        rig.StartManager();
        rig.mediation->OnRevenuePaid.Raise(AdFormat::Banner, {.revenue = 1});
        rig.run.Step();
        EXPECT_EQ(video->CountCalls("TrackAdRevenue"), 0);

        video->completion(starts, 0, "");
        rig.mediation->OnRevenuePaid.Raise(AdFormat::Banner, {.revenue = 2});
        rig.run.Step();
        // On success the early payment is delivered along with the later one, which makes two
        // calls; on failure both are dropped.
        EXPECT_EQ(video->CountCalls("TrackAdRevenue"), starts ? 2 : 0);
    }
}

/// A player and a mediation that both do whatever chance says.
struct Chaos : ManagerRig {
    // Seeded, so a failing seed replays the same choices.
    Random chance;
    std::optional<AdInfo> onScreen;

    explicit Chaos(int seed) : chance(seed) {
        config.ad_callback_logs = false;
        // Twelve seeds cover each pairing of the three auction setups with the four replacement
        // settings. Seed 7, for example, uses bid floors (7 % 3 = 1) with both replacement flags
        // on (7 % 2 = 1, 7 % 4 = 3).
        if (seed % 3 == 1) UseBidFloors();
        if (seed % 3 == 2) config.postbid_interstitial = config.postbid_rewarded = Chain();
        Remote("corvex_rewarded_replacement_enabled", seed % 2 ? "true" : "false");
        Remote("corvex_rewarded_replacement_no_fill_enabled", seed % 4 > 1 ? "true" : "false");
        Remote("interstitial_freq", "0");
        Remote("inter_frequency_after_rewarded", "0");
        StartManager();
    }

    void AnswerLoad() {
        if (mediation->loading.empty()) return;
        const int count = static_cast<int>(mediation->loading.size());
        // Copied out of the container, since answering the load may change what is loading.
        const std::string id = *std::next(mediation->loading.begin(), chance.Range(0, count));
        if (chance.Value() < 0.3f) return mediation->NoFill(id);
        mediation->Fill(id, chance.Range(1.f, 30.f));
    }

    void AnswerShowOrClose() {
        if (mediation->shows.empty()) {
            // Emptied before the close is reported, so anything the close sets off already finds
            // the screen free.
            if (onScreen) mediation->Close(*std::exchange(onScreen, std::nullopt), chance.Value() < 0.7f);
        } else if (onScreen) {
            mediation->FailToDisplay(AdErrorCode::FullscreenAdAlreadyShowing);
        } else if (chance.Value() < 0.4f || !mediation->ready.contains(mediation->shows.front())) {
            mediation->FailToDisplay();
        } else {
            onScreen = mediation->Display();
        }
    }

    void Act() {
        const int roll = chance.Range(0, 10);
        if (roll < 3) return AnswerLoad();
        if (roll < 6) return AnswerShowOrClose();
        if (roll == 6) return AdsManager::ShowInterstitial();
        if (roll == 7) return Ask();
        run.Run(chance.Range(0.f, 1.5f));
    }
};

TEST(AdsUnderChaos, EveryRequestIsAnsweredExactlyOnce) {
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        Chaos chaos(seed);
        for (int turn = 0; turn < 3000; ++turn) chaos.Act();
        while (chaos.onScreen || !chaos.mediation->shows.empty()) chaos.AnswerShowOrClose();
        // Lets requests still waiting for an ad run out of time; an ad may come up meanwhile, so
        // the shows are drained once more afterwards.
        chaos.run.Run(FullScreenAds::kPendingShowSeconds + 1);
        while (chaos.onScreen || !chaos.mediation->shows.empty()) chaos.AnswerShowOrClose();
        chaos.run.Step();

        EXPECT_THAT(chaos.answers, testing::Each(1));
        // Guards against a run that passes merely because nearly everything was refused.
        EXPECT_GT(chaos.granted, 20);
    }
}

}  // namespace
}  // namespace sudsway::ads
