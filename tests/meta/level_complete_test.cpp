/*
 * Follows the two pages after a level: the first shows what was earned, and the second lets an
 * arrow swing over multiples that a claim pays and a decline gives up. End stops on the first
 * page, Finish on the second, and Decline goes on to the next level, so they are called in that
 * order and can be repeated. Some tests call the panel's methods directly to send several answers
 * before a frame passes. Others compare places on the screen, to keep the tickets clear and the
 * whole first page open to a press.
 */
#include "ads/ads_manager.h"
#include "core/flow/game_manager.h"
#include "meta/game_fixture.h"
#include "meta/hud/top_bars.h"
#include "meta/level_complete/animated_multiplier.h"
#include "meta/level_complete/level_complete_panel.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;

/// What shows over the screen, whichever screen it is on.
std::vector<Ref<Graphic>> ShownGraphics() {
    std::vector<Ref<Graphic>> graphics = Scene::FindAll<Graphic>();
    std::erase_if(graphics, [](const Ref<Graphic>& graphic) {
        const Canvas* canvas = graphic->node().GetInParent<Canvas>();
        // The missing canvas is tested before isInWorld, which would otherwise be called on null.
        return !graphic->isActiveAndEnabled() || graphic->color.a <= 0 || !canvas || canvas->isInWorld() ||
               !UiQuery::IsVisible(graphic->node());
    });
    return graphics;
}

class LevelCompleteTest : public GameTest {
protected:
    /// Ends a level that earned `earned`, and waits on the first page.
    void End(float earned = 25) {
        Run("start");
        *PlayerData::LevelEarnedMoney = earned;
        // Completes the level by its events, without a run that could change the earned amount.
        runner::PlayerController::OnEndingFinishReached.Raise(nullptr);
        core::GameManager::LevelCompleted();
        Run("until Tap to continue\nwait 0.6");
    }
    /// And goes on to where the arrow swings.
    void Finish(float earned = 25) {
        End(earned);
        Run("tap Continue\nuntil Claim\nwait 0.5");
    }

    // Waits until the next level stands ready, so that End or Finish can start it.
    void Decline() { Run("until No thanks\nwait 0.3\ntap Decline\nuntil Drag to start\nwait 1"); }

    // Looked up on each call and not kept, as the tests go on through several levels and restarts.
    static LevelCompletePanel& Panel() { return *Scene::Find<LevelCompletePanel>(); }
};

TEST_F(LevelCompleteTest, TheAmountFollowsTheArrow) {
    Run("boot");
    Finish(25.9f);
    AnimatedMultiplier& gauge = *Panel().animatedMultiplier;
    // Without the pause the arrow would swing away from the angle set below.
    gauge.Pause();
    // The 25.9 is cut to 25 before it is multiplied, and halves go to the even number: 1.5 times
    // is 37.5 and shows 38, while 2.5 times is 62.5 and shows 62. The cases 12 and 11 stand on
    // both sides of an edge between 2.5 and 3, and -50 still gets the 2 of -30.
    const std::pair<float, std::string_view> cases[] = {{44, "+38"},  {12, "+62"},  {11, "+75"},
                                                        {-11, "+62"}, {-30, "+50"}, {-50, "+50"}};
    for (const auto& [angle, amount] : cases) {
        gauge.arrow->SetLocalEuler({0, 0, angle});
        // The text is worked out anew in a frame, so one has to pass after the arrow is turned.
        session.Step();
        EXPECT_EQ(gauge.txtTotal->text, amount) << angle;
    }
}

TEST_F(LevelCompleteTest, RepeatedClaimsPayAndAdvanceOnce) {
    Run("remote shop_enabled true\npref float SkipTickets 5\npref float Money 0\nboot");
    Finish(100);
    int loads = 0;
    core::GameManager::OnLoadingNextLevel.Subscribe(&session.app(), [&] { ++loads; });
    // No frame passes before the claim, so this is the multiple that gets paid.
    const float multi = Panel().animatedMultiplier->multi;

    // The first claim settles it with a ticket. The second claim, the decline and a late reward
    // callback must neither pay, nor spend another ticket, nor load another level.
    Panel().Claim();
    Panel().Claim();
    Panel().NoThanks();
    ads::AdsManager::RewardedAdCallback.Raise(true, "level_end_multi");
    Run("until Drag to start\nexpect text Level 2\nexpect pref SkipTickets == 4");
    EXPECT_GE(multi, 1.5f);
    EXPECT_EQ(Money(), multi * 100);
    EXPECT_EQ(loads, 1);
}

TEST_F(LevelCompleteTest, RepeatedDeclinesAdvanceOnceAndPayNothing) {
    Run("remote shop_enabled true\npref float SkipTickets 5\npref float Money 0\nboot");
    Finish();
    int loads = 0;
    core::GameManager::OnLoadingNextLevel.Subscribe(&session.app(), [&] { ++loads; });

    Panel().NoThanks();
    Panel().NoThanks();
    // A claim after the decline comes too late: the money stays at 0 and the five tickets are
    // kept.
    Panel().Claim();
    Run("until Drag to start\nexpect pref Money == 0\nexpect pref SkipTickets == 5");
    EXPECT_EQ(loads, 1);
}

TEST_F(LevelCompleteTest, WithoutAVideoTheArrowSwingsOn) {
    Run("pref float Money 0\nboot");
    Finish();
    if (ads::AdsManager::instance) ads::AdsManager::instance->node().Destroy();
    // Lets the removal of the ads manager take effect before Claim is tapped.
    session.Step();
    Run("tap Claim");
    const float angle = Panel().animatedMultiplier->arrow->localEuler().z;
    Run("wait 0.2");
    // The claim could not be served, so the arrow must be moving again and the decline below must
    // still work.
    EXPECT_NE(Panel().animatedMultiplier->arrow->localEuler().z, angle);
    Decline();
    EXPECT_EQ(Money(), 0);
}

