/*
 * Follows rentable cars through the yard: rented out, back and dirty, washed by hand or by the
 * clock, upgraded, and rented again. The fixture writes the cars as JSON into the save, boots, and
 * enters the yard through the menu's button. Tests then tap the cards, move the clock or restart,
 * and compare the screen with the saved cars. Other tests check that hints, locks and the
 * notification banner stand where they hide nothing, and that the yard's tutorial leads the player
 * there. The last ones feed in negative or malformed remote values and damaged saves.
 */
#include "content/scenes/yard_hints.h"
#include "content/screens/dialogs/notification_banner.h"
#include "core/save/save_load_system.h"
#include "meta/car_fixture.h"
#include "meta/hud/top_bars.h"
#include "meta/rental/camera_scroll.h"
#include "meta/rental/rental_area_button.h"
#include "meta/rental/rental_area_manager.h"
#include "meta/tutorial/ui_highlighter.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "playtest/test_level.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;
using playtest::ShowsText;

constexpr std::string_view kDirtyCar = R"([{"id":0,"isDirty":true}])";

// False as well for a node that has no canvas above it.
bool IsInWorld(const Node& node) {
    const auto* canvas = node.GetInParent<Canvas>();
    return canvas && canvas->isInWorld();
}

/// What a node of a canvas in the world covers of the screen.
Rect ScreenBox(const Node& node) {
    // The node must have a canvas above it, as the result is used without a check.
    const CanvasSpace space(*node.GetInParent<Canvas>());
    // Starts inside out, with the largest numbers as its minimum and the lowest as its maximum, so
    // the first corner sets both ends.
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    // The corners are projected one by one, because a canvas in the world may be seen at an angle.
    // A corner with no place on the screen counts as far outside, which stretches the box instead
    // of dropping the corner.
    for (const Vec2 corner : CornersOf(node.Require<RectTransform>().rect())) {
        const Vec2 point = space.ToScreen(space.From(node) * Vec4(corner, 0, 1)).value_or(-Screen::Size());
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

// Saved() reads the first car of the save and throws if there is none, while IsCovered() looks at
// the car in the scene. Comparing the two shows whether data and display agree.
class RentalTest : public CarTest {
protected:
    /// Writes the remote values and the save, and boots nothing.
    void Prepare(std::string_view cars, std::string_view setUp = {}) {
        // Of the two rent options, the one without a durationType lasts 20 seconds and pays 100,
        // and the one of type 2 lasts 26 hours and pays 1000. Clearing comes first, so that values
        // from an earlier call do not linger.
        Run(R"(remote-clear
            remote rental_area_enabled true
            remote rental_manual_wash_active true
            remote car_upgrade_active true
            remote rental_auto_wash_duration 90
            remote rent_duration_rewards [{"duration":20,"reward":100},{"duration":26,"durationType":2,"reward":1000}]
            pref int CurrentLevel 1)");
        // The test's own lines come last, so they can replace a default from above, such as
        // CurrentLevel or the rent options. The JSON goes in as an argument, so its braces need no
        // doubling.
        Run(fmt::format("pref string rentable_cars_json {}\n{}", cars, setUp));
    }
    void Boot(std::string_view cars, std::string_view setUp = {}) {
        Prepare(cars, setUp);
        Run("boot\nwait 0.5");
    }
    // Starts from the menu. The wait after the title lets the yard settle before its cards are
    // tapped.
    void EnterYard() { Run("tap Rental\nuntil Rental Yard\nwait 1"); }
    void OpenYard(std::string_view cars, std::string_view setUp = {}) {
        Boot(cars, setUp);
        EnterYard();
    }

    static RentableCarData Saved() { return PlayerData::RentableCars().at(0); }
    static bool IsCovered() { return FirstCar().channelCounter->node().activeInHierarchy(); }
    static float CameraX() { return Scene::Find<CameraScroll>()->cam->position().x; }
};

TEST_F(RentalTest, ARentRunsOnWhileTheGameIsClosedAndPaysOnce) {
    OpenYard(R"([{"id":1,"UpgradeLevel":2}])");
    // The payout grows by 200 per upgrade level: 1000 + 2 * 200 = 1400.
    Run("expect text +1400\ntap 26 h\nexpect text 26:00:00");
    EXPECT_TRUE(Saved().isRented);
    EXPECT_FALSE(ShowsText("Rent out your car"));

    // An hour goes by before the restart. Of 26 hours 25 are left, less the seconds spent on the
    // way, hence 24:59. The 90000 seconds added next make up the rest: 3600 + 90000 = 26 * 3600.
    Run("clock 3600\nrestart");
    EnterYard();
    Run("expect text 24:59:\nclock 90000\nuntil One of your rental car is back from work!\nrestart");
    EnterYard();
    Run("expect text Collect the rent");
    EXPECT_TRUE(IsCovered());

    const float before = Money();
    // Kept from before the tap, because the button is no longer offered afterwards. Raising its
    // click again stands for a second tap, which must not pay.
    const Ref<Button> collect = playtest::FindButton("Collect");
    Run("tap Collect");
    collect->OnClick.Raise();
    EXPECT_EQ(Money(), before + 1400);
    EXPECT_FALSE(Saved().isRented);
    EXPECT_TRUE(Saved().isDirty);
    Run("expect text Wash it");
}

TEST_F(RentalTest, ACarDrivesOffAndComesBackDirtyWhileThePlayerWatches) {
    OpenYard(R"([{"id":0}])");
    // At 10 of the 20 seconds the car is out of sight. At 17 it is on its way back, still more
    // than 1 from its place, and can't be collected from yet. After 21 it stands at 0.
    Run("tap 20 sec\nwait 10");
    EXPECT_FALSE(FirstCar().node().activeSelf());
    Run("wait 7");
    EXPECT_TRUE(IsCovered());
    EXPECT_GT(FirstCar().node().localPosition().z, 1);
    EXPECT_FALSE(Offers("Collect"));
    Run("wait 4\ntap Collect");
    EXPECT_EQ(FirstCar().node().localPosition().z, 0);
}

TEST_F(RentalTest, ATimedWashEndsByItselfAlsoAcrossARestart) {
    OpenYard(kDirtyCar);
    // The wash takes 90 seconds, which the card gives as 1 minute. After 30 of them and the way
    // back into the yard a little under a minute is left, hence 00:00:5 and one more digit.
    Run("expect text (1 min)\ntap AutoWash\nwait 30\nrestart");
    EnterYard();
    Run("expect text Washing...\nexpect text 00:00:5");
    EXPECT_TRUE(IsCovered());
    Run("until now ready to be rented\nwait 1");
    EXPECT_FALSE(IsCovered());
    EXPECT_FALSE(Saved().isDirty);
    EXPECT_TRUE(Offers("20 sec"));
}

TEST_F(RentalTest, OnlyAWatchedVideoCutsAWashShort) {
    OpenYard(kDirtyCar, "ads none");
    // Without ads a tap on Video does nothing, neither before the wash has begun nor during it.
    Run("tap Video\nwait 3\ntap AutoWash\nwait 1\ntap Video\nwait 3");
    EXPECT_TRUE(Saved().isWashing);

    // By the last check about 79 of the 90 seconds have passed, so the wash can't have run out by
    // itself and the video must have ended it.
    Run("ads fill\nwait 70\ntap Video\nwait 5");
    EXPECT_FALSE(Saved().isDirty);
    EXPECT_TRUE(Offers("20 sec"));
    EXPECT_EQ(EventCount("finished_auto_wash_with_rw"), 1u);
}

TEST_F(RentalTest, ACarIsWashedByHandEachTimeItComesBackAndTheHoseGainsNothing) {
    Boot(kDirtyCar, "pref int HoseSkinLevel 3");
    // Taken before the yard is entered, to be compared after two washes by hand.
    const float hosePower = PlayerData::HosePower().PowerValue();
    EnterYard();
    for (int round = 0; round < 2; ++round) {
        Run("tap HandWash\nwait 0.5");
        // All of the mud is there again in the second round too, so nothing is carried over from
        // the first wash.
        EXPECT_EQ(MudLeft(), 1);
        EXPECT_FALSE(ShowsText("is ready!"));
        WashByHand();
        EXPECT_FALSE(Saved().isDirty);
        // Renting the clean car out is what makes it dirty for the next round. The waits cover the
        // 20 seconds and the collecting.
        Run("wait 2\ntap 20 sec\nwait 21\ntap Collect\nwait 5");
    }
    // Washing in the yard must neither add a car to the save nor move the player on by a level.
    EXPECT_EQ(PlayerData::RentableCars().size(), 1u);
    Run("tap Close\nuntil Drag to start\nwait 1\nexpect pref CurrentLevel == 1");
    EXPECT_EQ(PlayerData::HosePower().PowerValue(), hosePower);
}

TEST_F(RentalTest, OtherCardsStepAsideForAWashByHandAndTheirClocksRunOn) {
    OpenYard(R"([{"id":0,"isDirty":true},{"id":1,"isDirty":true}])");
    const RentalCarUI& other = *Scene::Find<RentalAreaManager>()->ActiveSpots[1]->ui;
    // Raised directly instead of tapped, since the second card stands at the side of the screen.
    other.btnWashAuto->OnClick.Raise();
    Run("tap HandWash\nwait 5");
    EXPECT_FALSE(other.node().activeInHierarchy());
    // A little over 5 of the 90 seconds are gone, and the rest is shown in whole seconds rounded
    // down: 1:24. The clock text is kept up although its card is hidden.
    EXPECT_EQ(other.txtTimeRemaining->text, "00:01:24");

    WashByHand();
    EXPECT_TRUE(other.node().activeInHierarchy());
    // The wash by hand has cleaned the first car alone. The second still has its own wash to
    // finish.
    EXPECT_TRUE(PlayerData::RentableCars().at(1).isDirty);
}

TEST_F(RentalTest, EachHintStandsInTheWorldOverTheCardThatItSpeaksOf) {
    OpenYard(R"([{"id":0}])");
    const Node& hints = Scene::Find<content::YardHints>()->node();
    const Node& card = Scene::Find<RentalAreaManager>()->ActiveSpots[0]->ui->node();
    // Above the card's title, with the arrow's tip on its top edge.
    const auto isOverCard = [&] {
        // Turns the way from card to hint into the camera's own axes, so that x means sideways and
        // y means up as the player sees it, however the camera is tilted.
        const Vec3 lift = glm::inverse(Camera::Main()->node().rotation()) * (hints.position() - card.position());
        // The card's upper edge in world units. With a rect that reaches up to 100 and a scale of
        // 0.01 it lies at 1, and the hint has to stand between 1 and 1.2.
        const float top = card.Require<RectTransform>().rect().max.y * card.worldScale().y;
        return hints.Require<CanvasGroup>().alpha == 1 && std::abs(lift.x) < 0.1f && lift.y > top &&
               lift.y < top + 0.2f;
    };
    EXPECT_TRUE(ShowsText("Rent out your car"));
    EXPECT_TRUE(isOverCard());
    // While the car is away there is nothing to say about the card, so the hint fades out. It
    // comes back once the 20 seconds are over.
    Run("tap 20 sec\nwait 10");
    EXPECT_EQ(hints.Require<CanvasGroup>().alpha, 0);
    Run("wait 11\nexpect text Collect the rent");
    EXPECT_TRUE(isOverCard());
}

TEST_F(RentalTest, ALockShowsOnlyWhileTheWholeOfItIsOnTheScreen) {
    OpenYard(R"([{"id":0}])", "pref int FirstRentTutorialCompleted 1");
    const Node& lock = *Scene::Find<RentalAreaManager>()->ActiveSpots[1]->ui->lockObject;
    // The next spot peeks in at the side.
    EXPECT_EQ(lock.Require<CanvasGroup>().alpha, 0);
    // Drags the view to the left, which brings the second spot fully in. The wait lets the
    // scrolling come to rest and the lock fade in.
    Run("drag -160 0 1.5\nwait 3");
    EXPECT_EQ(lock.Require<CanvasGroup>().alpha, 1);
}

TEST_F(RentalTest, ANotificationsBannerCoversNoButtonAndIsSoonGone) {
    OpenYard(R"([{"id":0},{"id":1,"isDirty":true}])", "pref int FirstRentTutorialCompleted 1");
    Run("tap 20 sec\nuntil back from work\nwait 0.5");
    const auto shown = UiQuery::VisibleTexts();
    const auto title = std::ranges::find_if(shown, [](const Ref<Text>& text) { return text->text.ends_with("work!"); });
    ASSERT_NE(title, shown.end());
    // The title's parent is the banner itself, so its rect is the area that must be free of
    // buttons.
    const Rect banner = (*title)->node().parent()->Require<RectTransform>().worldRect();
    for (const Ref<Button>& button : playtest::VisibleButtons()) {
        const Node& node = button->node();
        // For a button of a canvas in the world the rect is in world units and can't be compared
        // with the banner's. Its centre on the screen is used instead, and other buttons must not
        // overlap at all.
        EXPECT_FALSE(IsInWorld(node) ? banner.Contains(UiQuery::ScreenCenter(node))
                                     : HasArea(Intersection(banner, node.Require<RectTransform>().worldRect())))
            << node.name;
    }
    Run("wait 3");
    EXPECT_FALSE(ShowsText("back from work"));
}

TEST_F(RentalTest, ANotificationsBannerLeavesEveryWindowItsTitleAndItsButtons) {
    // The yard, a window that is often up when a car comes back, and the tallest windows.
    const char* const screens[] = {
        R"(remote rental_area_enabled true
           pref string rentable_cars_json [{"id":0}]
           pref int CurrentLevel 1
           boot
           tap Rental
           until Rental Yard)",
        "remote DailyLoginActive false\npref int CurrentLevel 6\nads fill\nboot\nuntil New Hands",
        "remote daily_login_cooldown 1\npref int CurrentLevel 1\nboot\nuntil Daily Rewards",
        R"(remote DailyLoginActive false
           remote battlepass_first_level 2
           pref int CurrentLevel 1
           pref int CleanersPassForceTutorialShown 1
           boot
           tap Pass)",
        R"(remote DailyLoginActive false
           remote leaderboard_active true
           remote leaderboard_first_level 2
           pref int CurrentLevel 1
           pref int LeaderboardTutorialShownOnce 1
           boot
           tap League)",
    };
    for (const auto& [width, height] : kWindows) {
        for (const char* const screen : screens) {
            // Each pair of window and screen gets a session of its own, because the size is given
            // when the session is made.
            playtest::Session game({.width = width, .height = height});
            // Long enough for a window's close button to come.
            playtest::RunScript(game, fmt::format("{}\nwait 2.5", screen));
            // Shown directly, so that no car has to come back while each of these windows is open.
            content::ShowNotificationBanner({.title = "One of your rental car is back from work!",
                                             .body = "Your rental car is back, collect your money now."});
            game.Wait(0.5);
            const auto shown = UiQuery::VisibleTexts();
            const auto title = std::ranges::find(shown, "One of your rental car is back from work!",
                                                 [](const Ref<Text>& text) { return text->text; });
            ASSERT_NE(title, shown.end());
            const Node& banner = *(*title)->node().parent();
            const Rect place = banner.Require<RectTransform>().worldRect();
            // May be missing on a screen, which the check below allows for.
            const Node* adStrip = Scene::Current().root().Find("Strip");
            const auto covers = [&](const Node& node) {
                // The banner's own parts lie within its area by nature, and the ad strip is not
                // part of the window under test.
                if (node.IsChildOf(banner) || (adStrip && node.IsChildOf(*adStrip))) return false;
                return IsInWorld(node) ? place.Contains(UiQuery::ScreenCenter(node))
                                       : HasArea(Intersection(place, node.Require<RectTransform>().worldRect()));
            };
            const std::string where = fmt::format(" at {} x {} over\n{}", width, height, screen);
            for (const Ref<Button>& button : playtest::VisibleButtons()) {
                EXPECT_FALSE(covers(button->node())) << button->node().name << where;
            }
            // The list was taken with the banner up, so it holds the banner's own texts as well,
            // which covers() lets pass.
            for (const Ref<Text>& text : shown) EXPECT_FALSE(covers(text->node())) << text->text << where;
            for (const Ref<Image>& image : Scene::FindAll<Image>()) {
                // Hidden ribbons are left out, as the search by type does not promise that an
                // image can be seen.
                const bool ribbon = image->node().name == "Ribbon" && UiQuery::IsVisible(image->node());
                EXPECT_FALSE(ribbon && covers(image->node())) << where;
            }
            game.Quit();
        }
    }
}

