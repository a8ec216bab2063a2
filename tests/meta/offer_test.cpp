/*
 * Checks which upgrade offers pop up at which level, in what order, and what declining them or
 * watching their videos does to the save. A test opens a level through the fixture, which sets the
 * remote values and prefs and then boots or restarts, and afterwards answers the popups one by
 * one. Since a restart keeps the save, a test can open several levels in a row and see how earlier
 * answers shape later offers. The availability of ads is switched by script lines, to show that
 * offers wait for a video and pay once.
 */
#include <gmock/gmock.h>

#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/popups/popup_manager.h"
#include "meta/game_fixture.h"
#include "meta/offers/equipment_offers.h"
#include "meta/offers/hand_skin_offer.h"
#include "meta/offers/washer_offer.h"
#include "platform/ui/text.h"
#include "playtest/test_level.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the tests a known start and short ways through the popups. The waits in its scripts
// matter: popups follow one another with a delay, and a check made too early would find none.
class OfferTest : public GameTest {
protected:
    /// Opens an empty level with the built-in rules, after `script`. The boosters have been introduced already.
    void Open(int level, std::string_view script = {}) {
        session.SetLevelText(playtest::TestLevel().Text(20));
        // Cleared before the test's own script runs, or the remote values set there would be lost.
        Run("remote-clear\npref int DoubleWaterAbilityPopupShownOnce 1\npref int RainAbilityPopupShownOnce 1");
        Run(script);
        // The save counts levels from 0, so level 13 is written as 12. It comes after the script
        // and thus wins over a CurrentLevel set there. A session that has already booted is
        // restarted, which lets a test call this again on the same save.
        Run(fmt::format("pref int CurrentLevel {}\n{}\nwait 4", level - 1, session.hasBooted() ? "restart" : "boot"));
    }

    // Goes by isOpen, as a popup can be in the scene without being open. It is static so that
    // lambdas without captures can call it.
    static std::vector<std::string> OpenPopups() {
        std::vector<std::string> names;
        for (const Ref<core::Popup>& popup : Scene::FindAll<core::Popup>()) {
            if (popup->isOpen()) names.push_back(popup->node().name);
        }
        return names;
    }

    /// In the order in which they came.
    std::vector<std::string> DeclineAll() {
        std::vector<std::string> declined;
        // Closes the open popup and gives the next one 4 seconds to come. The loop ends when none
        // has come by then. More than one at a time is reported as a failure.
        while (!OpenPopups().empty()) {
            EXPECT_EQ(OpenPopups().size(), 1u);
            declined.push_back(OpenPopups().front());
            Run("tap Close\nwait 4");
        }
        return declined;
    }

    void WatchVideo() { Run("tap Video\nwait 8"); }
    // Plays the level to its end and on to the hose offer. The last wait gives the offer's buttons
    // time to appear.
    void ReachHoseOffer() { Run("start\nuntil Tap to continue\nwait 0.5\ntap Continue\nuntil New Hose\nwait 3.5"); }
};

TEST_F(OfferTest, EachLevelBringsItsOffersInOrder) {
    // The levels rise and share one save, so each case meets the declines of those before it.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {}},
        {3, {"WasherOffer"}},
        {7, {"HandSkinOffer"}},
        {13, {"WasherOffer", "HandSkinOffer", "BucketOffer"}},
        {17, {"LiquidOffer"}},
        {27, {"DoubleCleanPointOffer"}},
    };
    for (const auto& [level, offers] : cases) {
        Open(level);
        EXPECT_EQ(DeclineAll(), offers) << level;
    }
}