TEST_F(LevelCompleteTest, TheHoseBarFillsAndFallsBack) {
    // A frequency of 3 adds 33 a level: 66 becomes 99, and the next level fills the bar. It then
    // falls back to 100 - 2 * 33 = 34, from where two more levels fill it again, as the reoffer
    // frequency of 2 asks.
    Run("remote hose_unlock_frequency 3\nremote same_hose_reoffer_frequency 2\npref int HoseSkinProgress 66\nboot");
    Finish();
    Run("expect text 99%");
    Decline();
    Finish();
    Run("expect text 100%\nexpect pref HoseSkinProgress == 34");
}

TEST_F(LevelCompleteTest, TheHoseBarRestsAfterADeclineAndAtTheLastHose) {
    Run(R"(remote display_hose_progress_after_reject false
           remote same_hose_reoffer_frequency 1
           boot)");
    PlayerData::LastHoseOfferRejected.Set(true);
    Run("restart");
    // The first level after the rejected offer shows no bar. The second brings it back at 25% with
    // the count of tries at 0, in keeping with a reoffer frequency of 1.
    Finish();
    EXPECT_FALSE(playtest::ShowsText("%"));
    Decline();
    Finish();
    Run("expect text 25%\nexpect pref HoseOfferTryCountAfterReject == 0");

    // Clears the rejection, so that the missing bar below is due to the hose level and not to the
    // rest after a decline.
    PlayerData::LastHoseOfferRejected.Set(false);
    Run("pref int HoseSkinLevel 99\nrestart");
    Finish();
    EXPECT_FALSE(playtest::ShowsText("%"));
}

TEST_F(LevelCompleteTest, APressAnywhereOnTheFirstPageGoesOn) {
    Run("remote shop_enabled true\npref float SkipTickets 5\nads fill\nboot");
    // The money, the tickets and the ad's banner come over the page, and do as the page does.
    const std::pair<std::string_view, std::string_view> overPage[] = {
        {"Wallet", "MoneyBar"}, {"Wallet", "TicketBar"}, {"Banner", "Strip"}};
    const auto find = [](std::string_view screen, std::string_view name) {
        const Node* holder = Scene::Current().root().Find(screen);
        // Gives null for a missing screen as well, so the assertion below can report the name.
        return holder ? holder->Find(name) : nullptr;
    };

    End();
    for (const auto& [screen, name] : overPage) {
        const Node* node = find(screen, name);
        // Checked first, because a press on something that is not there would prove nothing.
        ASSERT_TRUE(node && UiQuery::IsVisible(*node)) << name;
    }
    const Node& onward = Panel().btnTapToContinue->node();
    for (const Ref<Graphic>& graphic : ShownGraphics()) {
        // Whatever shows on the screen, a press at its centre has to arrive at the button that
        // goes on.
        EXPECT_TRUE(UiQuery::Reaches(UiQuery::ScreenCenter(graphic->node()), onward)) << graphic->node().name;
    }
    for (const auto& [screen, name] : overPage) {
        // Found anew in each round, because the round before has moved on to another level.
        const Vec2 at = UiQuery::ScreenCenter(*find(screen, name));
        // Press and release fall into separate frames, as they would for a finger.
        Input::QueuePress(at);
        session.Step();
        Input::QueueRelease(at);
        session.Step();
        // The button switched off is the sign that the page took the press.
        EXPECT_FALSE(Panel().btnTapToContinue->node().activeSelf()) << name;
        Run("until Claim");
        Decline();
        End();
    }
}

TEST_F(LevelCompleteTest, TheTicketsStandClearOfBothPages) {
    for (const auto& [width, height] : kWindows) {
        // Set before the boot, so the layout is built for this window.
        session.SetWindow(width, height);
        Run("remote shop_enabled true\npref float SkipTickets 5\nboot");
        const Rect tickets = Footprint(Scene::Find<TicketBar>()->node());
        const std::string window = fmt::format("{} x {}", width, height);
        const auto expectClear = [&](std::string_view page) {
            for (const Ref<Graphic>& graphic : ShownGraphics()) {
                const Rect area = graphic->rect().worldRect();
                // Skips what lies outside the panel, the tickets among it, and anything as large
                // as the screen, which would overlap them in any layout.
                if (!graphic->node().IsChildOf(Panel().node()) || area.size() == Screen::Size()) continue;
                EXPECT_FALSE(HasArea(Intersection(tickets, area)))
                    << graphic->node().name << " on the " << page << " page at " << window;
            }
        };
        End();
        expectClear("first");
        // The second page is measured after two seconds, when its pieces have had time to settle.
        Run("tap Continue\nuntil Claim\nwait 2");
        expectClear("second");
        // Ends this game, so that the next window begins with a boot of its own.
        session.Quit();
    }
}

TEST_F(LevelCompleteTest, TheTicketWindowEndsAfterItsLevels) {
    Run("pref int TicketUpgradeCount 2\npref int TicketUpgradeStartLevel 1\nboot");
    // The window opens at level 1. The first level leaves the count at 2, and the second clears it
    // to 0 at once instead of counting it down.
    for (const int count : {2, 0}) {
        Finish();
        Decline();
        EXPECT_EQ(PlayerData::TicketUpgradeCount(), count);
    }
}

}  // namespace
}  // namespace sudsway::meta