TEST_F(RentalTest, TheHintsStandClearOfTheTickets) {
    for (const auto& [width, height] : kWindows) {
        // Set before the yard is opened and followed by Quit at the end of the round, so that the
        // next boot starts with the new size.
        session.SetWindow(width, height);
        OpenYard(R"([{"id":0}])", "remote shop_enabled true\npref float SkipTickets 5");
        ASSERT_TRUE(ShowsText("Rent out your car"));
        const Rect tickets = Footprint(Scene::Find<TicketBar>()->node());
        // The others stand as high over their cards.
        const Rect hint = ScreenBox(*Scene::Find<content::YardHints>()->rentHint->Find("Tile"));
        EXPECT_FALSE(HasArea(Intersection(tickets, hint))) << width << " x " << height;
        session.Quit();
    }
}

TEST_F(RentalTest, UpgradesAreSavedWithTheirPriceAndChangeTheLookAndTheRent) {
    OpenYard(R"([{"id":4}])", "pref float Money 1399");
    const TexturePtr plain = FirstCar().carBody->material.texture;
    // The first upgrade costs 200, which leaves 1199, and raises the shown rent from 100 to 300.
    // The second costs 1200, so the second tap must do nothing.
    Run("tap Upgrade\nexpect text +300\ntap Upgrade");
    EXPECT_EQ(Saved().UpgradeLevel, 1);
    EXPECT_EQ(Money(), 1199);
    EXPECT_NE(FirstCar().carBody->material.texture, plain);

    // Exactly the price is now in hand, which must be enough and leave 0.
    PlayerData::Money().Add(1);
    Run("tap Upgrade\nexpect text Max. Level\nexpect pref Money == 0");
    // Money is there again, but level 2 is the highest and the tap must not go beyond it.
    PlayerData::Money().Add(9000);
    Run("tap Upgrade");
    EXPECT_EQ(Saved().UpgradeLevel, 2);
}

