#include "core/flow/game_manager.h"
#include "meta/game_fixture.h"
#include "meta/hud/ui.h"
#include "meta/rewards/reward_collectable.h"
#include "meta/rewards/reward_dialog.h"

namespace sudsway::meta {
namespace {

using playtest::ShowsText;

class RewardTest : public GameTest {
protected:
    void SetUp() override { Run("pref float Money 0\nboot"); }

    static void SendMoney(int amount) {
        const Reward reward{.Type = RewardType::Money, .Amount = amount, .End = UI::GetMoneyBar()};
        reward.Move({300, 600, 0}, 1, &Reward::Execute);
    }
};

TEST_F(RewardTest, FliesToItsWidgetAndPaysOnArrival) {
    const int nodes = Scene::Current().nodeCount();
    SendMoney(7);
    const Ref<RewardCollectable> icon = Scene::Find<RewardCollectable>();
    Vec3 paidAt{0};
    Reward::OnRewardClaimed.Subscribe(icon.get(), [&] { paidAt = icon->node().position(); });

    Run("wait 0.9");
    EXPECT_EQ(Money(), 0);
    Run("wait 1.5\nexpect text 7.0");
    EXPECT_LT(glm::distance(paidAt, UI::GetMoneyBar()->position()), 1);
    EXPECT_EQ(Scene::Current().nodeCount(), nodes);
    Run("restart\nexpect pref Money == 7");
}

TEST_F(RewardTest, AFlightThatIsCutShortPaysOnce) {
    SendMoney(7);
    Run("wait 0.2");
    Scene::Load(core::kLevelScene);
    Run("wait 3\nexpect pref Money == 7");

    SendMoney(100);
    Run("wait 0.7\nrestart\nwait 2\nexpect pref Money == 107");
}

TEST_F(RewardTest, TheDialogShowsAmountsOrTitlesAndClaimsOnce) {
    auto& dialog = core::DialogFactory::Create<RewardDialog>();
    dialog.Initialize({{RewardType::Money, 345, "  "}, {RewardType::Ticket, 678, "A roll"}}, "Prizes");
    dialog.Show();
    Run("wait 1\nexpect text 345\nexpect text A roll");
    EXPECT_FALSE(ShowsText("678"));

    Run("tap Claim");
    dialog.Hide();
    EXPECT_EQ(Money(), 0);
    Run("wait 2\nexpect pref Money == 345\nexpect pref SkipTickets == 678");
}

}  // namespace
}  // namespace sudsway::meta
