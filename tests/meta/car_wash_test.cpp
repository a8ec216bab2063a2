/*
 * Takes the runner to the car at the end of a level and checks the wash, the offer after it and
 * what becomes of the car. ReachCar boots a test level with the wash switched on and stops when
 * the wash begins; WashByHand from the base class then steers until the car is clean. Saved values
 * that a test needs, such as the number of washed cars, have to be set before ReachCar, since it
 * boots the game. After the wash a car is either sold for money or kept for the yard.
 */
#include "level/dirt/dirty_area_clear_counter.h"
#include "meta/car_fixture.h"
#include "meta/hud/ui.h"
#include "meta/level_complete/animated_multiplier.h"
#include "meta/profile/profile_views.h"
#include "meta/rewards/reward.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "playtest/test_level.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;

class CarWashTest : public CarTest {
protected:
    /// Runs to a car that no pile stands before.
    void ReachCar(std::vector<std::pair<std::string, std::string>> remote = {}) {
        // The list is taken by value, so the settings of the wash can be added behind the caller's
        // own without touching them.
        remote.insert(
            remote.end(),
            {{"car_wash_active", "true"}, {"car_wash_first_line", "0"}, {"line_increased_per_washed_car", "0"}});
        playtest::TestLevel().Boot(session, 10, remote);
        Run("start");
        session.Until([] { return FirstCar().carWasStarted(); }, "the car");
    }
};

// The parameter is the number of cars washed before the test begins.
class EveryCarTest : public CarWashTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCarTest, IsWashedBySteeringAndSoldAtItsPrice) {
    const int washed = GetParam();
    // The checkpoint count starts at 2 so that its reset to 0 can be seen after the sale.
    Run(fmt::format("ads none\npref int WashedCarCount {}\npref int EndCheckpointCount 2", washed));
    // Only a car that is kept can lead into the yard.
    ReachCar({{"rental_move_scene_on_first_wash", "true"}});
    // The cars come round in fives: after 7 washed cars, number 2 stands there.
    EXPECT_EQ(FirstCar().id, washed % 5);
    const float before = Money();
    WashByHand();

    // With no ads to show, the tap on Video leaves the offer open, and Decline then takes the
    // plain price.
    Run("wait 2.5\ntap Video\nwait 2.5\ntap Decline\nuntil Tap to continue");
    // The price follows the number of washed cars, not the car's id: with 7 washed it is 640 +
    // 4900 = 5540.
    EXPECT_EQ(Money(), before + 640 + 700 * washed);
    EXPECT_EQ(PlayerData::WashedCarCount(), washed + 1);
    EXPECT_EQ(PlayerData::EndCheckpointCount(), 0);
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_TRUE(PlayerData::RentableCars().empty());
}

// Modulo five these give the cars 0, 1, 3, 4 and 2, so each car is washed once, and 7 also covers
// the second round.
INSTANTIATE_TEST_SUITE_P(, EveryCarTest, testing::Values(0, 1, 3, 4, 7));

TEST_F(CarWashTest, TheHintToDragStandsClearOfTheBarAndOfTheProfile) {
    ReachCar({{"leaderboard_active", "true"}, {"leaderboard_first_level", "0"}});
    Run("wait 1\nexpect text Drag up, down and sideways!");
    const auto shown = UiQuery::VisibleTexts();
    // Points into the list above, which therefore has to outlive it.
    const auto hint =
        std::ranges::find(shown, "Drag up, down and sideways!", [](const Ref<Text>& text) { return text->text; });
    ASSERT_NE(hint, shown.end());
    const Rect place = (*hint)->rect().worldRect();
    const auto* bar = Scene::Find<level::DirtyAreaClearCounter>();
    // The profile goes for the wash, and the hint keeps clear of where it stood.
    const auto* profile = Scene::Find<ProfileBar>(Search::IncludeInactive);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(profile);
    ASSERT_TRUE(profile->profileName);
    for (const Node* other : {&bar->node(), &profile->profileName->node()}) {
        EXPECT_FALSE(HasArea(Intersection(place, other->Require<RectTransform>().worldRect()))) << other->name;
    }
}