TEST_F(RentalTest, TheCameraOpensOnTheCarThatWaitsAndScrollsWithinTheRow) {
    // The wash of car 0 starts in a far future year, so it can't be over during the test and that
    // car asks nothing of the player.
    OpenYard(R"([{"id":0,"isWashing":true,"isDirty":true,"washStartDate":"2999-01-01T00:00:00"},{"id":6},{"id":2}])",
             "pref int FirstRentTutorialCompleted 1");
    const auto& spots = Scene::Find<RentalAreaManager>()->ActiveSpots;
    ASSERT_EQ(spots.size(), 8u);
    // Spots follow the id and not the order in the save. The second one shows car 1, which the
    // save does not hold.
    EXPECT_EQ(spots[1]->car()->id, 1);
    EXPECT_EQ(spots[1]->node().position(), Vec3(16.65f, 0, 9.99f));
    EXPECT_FLOAT_EQ(CameraX(), -4.662f);

    // The two drags push against the ends of the row. The camera stops one spacing of 16.65 below
    // 0 and six spacings above it, at 99.9.
    Run("drag 900 0 2");
    EXPECT_FLOAT_EQ(CameraX(), -16.65f);
    Run("drag -900 0 5");
    EXPECT_FLOAT_EQ(CameraX(), 6 * 16.65f);
}

