#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/save/currency.h"
#include "core/save/player_data.h"
#include "meta/hud/banner_area.h"
#include "meta/rewards/reward.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"
#include "platform/services/local/recording_ad_mediation.h"
#include "platform/storage/prefs_store.h"
#include "platform/ui/button.h"
#include "playtest/finger.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace sudsway::ads {
namespace {

using core::PlayerData;
using playtest::ShowsText;
using testing::ElementsAre;

struct AdsInGame : testing::Test {
    playtest::Session session;
    // One entry for each call of the reward callback, in order, so a missing or doubled answer
    // shows up as well as a wrong one.
    std::vector<bool> answers;

    void Play(std::string_view script) { playtest::RunScript(session, script); }
    void Ask() {
        AdsManager::ShowRewarded(
            &session.app(), [this](bool pays) { answers.push_back(pays); }, RewardedAdCategory::Income, "test");
    }
    static bool ShowsCard() { return ShowsText("Advertisement"); }
    static bool ShowsBanner() { return ShowsText("banner"); }
    static bool IsGameRunning() { return !ShowsCard() && Time::Scale() > 0 && !Audio::IsPaused(); }
    // Plays a haptic and looks whether the motor's count went up, so each check adds a pulse of
    // its own unless vibration is held back.
    static bool Vibrates() {
        const auto& motor = dynamic_cast<LocalHapticDevice&>(Service<IHapticDevice>());
        const int before = motor.pulses;
        Haptics::Play(HapticPreset::Selection);
        return motor.pulses > before;
    }
    bool TryInterstitial() {
        AdsManager::ShowInterstitial();
        // The card is looked for after one step, not within the call itself.
        session.Step();
        return ShowsCard();
    }
};

TEST_F(AdsInGame, AWatchedVideoPaysAndHoldsTheGameMeanwhile) {
    Play("boot");
    // The game's speed need not be 1, so the end of the test compares with the value from before
    // the ad.
    const float speed = Time::Scale();
    const float earned = PrefsStore::GetFloat("LtvManagerltv_storage_key");
    Ask();
    const double pausedAt = Time::Now();
    Play("wait 2");
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_TRUE(Audio::IsPaused());
    // While the video plays, SkipAd must be the only visible button that can be reached; the
    // game's own buttons stay visible behind the card.
    for (const Ref<Button>& button : playtest::VisibleButtons()) {
        EXPECT_EQ(playtest::IsReachable(button->node()), button->node().name == "SkipAd") << button->node().name;
    }

    Play("until reward is ready\ntap CloseAd\nwait 1");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(IsGameRunning());
    EXPECT_EQ(Time::Scale(), speed);
    EXPECT_GT(PrefsStore::GetFloat("LtvManagerltv_storage_key"), earned + 0.005f);
}

TEST_F(AdsInGame, ASkippedOrFailedVideoDoesNotPayAndLeavesTheGameRunning) {
    Play("boot");
    Ask();
    Play("wait 1\ntap SkipAd\nwait 1");
    for (const char* behaviour : {"ads skip", "ads fail", "ads none", "ads fill"}) {
        Play(behaviour);
        Ask();
        Play("wait 5");
        EXPECT_TRUE(IsGameRunning()) << behaviour;
    }
    // The first answer comes from the tap on SkipAd and the other four from the loop in its order,
    // so only "ads fill" pays.
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, true));
}

TEST_F(AdsInGame, AVideoButtonCanBeTriedAgainUntilItPays) {
    Play("pref float Money 0\nboot\nuntil Free");
    // The key may not be stored yet, and the level then counts as 1.
    const int level = PrefsStore::GetInt("PowerUpgradeLevel", 1);
    for (const char* behaviour : {"ads skip", "ads fail"}) {
        Play(behaviour);
        Play("tap Video Power\nwait 3");
        // The level must stay as it was, and the next round taps the same button again, which
        // shows that a failure does not use it up.
        EXPECT_EQ(PrefsStore::GetInt("PowerUpgradeLevel", 1), level) << behaviour;
    }
    Play("ads fill\ntap Video Power\nwait 4");
    EXPECT_GT(PrefsStore::GetInt("PowerUpgradeLevel", 1), level);
}

TEST_F(AdsInGame, ATicketReplacesAVideoWhileTheShopIsOn) {
    Play("pref float SkipTickets 2\nboot");
    Ask();
    core::AnalyticsExtension::LogRVWatched("test");
    // Nothing is played between the request and this check, so the ticket must pay within the
    // call. The watched video logged after it must not count, as no video was shown.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(IsGameRunning());
    EXPECT_EQ(core::AnalyticsExtension::RewardedCount(), 0);

    Play("remote shop_enabled false\nrestart");
    Ask();
    Play("expect text Advertisement\nwait 4");
    core::AnalyticsExtension::LogRVWatched("test");
    EXPECT_EQ(core::AnalyticsExtension::RewardedCount(), 1);
    // Of the two tickets the first request took one. The second ran with the shop off, so it
    // showed a video and left the other ticket alone.
    EXPECT_EQ(PlayerData::SkipTickets().Value(), 1);
}

TEST_F(AdsInGame, InterstitialsKeepFiveMinutesApartEvenOverARestart) {
    Play("pref int CurrentLevel 3\nboot");
    ASSERT_TRUE(TryInterstitial());
    EXPECT_FALSE(Vibrates());
    // A level that was about to load neither removes the card nor starts behind it.
    Scene::Load(core::kLevelScene);
    Play("wait 1\nexpect text Advertisement");
    EXPECT_EQ(Time::Scale(), 0);
    Play("wait 4");
    EXPECT_TRUE(IsGameRunning());
    EXPECT_TRUE(Vibrates());

    EXPECT_FALSE(TryInterstitial());
    // 280 seconds fall short of the five minutes, even with the few seconds played before. The
    // next 20 complete the 300, so from there only the failing ad keeps the card away.
    Play("restart\nclock 280");
    EXPECT_FALSE(TryInterstitial());
    Play("clock 20\nads fail");
    EXPECT_FALSE(TryInterstitial());
    Play("ads fill\nwait 1");
    EXPECT_TRUE(Vibrates());
    // The failed attempt must not start the five minutes anew, so this one succeeds shortly after
    // it.
    EXPECT_TRUE(TryInterstitial());
    // Two cards were shown. The start count is 3 because it includes the failed attempt, but not
    // the two that came too early.
    Play("expect pref InterCount == 2\nexpect pref InterStartCount == 3");
}

TEST_F(AdsInGame, TheBannerComesWithAFillAndGoesForGoodWithNoAds) {
    Play("ads none\nboot\nrestart\nwait 5");
    EXPECT_FALSE(ShowsBanner());
    Play("ads fill\nuntil banner");
    EXPECT_EQ(RecordingAdMediation::kBannerHeight, meta::BannerArea::CalculateBannerHeightAndroid())
        << "it fills the room that is kept for it";

    meta::Reward{.Type = meta::RewardType::NoAds}.Execute();
    // Ads would still fill here, so only the reward can keep the banner away. The restart below
    // checks that this was saved.
    Play("wait 20");
    EXPECT_FALSE(ShowsBanner());
    Play("restart\nwait 5");
    EXPECT_FALSE(ShowsBanner());
}

}  // namespace
}  // namespace sudsway::ads