TEST_F(OfferTest, AFigureShowsTheOldValueBesideTheNewAndGreensOnlyAGain) {
    using runner::BonusStat;
    using runner::Stats;
    Run("boot");
    // No offer is open at this point, so the popup is found only with the inactive ones included.
    BonusStatUI& line = *Scene::Find<UpgradeBucketPopup>(Search::IncludeInactive)->statUI;
    constexpr Color kGreen{0, 1, 0, 1};
    const BonusStat power15{15, Stats::Power}, power0{0, Stats::Power}, speed3{3, Stats::Speed};
    const BonusStat speed5{5, Stats::Speed}, rangeLoss{-2, Stats::Range};
    struct Case {
        std::function<void()> show;
        std::string_view name, value, old;
        bool better;
    };
    // SetAsValue takes the old value first and the new one second. The old one is written after a
    // space and without its sign, so -3 reads " 3", and floats get one decimal, so a third reads "
    // 0.3". SetBonusStat takes the new stat first, writes signs, and accepts null for no old stat.
    const Case cases[] = {
        {[&] { line.SetAsValue(-3, 0, "Capacity"); }, "Capacity:", "0", " 3", true},
        {[&] { line.SetAsValue(12, 7, "Capacity"); }, "Capacity:", "7", " 12", false},
        {[&] { line.SetAsValue(1 / 3.f, 1.f, "Pressure Power"); }, "Pressure Power:", "1.0", " 0.3", true},
        {[&] { line.SetBonusStat(power15, &power0); }, "Power:", "+15", "+0", true},
        {[&] { line.SetBonusStat(speed3, &speed5); }, "Speed:", "+3", "+5", false},
        {[&] { line.SetBonusStat(rangeLoss, nullptr); }, "Range:", "-2", "", false},
    };
    for (const Case& each : cases) {
        // Run here and not while the table is built, because the cases write to the same line.
        each.show();
        EXPECT_EQ(line.txtName->text, each.name) << each.value;
        EXPECT_EQ(line.txtValue->text, each.value);
        EXPECT_EQ(line.txtValue->color, each.better ? kGreen : kWhite) << each.value;
        EXPECT_EQ(line.txtOldValue->node().activeSelf(), !each.old.empty()) << each.value;
        // A hidden old value may still hold the text of an earlier case, so its text is left
        // unchecked.
        if (!each.old.empty()) {
            EXPECT_EQ(line.txtOldValue->text, each.old);
        }
    }
}

TEST_F(OfferTest, OnlyADeclinedBucketComesBackAtTheSameLevel) {
    Open(13, "remote liquid_upgrade_first_level 13");
    // The three offers usual at level 13 and the liquid, which the remote value brings forward to
    // this level.
    EXPECT_EQ(DeclineAll().size(), 4u);
    // A plain restart, because Open would clear the remote value and the liquid would be missing
    // for another reason.
    Run("restart\nwait 4");
    EXPECT_THAT(DeclineAll(), ElementsAre("BucketOffer"));
}