TEST_F(RentalTest, TheTutorialRentHasNoCountdownAndIsOverOnTheNextVisit) {
    OpenYard(R"([{"id":0}])", "remote rental_longer_tutorial_active true");
    // In the tutorial the card names no payout, and a plain Rent button takes the place of the
    // timed options.
    EXPECT_FALSE(ShowsText("+100"));
    Run("tap Rent\nwait 8");
    EXPECT_FALSE(ShowsText("On Rent!"));
    EXPECT_FALSE(ShowsText("back from work"));
    Run("tap Close\nuntil Drag to start\nwait 1");
    EnterYard();
    // The rent is over because the yard was left and entered again. It pays 120, not the 100 of
    // the option for 20 seconds.
    Run("tap Collect\nexpect pref Money == 120");
}

TEST_F(RentalTest, ANotificationOpensTheYardOnce) {
    OpenYard(R"([{"id":0}])");
    Run("tap 26 h");
    session.Quit();
    // 27 hours, one more than the rent lasts, so the money is ready when the game starts.
    session.clock().unixSeconds += 27 * 3600;
    // Set before the restart, as the game is to start from the notification. Collect can then be
    // tapped without going through the menu.
    session.SetFromNotification(true);
    Run("restart\nwait 1\ntap Collect");
    EXPECT_EQ(EventCount("rental_notification_tapped"), 1u);

    // Neither closing the yard nor a later restart may open it again, so the notification has been
    // used up.
    Run("tap Close\nwait 3");
    EXPECT_FALSE(IsInYard());
    Run("restart\nwait 3");
    EXPECT_FALSE(IsInYard());
}

