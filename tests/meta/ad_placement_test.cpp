/*
 * Plays the whole game by script to the places that offer an ad: an upgrade card, the claim and
 * the decline after a level, the finish line and the first page. SkipAd leaves a video early,
 * while waiting for the reward and tapping CloseAd counts as watching it. Saved money, levels and
 * counters then tell whether the reward was given and how many ads were shown.
 */
#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "meta/game_fixture.h"
#include "meta/level_complete/animated_multiplier.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;

class AdPlacementTest : public GameTest {
protected:
    void RunUntilAnAd() {
        Run("start");
        // A time scale of zero marks an ad that holds the game. The end of the level stops the
        // wait too, so a run without an ad also returns.
        session.Until([] { return Time::Scale() == 0 || !core::GameManager::Instance->LevelStarted; }, "a stop");
    }

    /// Ends a level that earned 100, and goes on to where the arrow swings.
    void ReachMultiplier() {
        Run("start");
        *PlayerData::LevelEarnedMoney = 100;
        // Raises the finish and the completion directly, so the level need not be run and the
        // earned 100 stays as set.
        runner::PlayerController::OnEndingFinishReached.Raise(nullptr);
        core::GameManager::LevelCompleted();
        Run("until Tap to continue\ntap Continue\nuntil No thanks\nwait 0.3");
    }
};

TEST_F(AdPlacementTest, ACardTakesItsTicketAndThenOnlyAWatchedVideo) {
    // The first tap spends the ticket and raises the upgrade to 2 without a video. The second
    // opens a video that is skipped and changes nothing; the third is watched to the reward,
    // raises it to 3 and is the one that RewardedCount holds.
    Run(R"(pref float Money 0
           pref float SkipTickets 1
           boot
           wait 1
           tap Video Power
           expect pref SkipTickets == 0
           expect pref PowerUpgradeLevel == 2
           wait 1
           tap Video Power
           wait 1
           tap SkipAd
           wait 2
           expect pref PowerUpgradeLevel == 2
           tap Video Power
           until reward is ready
           tap CloseAd
           wait 0.5
           expect pref PowerUpgradeLevel == 3
           expect pref RewardedCount == 1)");
    // The taps on the card must not have started the level behind it.
    EXPECT_FALSE(core::GameManager::Instance->LevelStarted);
}

TEST_F(AdPlacementTest, AClaimPaysForAWatchedVideoAndNoInterstitialFollowsIt) {
    Run("remote DailyLoginActive false\npref float Money 0\npref int CurrentLevel 3\nboot");
    ReachMultiplier();
    Run("tap Claim\nwait 1\ntap SkipAd\nwait 2\nexpect pref Money == 0\ntap Claim");
    // Read after the second tap on Claim, because the arrow may have moved on since the skipped
    // attempt. The stored level goes from 3 to 4, which the screen shows as Level 5.
    const float multi = Scene::Find<AnimatedMultiplier>()->multi;
    Run("until reward is ready\ntap CloseAd\nuntil Drag to start\nexpect text Level 5");
    EXPECT_EQ(Money(), multi * 100);
    EXPECT_EQ(core::AnalyticsExtension::InterStartCount(), 0);
}

TEST_F(AdPlacementTest, AQuickSecondTapOnClaimLeavesTheVideoPlaying) {
    Run("remote DailyLoginActive false\npref float Money 0\npref int CurrentLevel 3\nboot");
    ReachMultiplier();
    // The place is taken once, before the first tap, so the second tap hits the same spot whatever
    // covers the button by then.
    const Vec2 claim = UiQuery::ScreenCenter(playtest::FindButton("Claim")->node());
    for (int tap = 0; tap < 2; ++tap) {
        for (int frame = 0; frame < 3; ++frame) session.Step();
        playtest::TapAt(session, claim);
    }
    Run("wait 0.5\nexpect text Advertisement\nuntil reward is ready\ntap CloseAd\nuntil Drag to start");
    // More than the 100 earned, so the multiple was paid and not the plain amount.
    EXPECT_GT(Money(), 100);
}

TEST_F(AdPlacementTest, ADeclineLeadsThroughAnInterstitialToTheNextLevel) {
    Run("pref int CurrentLevel 3\nboot");
    ReachMultiplier();
    Run("tap Decline\nwait 1\ntap SkipAd\nuntil Drag to start\nexpect text Level 5\nexpect pref InterCount == 1");
}

TEST_F(AdPlacementTest, TheFinishLineAndTheFirstPageShowInterstitialsWhenAskedTo) {
    Run(R"(remote inter_at_level_end_start true
           remote inter_after_level_end true
           remote inter_before_next_level false
           remote first_inter_level 0
           remote interstitial_freq 0
           boot)");
    RunUntilAnAd();
    // Still in the finish run, so this ad came at the finish line; the second of the two counted
    // below belongs to the first page.
    EXPECT_EQ(runner::PlayerController::instance->state(), runner::PlayerState::finishRunning);
    Run("expect text Advertisement\nplay 1 good\nexpect text Level 2\nexpect pref InterCount == 2");
}

}  // namespace
}  // namespace sudsway::meta