TEST_F(CarWashTest, EveryControlThatShowsDuringTheWashAnswers) {
    playtest::TestLevel().Boot(session, 10,
                               {{"car_wash_active", "true"},
                                {"car_wash_first_line", "0"},
                                {"leaderboard_active", "true"},
                                {"leaderboard_first_level", "0"},
                                {"battlepass_active", "true"},
                                {"battlepass_first_level", "0"}});
    Run("start");
    // A chest of the run brings the pass's button back to catch it.
    Reward{RewardType::Chest, 1}.Execute();
    // Gives the chest a moment to bring the button up before its visibility is checked.
    Run("wait 0.1");
    EXPECT_TRUE(UiQuery::IsVisible(*UI::GetBattlePassButton()));
    session.Until([] { return FirstCar().carWasStarted(); }, "the car");
    // And one that lands once the wash has begun.
    Reward{RewardType::Chest, 1}.Execute();
    Run("wait 1");

    // Being visible is not enough: a button that is disabled, or covered by something else, fails
    // here by name.
    for (const Ref<Button>& button : playtest::VisibleButtons()) {
        EXPECT_TRUE(button->IsInteractable() && playtest::IsReachable(button->node())) << button->node().name;
    }
}

TEST_F(CarWashTest, AJetThatStandsStillCleansOneSpotOnly) {
    ReachCar();
    Run("wait 2");
    const float left = MudLeft();
    Run("wait 10");
    // After two seconds without steering some mud is gone, but more than 0.8 of it is left. Ten
    // seconds more must change that by no more than 0.01, or the jet would be cleaning beyond its
    // spot.
    EXPECT_THAT(left, testing::AllOf(testing::Gt(0.8f), testing::Lt(0.99f)));
    EXPECT_NEAR(MudLeft(), left, 0.01f);
    EXPECT_TRUE(FirstCar().carWasStarted());
}

TEST_F(CarWashTest, AVideoPaysTheMultipleOnceHoweverOftenTheButtonsArePressed) {
    ReachCar();
    WashByHand();
    // The first video is skipped, which must leave the offer open; ads are filled again for the
    // presses below.
    Run("ads skip\nwait 5\ntap Video\nwait 5\nads fill");
    const float before = Money();
    const Ref<Button> video = playtest::FindButton("Video"), decline = playtest::FindButton("Decline");
    // No frame passes between this reading and the presses, so it is the multiple that the first
    // press works with.
    const float multiplier = video->node().root().GetInChildren<AnimatedMultiplier>()->multi;

    // Raising the clicks directly reaches the handlers without a tap on the screen, so a covered
    // button cannot hide a second payment.
    for (const Ref<Button>& button : {video, video, decline}) button->OnClick.Raise();
    Run("until Tap to continue");
    // One more press after the payment is through must not add to it.
    decline->OnClick.Raise();
    EXPECT_GT(multiplier, 1);
    // 640 is the price of the first car, as no car was washed before it.
    EXPECT_EQ(Money(), before + multiplier * 640);
}

TEST_F(CarWashTest, AKeptCarIsNotSoldAndTheMenuThenInsistsOnTheYard) {
    Run("pref int CurrentLevel 1\npref int WashedCarCount 2");
    ReachCar({{"rental_area_enabled", "true"}});
    const float before = Money();
    WashByHand();
    Run("wait 5\nexpect text Tap to continue");
    EXPECT_EQ(Money(), before);
    // Two cars were washed before, so the one kept is number 2.
    EXPECT_THAT(PlayerData::RentableCars(), testing::ElementsAre(testing::Field(&RentableCarData::id, 2)));

    // Level 3 would open with the washer's offer.
    Run("restart\nwait 3");
    EXPECT_FALSE(Offers("Settings"));
    // Each also holds for an empty list; the tap on Rental below is what proves that a button is
    // there.
    EXPECT_THAT(playtest::VisibleButtons(), testing::Each(testing::Truly([](const Ref<Button>& button) {
                    return button->node().name != "Decline" && button->node().name != "Close";
                })));
    Run("tap Rental\nuntil Rent out your car\nwait 1\ntap Close\nuntil Drag to start");
    Run("expect pref IsRentalButtonTutorialCompleted == 1");
}

TEST_F(CarWashTest, TheDriverGetsThroughTheFirstCarAndTheYardWithoutAds) {
    Run("ads none");
    ReachCar({{"rental_area_enabled", "true"}, {"rental_move_scene_on_first_wash", "true"}});
    WashByHand();
    Run("until Rental Yard\nexpect pref CurrentLevel == 1\nplay 1 idle\nexpect pref CurrentLevel == 2");
    // The first car was washed by hand above; the second comes from the level that the autopilot
    // plays after the yard.
    EXPECT_EQ(PlayerData::RentableCars().size(), 2u);
}

TEST_F(CarWashTest, ARunwayWhoseCarIsSwitchedOffStillEnds) {
    playtest::TestLevel().Boot(
        session, 10, {{"car_wash_active", "true"}, {"car_wash_first_line", "0"}, {"ending_car_active", "false"}});
    // With the car switched off there is no wash to finish the level, so the runway itself has to
    // let the level count go up.
    Run("play 1 idle\nexpect pref CurrentLevel == 1");
}

}  // namespace

}  // namespace sudsway::meta