TEST_F(RentalTest, ALiftedButtonKeepsItsPlaceAndGoesBackToIt) {
    Boot(R"([{"id":0}])");
    Node& button = playtest::FindButton("Rental")->node();
    // Taken while the button is lifted out of its slot. Finding the same position after its return
    // shows that lifting did not shift it.
    const Vec3 place = button.position();
    // While the tutorial points at the Rental button, the rest of the menu can't be used.
    EXPECT_FALSE(Offers("Settings"));

    UIHighlighter::StopAllHighlights();
    Run("wait 0.5");
    EXPECT_EQ(button.parent()->name, "RentalSlot");
    EXPECT_LT(glm::distance(button.parent()->position(), place), 0.01f);
    EXPECT_LT(glm::distance(button.position(), place), 0.01f);
    EXPECT_TRUE(Offers("Settings"));
}

TEST_F(RentalTest, TheDailyGiftIsAnsweredBeforeTheButtonIsPointedOut) {
    Boot(R"([{"id":0}])", R"(remote DailyLoginActive true
        pref int CurrentLevel 10
        pref int WonderWheelShownIntroduction 1)");
    const Node& button = Scene::Find<RentalAreaButton>()->btn->node();
    // Still in its slot while the daily gift is open. After the claim it moves under the
    // highlighter, which also shuts off the other buttons.
    EXPECT_EQ(button.parent()->name, "RentalSlot");

    Run("tap Claim\nwait 3");
    EXPECT_EQ(button.parent()->name, "Highlighter");
    EXPECT_FALSE(Offers("Settings"));
}