TEST_F(OfferTest, NothingIsOfferedPastTheLastTierOrOffAFrequencyOfZero) {
    Open(53, R"(pref int PressureWasherUpgradeLevel 5
                pref int BucketUpgradeLevel 7
                pref int LiquidColorUpgradeLevel 99
                remote hand_skin_popup_frequency 0)");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(OfferTest, AcceptedOffersRaiseTheirTracks) {
    Open(13, R"(pref int BucketUpgradeLevel 2
                pref int BonusBucketCapacity 5
                remote liquid_upgrade_first_level 13
                remote hand_skin_bonus_income_active true)");
    // The offers come in the order washer, hands, bucket, liquid. The washer shows a confirmation
    // that has to be tapped away before the next one comes.
    WatchVideo();
    EXPECT_THAT(OpenPopups(), ElementsAre("WasherConfirmation"));
    Run("expect pref PressureWasherUpgradeLevel == 1\ntap Great!\nwait 2\nexpect text Tiger Paws");
    WatchVideo();
    Run("expect pref CurrentHandSkin == 1\nexpect pref IncomeUpgradeLevel == 2");
    EXPECT_THAT(PlayerData::OwnedHandSkins(), ElementsAre(0, 1));
    // The bucket offer shows the capacity before and after: 125 + 10 = 135. The four videos
    // watched in this test make the RewardedCount of 4 below.
    Run("expect text Capacity: 125\nexpect text Capacity: 135\nexpect text +10 Capacity Increase");
    WatchVideo();
    WatchVideo();
    Run("expect pref BucketUpgradeLevel == 3\nexpect pref LiquidColorUpgradeLevel == 1\nexpect pref RewardedCount == "
        "4");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(OfferTest, AnOfferOutlivesASkippedVideoAndPaysOnceForRepeatedTaps) {
    Open(17, "ads skip");
    WatchVideo();
    EXPECT_EQ(PlayerData::LiquidColorUpgradeLevel(), 0);
    // The popup must still be there, as the next lines use it without a check for null.
    ASSERT_TRUE(Offers("Video"));

    auto& offer = *Scene::Find<UpgradeLiquidPopup>();
    Run("ads fill\nwait 2");
    // Called directly, past the button: twice at the start of the video and once more after it has
    // ended. Together they must raise the level by 1 and count one reward.
    offer.OnUpgrade();
    offer.OnUpgrade();
    Run("wait 8");
    offer.OnUpgrade();
    Run("wait 8\nexpect pref LiquidColorUpgradeLevel == 1\nexpect pref RewardedCount == 1");
}

TEST_F(OfferTest, ADeclinedSkinMakesWayForTheNext) {
    // Tiger Paws is declined at level 7, so level 10 goes on to Scrub-Bot, and the hands in use
    // stay number 0.
    Open(7);
    Run("expect text Tiger Paws\ntap Close\nwait 1");
    Open(10);
    Run("expect text Scrub-Bot");
    EXPECT_EQ(PlayerData::CurrentHandSkin(), 0);
}

TEST_F(OfferTest, ATwiceDeclinedWasherGetsAButton) {
    // One refusal is already saved, and declining here makes it two. The button is not there yet
    // in this run and comes with the restart. Accepting through it sets the count back to 0.
    Open(8, "remote pressure_upgrade_popup_button_active true\npref int PressureUpgradeRejectCount 1");
    DeclineAll();
    EXPECT_FALSE(Offers("WasherOfferButton"));
    Run("restart\nwait 2\ntap WasherOfferButton\nwait 1");
    WatchVideo();
    Run("tap Great!\nwait 1\nexpect pref PressureUpgradeRejectCount == 0\nexpect pref PressureWasherUpgradeLevel == 1");
    EXPECT_FALSE(Offers("WasherOfferButton"));
}

TEST_F(OfferTest, AFullBarOffersTheHose) {
    Open(1, "pref int HoseSkinProgress 75");
    ReachHoseOffer();
    // A reward under another name arrives while the hose offer is open. The offer must stay, so
    // that its own video can still be watched and raise the level to 1.
    ads::AdsManager::RewardedAdCallback.Raise(true, "level_end_multi");
    WatchVideo();
    Run("expect pref HoseSkinLevel == 1\nexpect pref HoseSkinProgress == 0\ntap Decline\nuntil Drag to start");
}

TEST_F(OfferTest, WithoutAdsTheQueueWaitsAndNothingTraps) {
    // Level 3 would bring the washer offer, but with no ad to be had it is held back.
    Open(3, "ads none\npref int HoseSkinProgress 75");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    ReachHoseOffer();
    // A tap on Video without an ad must leave a way on: the notice is closed, the offer declined,
    // and the menu comes back.
    Run("tap Video\nwait 0.5\ntap Close\nwait 0.5\ntap Decline\nuntil Drag to start");
    EXPECT_EQ(PlayerData::HoseSkinLevel(), 0);
    Run("expect pref HoseSkinProgress == 25\nexpect pref LastHoseOfferRejected == 1");
}

TEST_F(OfferTest, ARunNeverMeetsAPopup) {
    Open(3, "ads none");
    // The washer offer is waiting when the ads return in the middle of the run, which is the
    // moment when it might break in.
    Run("start\nads fill");
    session.Until(
        [] {
            // Looked at each time the condition is tested, and not just at the end, so a popup
            // that came and went would be noticed.
            EXPECT_THAT(OpenPopups(), IsEmpty());
            return !core::GameManager::Instance->LevelStarted;
        },
        "the run's end");

    Open(13);
    Run("tap Close");
    session.Until([] { return !OpenPopups().empty(); }, "the next offer");
    // Tapped beside the offer as soon as it opens. The press must not reach the menu below and
    // start the level.
    playtest::TapAt(session, {100, 1000});
    EXPECT_FALSE(core::GameManager::Instance->LevelStarted);
}

TEST_F(OfferTest, ThePlaytesterAnswersInItsStyle) {
    Open(3, "pref int HoseSkinProgress 75");
    // The "good" style turns down both the washer and the hose, and the "ads" style further down
    // takes both. Each part starts with the bar at 75, so that one run reaches the hose offer.
    Run("play 1 good\nexpect pref PressureUpgradeRejectCount == 1\nexpect pref LastHoseOfferRejected == 1");
    Open(8, "pref int HoseSkinProgress 75");
    Run("play 1 ads\nexpect pref PressureWasherUpgradeLevel == 1\nexpect pref HoseSkinLevel == 1");
}

}  // namespace
}  // namespace sudsway::meta
