/*
 * Drives the start menu through scripted play sessions and checks what a press on it does, what
 * its cards offer for money or tickets, and what ends up in the save. The tests send script lines
 * to a session and then look at the visible texts, the offered buttons and the player data. Remote
 * values and prefs stand before the boot line, so that the menu comes up with them. A
 * parameterised test boots the menu into several states and presses on the graphics found there,
 * none of which may start a level. The save warning test runs without the fixture, on a folder
 * that it damages itself.
 */
#include <fstream>

#include "core/flow/game_manager.h"
#include "meta/game_fixture.h"
#include "meta/hud/top_bars.h"
#include "meta/rewards/reward.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using playtest::ShowsText;
using MenuTest = GameTest;

// Climbs to the root and joins the names on the way back down, so a button under a panel reads
// "Root/Panel/Button". The root gets no slash before it, so a search for "/SwipeHint" matches
// nodes below the root.
std::string PathOf(const Node& node) {
    return node.parent() ? PathOf(*node.parent()) + "/" + node.name : node.name;
}

/// What the menu shows over the runway, but for the hint that asks for the drag.
std::vector<Ref<Graphic>> MenuGraphics() {
    std::vector<Ref<Graphic>> graphics = Scene::FindAll<Graphic>();
    std::erase_if(graphics, [](const Ref<Graphic>& graphic) {
        // May be null for a graphic outside a canvas. The condition below tests for that before it
        // asks the canvas anything, so the order of its terms matters.
        const Canvas* canvas = graphic->node().GetInParent<Canvas>();
        const auto* text = dynamic_cast<const Text*>(graphic.get());
        return !graphic->isActiveAndEnabled() || graphic->color.a <= 0 || (text && text->text.empty()) || !canvas ||
               canvas->isInWorld() || canvas->rootCanvas().sortingOrder < 0 || !UiQuery::IsVisible(graphic->node()) ||
               PathOf(graphic->node()).find("/SwipeHint") != std::string::npos;
    });
    return graphics;
}

/// Its middle, and points near its edges, where a part that stands out over what lies beneath may be pressed.
std::vector<Vec2> PointsOn(const Graphic& graphic) {
    // Without an area on the screen there is nothing to press, and the caller's loop simply has no
    // points to go through.
    const auto area = UiQuery::ScreenArea(graphic.node());
    if (!area) return {};
    std::vector<Vec2> points;
    // Nine points, in from the edges by a fifth of the size. An area from (100, 200) to (300, 400)
    // gives x of 140, 200 and 260 and y of 240, 300 and 360.
    for (const float x : {0.2f, 0.5f, 0.8f}) {
        for (const float y : {0.2f, 0.5f, 0.8f}) points.push_back(glm::mix(area->min, area->max, Vec2{x, y}));
    }
    return points;
}

TEST_F(MenuTest, APressOffTheButtonsStartsTheLevelAndClearsTheMenu) {
    // Settings and a purchase are tapped first, to show that presses on buttons leave the level
    // unstarted.
    Run("boot\nexpect text Level 1\nexpect text 20.0\ntap Settings\nwait 0.3\ntap Buy Power");
    EXPECT_FALSE(core::GameManager::Instance->LevelStarted);

    // There is no release: the press alone has to start the level, within a single step.
    Input::QueuePress({700, 1200});
    session.Step();
    EXPECT_TRUE(core::GameManager::Instance->LevelStarted);
    Run("wait 0.3");
    for (const auto* button : {"Settings", "Sound", "Buy Power"}) EXPECT_FALSE(Offers(button)) << button;
    EXPECT_FALSE(ShowsText("Drag to start"));
}

/// A state that the menu can show: what comes before the boot, and after it the lines and boosters that lead there.
struct MenuState {
    // Also becomes the end of the test's name, so it must be unique among the states and hold no
    // spaces or punctuation.
    const char* name;
    std::string script;
    std::string afterBoot;
    std::vector<RewardType> boosters;
};

// GoogleTest finds this overload by the type's namespace and prints the name. Without it a failure
// would show the raw bytes of the struct.
void PrintTo(const MenuState& state, std::ostream* out) {
    *out << state.name;
}

/// Past every introduction and popup, so that the menu lies open.
constexpr const char* kEveryIntroductionSeen = R"(remote DailyLoginActive false
    pref int WonderWheelShownIntroduction 1
    pref int DoubleWaterAbilityPopupShownOnce 1
    pref int RainAbilityPopupShownOnce 1
    pref int LeaderboardTutorialShownOnce 1
    pref int IsRentalButtonTutorialCompleted 1
    pref int CleanersPassForceTutorialShown 1)";

