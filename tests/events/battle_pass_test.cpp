/*
 * Tests the battle pass first as a bare model, with tiers, thresholds and saved JSON, and then in
 * the running game. The game tests set prefs and remote values, boot, and steer by script
 * commands; chests fill the pass, reached tiers pay, and the end of the month asks for a claim.
 * Prefs are planted before a boot or restart, because the controller takes them up there. Money is
 * compared with a sum noted before the action, so that a reward paid twice or not at all shows.
 */
#include "events/battle_pass/battle_pass.h"

#include "core/flow/game_manager.h"
#include "core/save/save_load_system.h"
#include "events/battle_pass/battle_pass_button.h"
#include "events/battle_pass/battle_pass_controller.h"
#include "events/battle_pass/battle_pass_tier_container.h"
#include "events/battle_pass/progress_popup.h"
#include "meta/game_fixture.h"
#include "meta/rewards/reward_collectable.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace sudsway::events {
namespace {

using core::PlayerData;
using enum BattlePassTierState;

// Builds a ladder from the XP each tier needs by itself and stores the running total as its
// threshold: 10, 20, 30 gives 10, 30, 60. Tier levels count from 0.
BattlePassTierList LadderOf(std::initializer_list<int> required) {
    BattlePassTierList list;
    float total = 0;
    for (const int xp : required) {
        BattlePassTier& tier = list.Datas().emplace_back();
        tier.tierLevel = static_cast<int>(list.Datas().size()) - 1;
        tier.requiredXp = xp;
        tier.SetTotalRequiredXp(total += static_cast<float>(xp));
    }
    return list;
}

TEST(BattlePassModel, AThresholdUnlocksItsTierButIsNotYetPassed) {
    test::TestApp app;
    BattlePassTierList tiers = LadderOf({10, 20, 30});
    BattlePass pass;
    pass.Initialize("pass", tiers);
    pass.UpdateProgress(30);
    EXPECT_EQ(pass.CurrentXp(), 0) << "it is not active yet";

    pass.Activate();
    pass.UpdateProgress(30);
    // The test updates the tiers itself; the pass has been given only the number. At 30 tier 1 has
    // just reached its threshold and can be collected, while lookup by XP still returns it and not
    // tier 2.
    for (BattlePassTier& tier : tiers.Datas()) tier.CheckProgress(30);
    EXPECT_EQ(pass.CurrentTier(), 1);
    EXPECT_EQ(tiers.Datas()[1].State(), collectable);
    EXPECT_EQ(tiers.Datas()[2].State(), active);
    EXPECT_EQ(tiers.GetTierByExp(30).TierLevel(), 1);
    // Beyond the last threshold of 60 the lookup stays on the last tier.
    EXPECT_EQ(tiers.GetTierByExp(61).TierLevel(), 2);

    tiers.Datas()[0].CollectReward();
    EXPECT_TRUE(tiers.AnyCollectableByXp(30));
    // At 29 only tier 0 is reached, and it has been collected; tier 1 needs 30.
    EXPECT_FALSE(tiers.AnyCollectableByXp(29));
    for (BattlePassTier& tier : tiers.Datas()) tier.CollectReward();
    EXPECT_TRUE(tiers.Completed(60));
    EXPECT_FALSE(tiers.Completed(59));
}

TEST(BattlePassModel, AShortSavedListLeavesTheLaterTiersActive) {
    test::TestApp app;
    PrefsStore::SetString("pass", R"({"tierDataList":[{"state":2}],"currentExperience":12})");
    BattlePassTierList tiers = LadderOf({10, 20});
    // Set before loading to show that a tier missing from the save is put back to active and does
    // not keep what it had.
    tiers.Datas()[1].SetState(collected);
    BattlePass pass;
    pass.Initialize("pass", tiers);
    pass.SaveProgress();
    // The whole text is compared, so the order of the fields, the null and the decimals of the
    // floats belong to the format as well.
    EXPECT_EQ(PrefsStore::GetString("pass"),
              R"({"Type":0,"ProductId":null,"IsActive":false,"DidPurchase":false,)"
              R"("tierDataList":[{"state":2},{"state":0}],"lastDisplayedExperience":0.0,"currentExperience":12.0,)"
              R"("unlockedTierCount":0})");
}

/// The game at a level with the pass and no other popup, on the 10th of March at noon.
class BattlePassGame : public meta::GameTest {
protected:
    // From noon on the 10th of March to noon on the 1st of April, when the season ends.
    static constexpr int kToSeasonEnd = 22 * 24 * 3600;