// The hand comes a moment after the menu, and the only way on from it leads through the yard.
TEST_F(RentalTest, APlayerWhoComesToTheMenuAsItOpensFollowsTheHandAndThenBuys) {
    // Boot() would wait half a second, in which the hand might already come. The player is meant
    // to arrive before it.
    Prepare(R"([{"id":0}])", "pref float Money 1000");
    Run("boot\nplay 1 good");
    EXPECT_TRUE(RentalAreaButton::IsRentalButtonTutorialCompleted());
    // The four tracks start at level 1, which makes 4 together. A higher sum shows that something
    // was bought after the tutorial.
    EXPECT_GT(PlayerData::PowerUpgradeLevel() + PlayerData::WidthUpgradeLevel() + PlayerData::RateUpgradeLevel() +
                  PlayerData::IncomeUpgradeLevel(),
              4);
}

TEST_F(RentalTest, DamagedCarsAreRepairedAndTheRestKeepEveryField) {
    // Of the five entries three survive: the negative id becomes 0, the rented car without a
    // reward is no longer rented, and the last one is sound. The entry with a text for an id and
    // the null are dropped.
    Boot(R"([{"id":-3},{"id":1,"isRented":true,"reward":null},{"id":"x"},null,{"id":2,"UpgradeLevel":1}])");
    std::vector<RentableCarData> cars = PlayerData::RentableCars();
    ASSERT_EQ(cars.size(), 3u);
    EXPECT_EQ(cars[0].id, 0);
    EXPECT_FALSE(cars[1].isRented);

    cars[2].StartRent({.duration = 2, .durationType = RentReward::Unit::Days, .reward = 7.5f});
    PlayerData::SetRentableCars({cars[2]});
    // Compares the whole text, so a field that is renamed, moved or left out shows up here. No
    // step runs after the start of the rent, so Now() still gives the same time.
    EXPECT_EQ(PrefsStore::GetString("rentable_cars_json"),
              R"([{"id":2,"UpgradeLevel":1,"isRented":true,"isDirty":false,"isWashing":false,)"
              R"("hasProgressiveModel":false,"lastRentedDate":")" +
                  FormatLocalIso(DateTime::Now()) +
                  R"(","washStartDate":"0001-01-01T00:00:00","washDuration":0.0,)"
                  R"("reward":{"duration":2,"durationType":3,"reward":7.5,"rewardIncreasePerLevel":200.0}}])");
    EXPECT_EQ(Saved().TimeRemaining(), 2 * 86400);
}