class EveryMenuTest : public MenuTest, public testing::WithParamInterface<MenuState> {};

// The presses go on in one running menu, so a press that opens or folds something changes what
// later presses meet. The list of graphics is still the one taken before the first press.
TEST_P(EveryMenuTest, NoPressOnAnythingItShowsStartsTheLevel) {
    // The state's own lines go between the shared remote values and the boot. Braces inside them
    // are left alone here, because formatting does not read its arguments as patterns.
    Run(fmt::format(R"(remote leaderboard_active true
        remote leaderboard_first_level 9
        remote battlepass_active true
        remote rental_area_enabled true
        {}
        boot)",
                    GetParam().script));
    Run(GetParam().afterBoot);
    // Granted after the boot lines, on top of the state that those led to. The wait that follows
    // lets the menu settle before its graphics are gathered.
    for (const RewardType booster : GetParam().boosters) Reward{booster, 10}.Execute();
    Run("wait 1");
    for (const Ref<Graphic>& graphic : MenuGraphics()) {
        // An earlier press may have removed a graphic from the list, so the handle is tested
        // before its points are asked for. A point that something has only just left is waited
        // out, step by step, before it is pressed.
        for (const Vec2 point : graphic ? PointsOn(*graphic) : std::vector<Vec2>{}) {
            while (UiQuery::IsJustVacated(point)) session.Step();
            Input::QueuePress(point);
            session.Step();
            // Let go far off the screen, so that the press does not end on the part where it began
            // and set off its click.
            Input::QueueRelease(-Screen::Size());
            session.Step();
            // Ends the test at the first failure, since the menu is gone once the level has
            // started and later presses would say nothing about it.
            ASSERT_FALSE(core::GameManager::Instance->LevelStarted)
                << PathOf(graphic->node()) << " at " << point.x << ", " << point.y;
        }
    }
}

// CurrentLevel counts from 0, so 2 opens level 3, below the first league level of 9 set in the
// test, and 20 opens level 21. Scripts that pass through fmt::format double the braces of their
// JSON, and the plain ones must not.
INSTANTIATE_TEST_SUITE_P(
    , EveryMenuTest,
    testing::Values(MenuState{"LockedLeagueAndYard",
                              "pref int CurrentLevel 2\npref int LastWasherUpgradeOfferShownLevel 3"},
                    MenuState{"EventsProfileWheelYardAndABooster",
                              fmt::format("{}\npref int CurrentLevel 10\npref string rentable_cars_json [{{\"id\":0}}]",
                                          kEveryIntroductionSeen)},
                    MenuState{"OffersForTicketsAndAPassToCollect",
                              fmt::format(R"({}
                      pref int CurrentLevel 20
                      pref float SkipTickets 5
                      pref float Chests 30
                      pref int PressureUpgradeRejectCount 2)",
                                          kEveryIntroductionSeen),
                              "wait 4\ntap Close"},
                    MenuState{"EveryCardForATicket", fmt::format(R"({}
                      remote shop_enabled true
                      pref int CurrentLevel 20
                      pref float SkipTickets 1
                      pref float Money 0)",
                                                                 kEveryIntroductionSeen)},
                    MenuState{"EveryBoosterTimed",
                              fmt::format("{}\npref int CurrentLevel 20", kEveryIntroductionSeen),
                              "",
                              {RewardType::DoubleWater, RewardType::Rainfall, RewardType::DoublePower,
                               RewardType::DoubleRange, RewardType::DoubleCleaningPoint}},
                    MenuState{"TheYardsTutorial", fmt::format(R"({}
                      pref int IsRentalButtonTutorialCompleted 0
                      pref int CurrentLevel 10
                      pref string rentable_cars_json [{{"id":0}}])",
                                                              kEveryIntroductionSeen)}),
    [](const testing::TestParamInfo<MenuState>& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TheTicketBarHiddenUntilTicketsAreBoughtLetsAPressThrough) {
    Run("remote shop_enabled true\nboot\nwait 1");
    // The bar has to be found although it is hidden, because its node tells where to press.
    const TicketBar* tickets = Scene::Find<TicketBar>();
    ASSERT_TRUE(tickets);
    Input::QueuePress(UiQuery::ScreenCenter(tickets->node()));
    session.Step();
    Input::QueueRelease(UiQuery::ScreenCenter(tickets->node()));
    session.Step();
    EXPECT_TRUE(core::GameManager::Instance->LevelStarted);
}

