/*
 * Drives rewards along their three routes, a flying icon, a direct call and the dialog, and checks
 * what reaches the player's saved data. The fixture boots with no money, so the balances in the
 * tests are absolute sums. Script commands let game time pass or restart the game, and direct
 * reads between them catch the state in mid-flight. The recurring rule is that a reward is paid
 * once, however its flight ends.
 */
#include "core/flow/game_manager.h"
#include "core/save/player_data.h"
#include "meta/game_fixture.h"
#include "meta/hud/ui.h"
#include "meta/rewards/reward_collectable.h"
#include "meta/rewards/reward_dialog.h"
#include "meta/upgrades/upgrade_tracks.h"

namespace sudsway::meta {
namespace {

using playtest::ShowsText;

class RewardTest : public GameTest {
protected:
    void SetUp() override { Run("pref float Money 0\nboot"); }

    static void SendMoney(int amount) {
        // This reward ends with the call while its payment comes frames later, so the flight has
        // to manage without this object.
        const Reward reward{.Type = RewardType::Money, .Amount = amount, .End = UI::GetMoneyBar()};
        reward.Move({300, 600, 0}, 1, &Reward::Execute);
    }
};

TEST_F(RewardTest, FliesToItsWidgetAndPaysOnArrival) {
    // Counted before the icon exists, so an icon left behind after its flight would make the later
    // count larger.
    const int nodes = Scene::Current().nodeCount();
    SendMoney(7);
    const Ref<RewardCollectable> icon = Scene::Find<RewardCollectable>();
    Vec3 paidAt{0};
    // Records where the icon is at the moment of the claim, which ties the payment to the arrival
    // rather than to a timer.
    Reward::OnRewardClaimed.Subscribe(icon.get(), [&] { paidAt = icon->node().position(); });

    Run("wait 0.9");
    // At 0.9 seconds the icon is still on its way, so nothing may be paid yet.
    EXPECT_EQ(Money(), 0);
    Run("wait 1.5\nexpect text 7.0");
    EXPECT_LT(glm::distance(paidAt, UI::GetMoneyBar()->position()), 1);
    EXPECT_EQ(Scene::Current().nodeCount(), nodes);
    // The restart shows that the money was saved and not merely held in memory.
    Run("restart\nexpect pref Money == 7");
}

TEST_F(RewardTest, AFlightThatIsCutShortPaysOnce) {
    SendMoney(7);
    Run("wait 0.2");
    // Loads a scene 0.2 seconds into the flight. A balance of 0 afterwards would mean a lost
    // reward, and 14 one paid twice.
    Scene::Load(core::kLevelScene);
    Run("wait 3\nexpect pref Money == 7");

    // The same with a restart in mid-flight: 7 + 100 = 107, where 7 would be a loss and 207 a
    // double payment.
    SendMoney(100);
    Run("wait 0.7\nrestart\nwait 2\nexpect pref Money == 107");
}

TEST_F(RewardTest, EachTypeGrantsOnlyItsOwnThingAndEveryClaimIsAnnounced) {
    using core::PlayerData;
    using Read = float (*)();
    // The cases below refer to these reads by index, so the order here must match their second
    // column.
    const Read reads[] = {
        [] { return PlayerData::Money().Value(); },
        [] { return PlayerData::SkipTickets().Value(); },
        [] { return PlayerData::Chests().Value(); },
        [] { return PlayerData::CleanPoints().Value(); },
        [] { return PlayerData::BattlePassPower().CollectedCount(); },
        [] { return PlayerData::BattlePassSpeed().CollectedCount(); },
        [] { return PlayerData::BattlePassRange().CollectedCount(); },
        [] { return static_cast<float>(PlayerData::BonusBucketCapacity()); },
        [] { return static_cast<float>(PlayerData::PressureWasherUpgradeLevel()); },
        [] { return static_cast<float>(PlayerData::HoseSkinLevel()); },
        [] { return PlayerData::NoAdsActive() ? 1.f : 0.f; },
    };
    // Matches no index, so each read is expected to stay unchanged.
    constexpr int kNothing = -1;
    // The amount is 3, which grants 3 of everything but the no-ads state.
    const std::pair<RewardType, int> cases[] = {
        {RewardType::Money, 0},
        {RewardType::Ticket, 1},
        {RewardType::Chest, 2},
        {RewardType::CleanPoint, 3},
        {RewardType::Power, 4},
        {RewardType::Speed, 5},
        {RewardType::Range, 6},
        {RewardType::BucketCapacity, 7},
        {RewardType::PressureLevel, 8},
        {RewardType::HoseLevel, 9},
        {RewardType::NoAds, 10},
        {RewardType::DoubleWater, kNothing},
        {RewardType::Rainfall, kNothing},
        {RewardType::DoublePower, kNothing},
        {RewardType::DoubleRange, kNothing},
        {RewardType::DoubleCleaningPoint, kNothing},
        {static_cast<RewardType>(16), kNothing},
    };
    int claims = 0, washers = 0, hoses = 0;
    Reward::OnRewardClaimed.Subscribe(&session.app(), [&] { ++claims; });
    // Levels granted reach the washer and the hose at once, as a bought level does.
    PressureWasherUpgrade::OnUpgraded.Subscribe(&session.app(), [&] { ++washers; });
    HoseUpgrade::OnUpgraded.Subscribe(&session.app(), [&] { ++hoses; });
    for (const auto& [type, grants] : cases) {
        // Grants pile up from case to case, so each case is judged by the difference it makes.
        std::vector<float> before;
        for (const Read read : reads) before.push_back(read());
        Reward{.Type = type, .Amount = 3}.Execute();
        for (int i = 0; i < std::ssize(reads); ++i) {
            // For Money, read 0 must rise by 3 and the others by 0. Read 10 is a yes or no state,
            // so it rises from 0 to 1 whatever the amount.
            const float gain = i != grants ? 0 : i == 10 ? 1 : 3;
            EXPECT_EQ(reads[i]() - before[i], gain) << static_cast<int>(type) << " read " << i;
        }
    }
    // Types that grant nothing, and even the value outside the list, still announce their claim.
    EXPECT_EQ(claims, std::ssize(cases));
    // Three levels granted together raise one event, not three.
    EXPECT_EQ(washers, 1);
    EXPECT_EQ(hoses, 1);
    EXPECT_EQ(log.Count("Trying to claim an unknown reward, this should not happen!"), 1);
}

TEST_F(RewardTest, TheDialogShowsAmountsOrTitlesAndClaimsOnce) {
    auto& dialog = core::DialogFactory::Create<RewardDialog>();
    // A blank title counts as none, so the first reward shows its amount, while the second shows
    // its title in place of 678.
    dialog.Initialize({{RewardType::Money, 345, "  "}, {RewardType::Ticket, 678, "A roll"}}, "Prizes");
    dialog.Show();
    Run("wait 1\nexpect text 345\nexpect text A roll");
    EXPECT_FALSE(ShowsText("678"));

    Run("tap Claim");
    // Hiding the dialog right after the tap must neither drop the claim nor repeat it: the money
    // is still 0 here and ends at 345, not 690.
    dialog.Hide();
    EXPECT_EQ(Money(), 0);
    Run("wait 2\nexpect pref Money == 345\nexpect pref SkipTickets == 678");
}

}  // namespace
}  // namespace sudsway::meta