// Declared ahead because the row below points to one of its methods, while the class itself needs
// the complete row as its parameter.
class NegativeRemoteTest;

/// A remote value that would put a price or a payout below 0, and what the player does about it, which gives the
/// change in money.
struct NegativeRemote {
    std::string_view name, key, value;
    float (NegativeRemoteTest::*act)();
};

// Names the remote value in a failure, where GoogleTest would otherwise print bytes.
void PrintTo(const NegativeRemote& row, std::ostream* out) {
    *out << row.key << ' ' << row.value;
}

// Each public method plays one way of moving money under the row's remote value and returns the
// change. They are public so that the table of rows can take their addresses.
class NegativeRemoteTest : public RentalTest, public testing::WithParamInterface<NegativeRemote> {
public:
    float UpgradeTheCar() {
        // The remote line is passed as set-up and so comes after the fixture's defaults. A price
        // of -500 taken at its word would turn 10 into 510.
        OpenYard(R"([{"id":0}])", RemoteLine() + "\npref float Money 10");
        return MoneyChangeOf("tap Upgrade");
    }

    float CollectTheRent() {
        // Replaces the fixture's rent options with the single one from the row, which lasts 20
        // seconds as well, so the same button can be tapped.
        OpenYard(R"([{"id":0}])", RemoteLine());
        return MoneyChangeOf("tap 20 sec\nwait 21\ntap Collect");
    }