// One tap on a toggle saves -1 and a second brings back 0, so Music, tapped twice, reads 0 after
// the restart while the other two read -1.
TEST_F(MenuTest, SettingsUnfoldAndAreKept) {
    Run("boot");
    EXPECT_FALSE(Offers("Sound"));
    Run(R"(tap Settings
           wait 0.3
           tap Sound
           tap Vibration
           tap Music
           tap Music
           restart
           expect pref SoundToggle == -1
           expect pref VibrationToggle == -1
           expect pref MusicToggle == 0)");
}

// The price is 10 plus 10 per level. From level 1 Power costs 20 and then 30, which takes 69 down
// to 19. Range still costs 20, so its card turns to the video.
TEST_F(MenuTest, BuyingRaisesThePriceAndRefreshesEveryCard) {
    Run(R"(remote shop_enabled true
           pref float SkipTickets 1
           remote power_base_price 10
           remote power_price_per_level 10
           remote range_base_price 10
           remote range_price_per_level 10
           pref float Money 69
           boot)");
    EXPECT_FALSE(Offers("Video Range"));
    Run("tap Buy Power\ntap Buy Power\nwait 0.1\nexpect pref Money == 19\nexpect text Level 3");
    EXPECT_TRUE(Offers("Video Range"));

    // With 20 in hand Range can be bought again, while Power at level 3 costs 40 and stays with
    // its video. No script line runs in between, so the cards must follow the money at once.
    core::PlayerData::Money().Add(1);
    EXPECT_FALSE(Offers("Video Range"));
    EXPECT_TRUE(Offers("Video Power"));
}

TEST_F(MenuTest, NothingIsSoldPastTheMaximum) {
    // Power starts at level 1, so the first tap reaches the maximum of 2 and the second must
    // change nothing, although the money would do.
    Run(R"(remote shop_enabled true
           pref float SkipTickets 1
           remote power_max_level 2
           pref float Money 5000
           boot
           tap Buy Power
           tap Buy Power
           expect pref PowerUpgradeLevel == 2
           expect text Max. Level)");
    // On a card that can still rise, too little money brings up the video. At the maximum that
    // must not happen either.
    core::PlayerData::Money().Set(0);
    Run("wait 0.1");
    EXPECT_FALSE(Offers("Video Power"));
}

TEST_F(MenuTest, ARewardedUpgradeGrantsTheRemoteNumberOfLevels) {
    // One tap grants all three levels: 1 + 3 = 4.
    Run(R"(remote shop_enabled true
           pref float SkipTickets 1
           remote upgrade_level_per_rw_watched 3
           pref float Money 0
           boot
           expect text +3 Level
           tap Video Power
           expect pref PowerUpgradeLevel == 4)");
    EXPECT_EQ(core::PlayerData::TicketUpgradeCount(), 0);
}

TEST_F(MenuTest, TicketUpgradesStopAtTheLimit) {
    Run(R"(remote shop_enabled true
           pref float Money 0
           pref float SkipTickets 3
           boot
           tap Video Power
           tap Video Range
           wait 0.1
           expect pref SkipTickets == 1
           expect pref TicketUpgradeCount == 2
           expect pref TicketUpgradeStartLevel == 1)");
    // One of the three tickets is left, so it is the limit of two upgrades that takes the word
    // away, not a lack of tickets.
    EXPECT_FALSE(ShowsText("Free"));
}

TEST_F(MenuTest, NoAdsTakesTheBannerStripAway) {
    Run("boot");
    const Node& strip = *Scene::Current().root().Find("BannerArea");
    EXPECT_TRUE(strip.activeSelf());
    // The strip has to go within this call, as no step is run before the check.
    Reward{RewardType::NoAds}.Execute();
    EXPECT_FALSE(strip.activeSelf());
}

TEST(SaveWarning, TellsOfADamagedSaveOnce) {
    const test::LogCapture log;
    // Declared before the session, so that it is destroyed after it and the folder outlasts its
    // user.
    const test::TempDir folder;
    playtest::Session session({.dataDir = folder.path()});
    session.Boot();
    session.Quit();
    // The first run has written its files and quit, so nothing replaces the damaged contents. Each
    // file is hit, which leaves no intact copy to load from.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        std::ofstream(file.path()) << std::string(4096, 'x');
    }

    playtest::RunScript(session, "boot\nuntil damaged\nwait 6");
    // The first warning has had 6 seconds to go away. Loading the scene anew must not bring it
    // back.
    Scene::Load(core::kLevelScene);
    session.Wait(2);
    EXPECT_FALSE(ShowsText("damaged"));
}

}  // namespace
}  // namespace sudsway::meta