    // One completed level puts the player at level 2, where the pass begins. Other popups are
    // switched off, as they could cover the pass or take its turn. A test may override these
    // values before it boots.
    BattlePassGame() {
        Run("remote DailyLoginActive false\n"
            "remote battlepass_first_level 2\n"
            "remote popup_pressure_washer_upgrade_first_level 99\n"
            "pref int CurrentLevel 1\n"
            "pref int CleanersPassForceTutorialShown 1");
    }

    void Jump(int seconds) { Run(fmt::format("clock {}", seconds)); }

    // Looked up on each call, since a restart or scene load may bring another controller.
    static BattlePassController& Season() { return *BattlePassController::Instance; }
    static BattlePassTier& FreeTier(int level) { return Season().freeBP->tiers.Datas().at(level); }
    static float MoneyOf(const BattlePassTier& tier) { return static_cast<float>(tier.reward.Amount); }
    static bool IsPopupOpen() { return Scene::Find<ProgressPopup>()->isOpen(); }
    static std::string ButtonText() { return Scene::Find<BattlePassButton>()->xpProgressCount->text; }
};

TEST_F(BattlePassGame, ChestsOfTheLevelsEndFillThePassAndItsTiersPay) {
    // One chest short of the first tier, so nothing can be collected and the popup stays closed at
    // boot.
    Run("pref float Chests 4\nboot");
    EXPECT_EQ(ButtonText(), "4/5");
    EXPECT_FALSE(IsPopupOpen());
    Run("start");
    const Ref<CanvasGroup> button = Scene::Find<BattlePassButton>()->layout;
    EXPECT_EQ(button->alpha, 0);
    // The button is hidden during play and comes back to show the chest arrive, but it must not
    // take taps in the middle of a level.
    session.Until([] { return PlayerData::Chests().Value() > 4; }, "a chest");
    EXPECT_EQ(ButtonText(), "Collect");
    EXPECT_EQ(button->alpha, 1);
    EXPECT_FALSE(button->interactable);

    Run("play 1 good\nwait 3");
    EXPECT_TRUE(IsPopupOpen());
    // The tier is never tapped: playing on past the open popup has to collect it.
    Run("play 1 good");
    EXPECT_EQ(FreeTier(0).State(), collected);
}

TEST_F(BattlePassGame, AChestThatIsStillFlyingWhenTheSceneEndsCounts) {
    Run("boot\nstart");
    // Stops while the chest is still an object in the scene, before it has been added to the
    // count. Loading the level now destroys it in flight.
    session.Until([] { return Scene::Find<meta::RewardCollectable>(); }, "a chest");
    Scene::Load(core::kLevelScene);
    Run("wait 1");
    EXPECT_EQ(ButtonText(), "1/5");
}

TEST_F(BattlePassGame, TheButtonIsNewWhenItFirstShowsAndThePopupExplainsItselfOnce) {
    // Undoes two settings of the fixture: the pass starts one level too late for this player, and
    // its tutorial has not been seen.
    Run("remote battlepass_first_level 3\npref int CleanersPassForceTutorialShown 0\nboot");
    EXPECT_FALSE(Offers("Pass"));

    Run("remote battlepass_first_level 2\nrestart\nwait 1\nexpect text !\ntap Pass\nuntil Got it!\nwait 1");
    // Closes the explained popup and restarts, so that the mark for a new button and the tutorial
    // would show again if they had not been saved as seen.
    Run("tap Continue\nwait 1\ntap Close\nrestart\nwait 1");
    EXPECT_FALSE(Scene::Find<BattlePassButton>()->firstDisplayObjects[0]->activeSelf());
    Run("tap Pass\nwait 4");
    EXPECT_FALSE(playtest::ShowsText("How It Works"));
    Run("tap Info\nuntil How It Works");
}

TEST_F(BattlePassGame, ATierPaysOnceHoweverItsFlightEnds) {
    // The flight of the reward lands, is cut off by a restart, or is cut off by a direct scene
    // load.
    const std::function<void()> endings[] = {
        [this] { Run("wait 2"); },
        [this] { Run("restart"); },
        [this] {
            Scene::Load(core::kLevelScene);
            Run("wait 1");
        },
    };
    for (const auto& end : endings) {
        if (session.hasBooted()) session.Quit();
        // Resets the pass for the next round: five chests reach tier 0 and the empty object
        // forgets that it was collected.
        Run("pref float Chests 5\npref string BattlePassFree {}\nboot\nwait 3");
        ASSERT_TRUE(IsPopupOpen());
        EXPECT_EQ(ButtonText(), "Collect");
        const float before = Money();
        Run("tap CollectTier");
        // The tap alone pays nothing; the money comes when the flight ends, however that happens.
        EXPECT_EQ(Money(), before);
        end();
        EXPECT_EQ(Money(), before + MoneyOf(FreeTier(0)));

        // Looks for a second payment or offer after the saved state has been loaded again.
        Run("restart\nwait 3");
        EXPECT_FALSE(IsPopupOpen());
        Run("tap Pass\nwait 3");
        EXPECT_FALSE(Offers("CollectTier"));
        EXPECT_EQ(Money(), before + MoneyOf(FreeTier(0)));
    }
}

TEST_F(BattlePassGame, TheMonthsEndClaimsWhatWasReachedAndStartsAfresh) {
    // The end date cannot be read, so the season gets a new one, the first of the next month at
    // noon.
    Run("pref float Chests 25.5\npref string BattlePassEndDate next spring\nboot\nwait 3\ntap Close\nwait 1");
    Run("expect pref BattlePassEndDate == 2026-04-01T12:00:00.0000000");
    // Noted before the claim. Among the tiers that 25.5 chests reach, 0 and 3 add money; the skip
    // ticket expected below comes from the claim too.
    const float due = Money() + MoneyOf(FreeTier(0)) + MoneyOf(FreeTier(3));

    // Moves the clock with the game running, so the season has to end without a restart.
    Jump(kToSeasonEnd);
    // The claim comes while the bar still climbs to the old season's chests.
    Run("tap Pass\nwait 0.9\ntap Claim\nwait 3");
    Run("expect pref BattlePassEndDate == 2026-05-01T12:00:00.0000000");
    EXPECT_EQ(Money(), due);
    EXPECT_EQ(PlayerData::SkipTickets().Value(), 1);
    EXPECT_EQ(PlayerData::Chests().Value(), 0);
    for (const BattlePassTier& tier : Season().freeBP->tiers.Datas()) EXPECT_EQ(tier.State(), active);
    EXPECT_EQ(ButtonText(), "0/5");

    // Opens the popup once more to see that the new season does not offer the old claim.
    Run("tap Close\nwait 1\ntap Pass\nwait 2");
    EXPECT_TRUE(IsPopupOpen());
    EXPECT_FALSE(Offers("Claim"));
}

TEST_F(BattlePassGame, AnUnclaimedSeasonComesBackUntilItsClaimIsTaken) {
    // The saved end lies in February and the four reached tiers are marked as collected. Closing
    // the window without a claim must not settle the season.
    Run(R"(pref float Chests 30
           pref string BattlePassEndDate 2026-02-01T12:00:00.0000000
           pref string BattlePassFree {"tierDataList":[{"state":2},{"state":2},{"state":2},{"state":2}]}
           boot
           wait 1
           tap Pass
           wait 2
           expect text The season is over!
           tap Close
           wait 1
           restart
           wait 3)");
    // Nothing is left to collect, so only the claim brings the window.
    ASSERT_TRUE(IsPopupOpen());
    // The date has already moved on to April while the claim is still open, so the date alone does
    // not tell whether a season was claimed.
    Run("expect text The season is over!\ntap Close\nwait 1\nexpect pref BattlePassEndDate == "
        "2026-04-01T12:00:00.0000000");

    // What the old season reaches before its claim still counts for it.
    PlayerData::Chests().Set(60);
    // With 60 chests tier 6 is reached as well, and its money belongs to the old season.
    const float due = Money() + MoneyOf(FreeTier(6));
    Run("tap Pass\nwait 2\nexpect text The season is over!\ntap Claim\nwait 3\nrestart\nwait 3");
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_EQ(Money(), due);
    EXPECT_EQ(PlayerData::Chests().Value(), 0);
    for (const BattlePassTier& tier : Season().freeBP->tiers.Datas()) EXPECT_EQ(tier.State(), active);
    // Taking the claim leaves the end date as it was and does not add another month.
    Run("tap Pass\nwait 2\nexpect pref BattlePassEndDate == 2026-04-01T12:00:00.0000000");
    EXPECT_FALSE(Offers("Claim"));
}

TEST_F(BattlePassGame, ASeasonsClaimPaysABoughtPassTooAndOutlivesAQuit) {
    Run(R"(pref string BattlePassPaid {"DidPurchase":true})");
    // The season's product is listed twice. The claim uses up one entry, so "other" and the second
    // entry remain.
    PlayerData::SetPurchasedBattlePassProducts({"sudsway.pass.season", "other", "sudsway.pass.season"});
    Run("pref float Chests 5\nboot");
    const float due = Money() + MoneyOf(FreeTier(0)) + MoneyOf(Season().paidBP->tiers.Datas()[0]);
    // The subscription pass is hidden while the paid one is owned and returns once the claim has
    // used that purchase up.
    EXPECT_FALSE(Season().subscriptionBP->node().activeSelf());

    Jump(kToSeasonEnd);
    // There is no wait after the tap, and the next restart cuts the claim short. Both passes still
    // have to pay their first tier, and pay it once.
    Run("restart\nwait 3\ntap Claim");
    EXPECT_TRUE(Season().subscriptionBP->node().activeSelf());
    Run("restart\nwait 3\nrestart");
    EXPECT_EQ(Money(), due);
    EXPECT_FALSE(Season().IsPaidBPPurchased());
    EXPECT_EQ(PlayerData::PurchasedBattlePassProducts(), (std::vector<std::string>{"other", "sudsway.pass.season"}));
}

TEST_F(BattlePassGame, OnlyTheLastHourCountsDownAndItEndsTheSeason) {
    // A few seconds have gone from the 22 days, hence 21d 23h.
    Run("boot\nwait 1\ntap Pass\nwait 3\nexpect text 21d 23h\ntap Close\nwait 1");
    // Leaves under half a minute, as the waits above also used some time.
    Jump(kToSeasonEnd - 30);
    Run("tap Pass\nuntil 00:10\ntap Close\nwait 2");
    // Two seconds after closing, the text still reads what it did at the close; opening again
    // resumes from the real time.
    EXPECT_EQ(Season().timerText->text, "00:10") << "closing stops it";
    // The next season runs from the 1st of April to the 1st of May, 30 days, and shows 29d 23h a
    // moment after it starts.
    Run("tap Pass\nuntil 00:01\nuntil The season is over!\nexpect text 29d 23h");
}

}  // namespace
}  // namespace sudsway::events