    // Sells a car at the end of a washing level instead of in the yard. The row's value goes in
    // with the level's other remote values, and the money is read after the start, so that only
    // the run counts.
    float SellTheCar() {
        Run("ads none");
        playtest::TestLevel().Boot(session, 10,
                                   {{"car_wash_active", "true"},
                                    {"car_wash_first_line", "0"},
                                    {"line_increased_per_washed_car", "0"},
                                    {std::string(GetParam().key), std::string(GetParam().value)}});
        Run("start");
        const float before = Money();
        WashByHand();
        // No video can be had, so the plain price is taken.
        Run("wait 2.5\ntap Video\nwait 2.5\ntap Decline\nuntil Tap to continue");
        return Money() - before;
    }

private:
    static std::string RemoteLine() { return fmt::format("remote {} {}", GetParam().key, GetParam().value); }

    // Reads the money after the yard has opened, so nothing earned or set on the way there enters
    // the difference.
    float MoneyChangeOf(std::string_view script) {
        const float before = Money();
        Run(script);
        return Money() - before;
    }
};

TEST_P(NegativeRemoteTest, MovesNoMoneyTheWrongWay) {
    // Exactly 0 is expected: a negative price must not pay the player, and a negative payout must
    // not take money.
    EXPECT_EQ((this->*GetParam().act)(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , NegativeRemoteTest,
    testing::Values(NegativeRemote{"UpgradePrice", "car_upgrade_base_price", "-500",
                                   &NegativeRemoteTest::UpgradeTheCar},
                    NegativeRemote{"RentPayout", "rent_duration_rewards", R"([{"duration":20,"reward":-500}])",
                                   &NegativeRemoteTest::CollectTheRent},
                    NegativeRemote{"SalePrice", "car_wash_base_sell_price", "-5000", &NegativeRemoteTest::SellTheCar}),
    [](const testing::TestParamInfo<NegativeRemote>& info) { return std::string(info.param.name); });

TEST_F(RentalTest, AnOptionThatIsNoRecordLeavesTheYardItsOwnOptions) {
    test::LogCapture log;
    // The first record is valid, but the null beside it makes the whole list unusable. The yard
    // then shows its built-in options, without the one for 20 seconds, and logs the key once.
    OpenYard(R"([{"id":1}])", "remote rent_duration_rewards [{\"duration\":20,\"reward\":100},null]");
    Run("expect text 5 min\nexpect text 1 day\nexpect text +4000");
    EXPECT_FALSE(ShowsText("20 sec"));
    EXPECT_EQ(log.Count("rent_duration_rewards"), 1);
}

TEST(RentOptions, ReadFromTheirTextKeepTheirUnitsAndTheDefaultRise) {
    const auto options = core::ReadJsonValue<std::vector<RentReward>>(
        "rent_duration_rewards", R"([{"duration":2,"durationType":3,"reward":1000},{"duration":1,"durationType":3},
                                     {"duration":5,"durationType":1},{"duration":3,"durationType":2},
                                     {"duration":40,"durationType":7}])");
    ASSERT_TRUE(options);
    // One entry per option, in order: a count of 1 gives "day" instead of "days", and a type
    // outside the known units reads "unknown" and has its 40 taken as seconds.
    const std::pair<std::string, int> expected[] = {
        {"days", 2 * 86400}, {"day", 86400}, {"min", 300}, {"h", 3 * 3600}, {"unknown", 40}};
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(options->size(), std::size(expected));
    for (std::size_t i = 0; i < options->size(); ++i) {
        EXPECT_EQ((*options)[i].TimeTypeString(), expected[i].first) << i;
        EXPECT_EQ((*options)[i].DurationInSeconds(), expected[i].second) << i;
    }
    // The text sets no increase, so the default of 200 per level applies: 1000 + 2 * 200.
    EXPECT_EQ(options->front().TotalReward(2), 1400);
}

}  // namespace

}  // namespace sudsway::meta
