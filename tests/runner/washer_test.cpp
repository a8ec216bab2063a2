/*
 * Plays levels with a washing station and dirt areas, and checks what the washer removes, what it
 * earns and what it leaves behind. WashingLevel holds the session, the level and the lookups, and
 * WasherTest lends them to the test bodies. Upgrades and remote values have to be set before the
 * level boots, and the player and areas can be looked up only afterwards. From there the player's
 * state paces a test: washing begins at an area and running resumes behind it. Cleaning is judged
 * from the alpha of the dirt texture, earnings from the PlayerData and PressureWasher counters.
 */
#include <gmock/gmock.h>

#include "core/flow/game_manager.h"
#include "core/save/player_data.h"
#include "level/dirt/dirt_area.h"
#include "level/format/bottle_records.h"
#include "level/level_controller.h"
#include "level/station/pressure_washing_station.h"
#include "platform/effects/paint.h"
#include "playtest/autopilot.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "playtest/test_level.h"
#include "runner/player/forward_movement.h"
#include "runner/player/input_movement.h"
#include "runner/player/player_controller.h"
#include "runner/washer/dirt_effect_generator.h"
#include "runner/washer/pressure_washer.h"

namespace sudsway::runner {
namespace {

using core::PlayerData;

/// A station, and after it two short dirt areas.
struct WashingLevel {
    playtest::Session session;
    playtest::TestLevel level;
    Ref<PlayerController> player;
    std::vector<Ref<level::DirtArea>> areas;

    // The result is dropped because the call is made for its effect: the app comes first, ahead of
    // the PlayerData values that tests and Start write.
    WashingLevel() { session.app(); }

    // The tier is stored and the pieces are placed before Boot, which builds the level from them.
    // The player and the areas exist only after it, and the run starts last. Tests take areas[0]
    // to be the one at z = 15 and areas[1] the one at z = 50.
    void Start(int tier, const std::vector<std::pair<std::string, std::string>>& remote = {}) {
        PlayerData::PressureWasherUpgradeLevel.Set(tier);
        level.Put<level::PressureWashingStationData>(content::kWashingStationId, {0, 0, 10}).Capacity = 100;
        for (const float z : {15.f, 50.f}) level.Put<level::DirtAreaData>(content::kShortDirtAreaId, {0, 0, z});
        level.Boot(session, 200, remote);
        player = PlayerController::instance.get();
        areas = Scene::FindAll<level::DirtArea>();
        core::GameManager::StartLevel();
    }

    void RunUntil(PlayerState state) {
        session.Until([&] { return player->state() == state; }, "the next state");
    }

    // The extra 0.4 seconds lets the washer get to work before a test looks at it. Requires a
    // washer in the scene, since the result of Find is dereferenced unchecked.
    PressureWasher& StartWashing() {
        RunUntil(PlayerState::washing);
        session.Wait(0.4);
        return *Scene::Find<PressureWasher>();
    }

    // Both waits are needed: the player is also running on the way to the area, so waiting for
    // that state alone could end before any washing.
    void WashAnArea() {
        RunUntil(PlayerState::washing);
        RunUntil(PlayerState::running);
    }

    ChannelCounter& CounterOf(int area) const { return *areas[area]->dirts().front()->channelCounter; }
    // This is the live texture, which changes as the washer works. A test that compares with an
    // earlier state has to copy the pixels first.
    const Texture& DirtOf(int area) const { return CounterOf(area).node().Require<PaintableTexture>().texture(); }
    // Inactive objects are searched too, so the share can still be read when the text is hidden.
    static float ShownShare() { return Scene::Find<ChannelCounterText>(Search::IncludeInactive)->currentPercentage; }

    /// The most dirt that is left along the middle of an area, 0..1.
    float DirtAlongTheMiddle(int area) const {
        const Texture& dirt = DirtOf(area);
        int most = 0;
        // Takes the highest alpha in the centre column, so one missed pixel is enough to raise the
        // result. Zero therefore means a stripe without gaps.
        for (int y = 0; y < dirt.height(); ++y) most = std::max<int>(most, dirt.At(dirt.width() / 2, y).a);
        return static_cast<float>(most) / 255;
    }

    int VisibleDirt(int area) const {
        // An alpha of 60 out of 255 or less no longer counts as dirt, so faint remains pass as
        // clean.
        return static_cast<int>(std::ranges::count_if(DirtOf(area).pixels(), [](Color32 at) { return at.a > 60; }));
    }
};

// Inheriting from the level lets test bodies use its members directly. The tier test below creates
// its own instead, because it needs seven fresh levels within one test.
class WasherTest : public testing::Test, protected WashingLevel {};

TEST(Washer, EveryTierCleansAnUnbrokenStripeWiderThanTheLastAndTheCounterAgrees) {
    float lastShare = 0;
    for (int tier = 0; tier < 7; ++tier) {
        SCOPED_TRACE(tier);
        WashingLevel game;
        game.Start(tier);
        // Has to be counted before washing starts, as the base for the share that is worked out
        // below.
        const auto before = static_cast<float>(game.VisibleDirt(0));
        // Tier 0 asks for no power, tier 1 for 10 and tier 6 for 35.
        EXPECT_EQ(game.StartWashing().RequiredPowerLevel, tier == 0 ? 0 : 5 * (tier + 1));
        game.RunUntil(PlayerState::running);

        EXPECT_EQ(game.DirtAlongTheMiddle(0), 0);
        // If 1000 visible pixels shrink to 600, the counter has to show 0.4, give or take 0.01.
        EXPECT_NEAR(game.ShownShare(), 1 - static_cast<float>(game.VisibleDirt(0)) / before, 0.01f);
        EXPECT_GT(game.ShownShare(), lastShare);
        lastShare = game.ShownShare();
    }
}

TEST_F(WasherTest, TheNarrowestStripeStaysJoinedThroughTheSharpestSwerves) {
    Start(0);
    const std::vector<Color32> before(DirtOf(0).pixels().begin(), DirtOf(0).pixels().end());
    StartWashing();
    for (int frame = 0; player->state() == PlayerState::washing; ++frame) {
        // A triangle wave: Repeat climbs from 0 to 8, and taking 4 away and dropping the sign
        // folds that into 4 down to 0 and up again. The player thus swings from 2 to -2 in ten
        // frames and back in ten more, 0.4 units a frame.
        player->node().SetLocalX(std::abs(Repeat(0.4f * static_cast<float>(frame), 8) - 4) - 2);
        session.Step();
    }

    // No column of the swept band may have been jumped over on any of the crossings.
    const Texture& dirt = DirtOf(0);
    // Covers the middle quarter of the texture, for example columns 96 to 159 of 256.
    for (int x = dirt.width() * 3 / 8; x < dirt.width() * 5 / 8; ++x) {
        int untouched = 0, longest = 0;
        for (int y = 0; y < dirt.height(); ++y) {
            const int laid = before[y * dirt.width() + x].a;
            // Counts pixels in a row that had dirt and still have exactly the same alpha. A pixel
            // that was bare from the start or has been washed even slightly resets the run.
            untouched = laid > 0 && dirt.At(x, y).a == laid ? untouched + 1 : 0;
            longest = std::max(longest, untouched);
        }
        // Gaps between crossings are expected, but they must stay under a sixteenth of the height,
        // such as 32 pixels of 512.
        ASSERT_LT(longest, dirt.height() / 16) << x;
    }
}

TEST_F(WasherTest, DirtThatIsTooToughLeavesAFilmThatDoesNotCountAsClean) {
    Start(3);
    *PlayerData::GlobalPowerDropAmount = 40;
    // Even a drop of 40 leaves a power of 1, so the washer goes on working, only weakly.
    EXPECT_EQ(PressureWasher::EffectivePower(), 1);
    WashAnArea();
    // An alpha share of 0.25 is about 64 of 255, just above the 60 at which VisibleDirt still sees
    // dirt. The film is thinner than the original layer, yet the counter must hardly move.
    EXPECT_THAT(DirtAlongTheMiddle(0), testing::AllOf(testing::Gt(0.25f), testing::Lt(0.5f)));
    EXPECT_LT(ShownShare(), 0.02f);
}

TEST_F(WasherTest, TicksFollowWidthAndPowerWithinTheirBounds) {
    Start(0);
    const PressureWasher& washer = StartWashing();
    const struct {
        float width;
        int power;
        float money, cleanPoint;
    } cases[] = {{0, 6, 0, 0}, {0.5f, 6, 2, 5}, {0.01f, 1, 5, 5}, {2, 40, 0.1f, 0.225f}};
    for (const auto& each : cases) {
        *PlayerData::PowerInGameLevel = each.power;
        // The width reaches the washer through this event, as it would from the generator, so no
        // dirt has to be touched.
        DirtEffectGenerator::OnActiveCountChanged.Raise(each.width);
        EXPECT_FLOAT_EQ(washer.MoneyCd(), each.money);
        EXPECT_FLOAT_EQ(washer.CleaningPointCd(), each.cleanPoint);
    }
}

TEST_F(WasherTest, PaysOnceAtTheExitAndIsPutAwayCleanly) {
    PlayerData::IncomeUpgradeLevel.Set(6);
    Start(3);
    PressureWasher& washer = StartWashing();
    EXPECT_EQ(*InputMovement::touchSensitivity, 0.1f);
    session.Wait(2);
    EXPECT_TRUE(playtest::ShowsText("+1.5"));
    // While washing goes on, the money shows on screen and in GeneratedMoneyCount, but it is not
    // yet part of the level's earnings.
    EXPECT_EQ(*PlayerData::LevelEarnedMoney, 0);

    RunUntil(PlayerState::running);
    // Ends a wash that is already over. With 10 generated and a factor of 1.5, the earnings must
    // stay at 15 and not become 30.
    washer.Disable();
    EXPECT_GT(*PressureWasher::GeneratedMoneyCount, 5);
    EXPECT_EQ(*PlayerData::LevelEarnedMoney, 1.5f * static_cast<float>(*PressureWasher::GeneratedMoneyCount));
    EXPECT_EQ(PlayerData::CleanPoints().Value(), 0);
    // Steering is damped to 0.1 during the wash and has to return to 0.35, or the player would
    // stay sluggish for the rest of the run.
    EXPECT_EQ(*InputMovement::touchSensitivity, 0.35f);
    // Gives the scene a frame to drop the washer's helper node before looking for it.
    session.Step();
    EXPECT_FALSE(Scene::Current().root().Find("Wash Origin"));
    EXPECT_EQ(player->RightHand->parent(), player->rightHandMovingPositionAndRotation.get());
}

TEST_F(WasherTest, EarnsNothingBesideTheDirt) {
    Start(0);
    StartWashing();
    player->node().SetLocalX(3.7f);
    session.Wait(2);
    // The two speeds cancel out, which holds the player inside the area, beside the dirt, for the
    // full six seconds.
    player->forwardMovement->speed = -player->forwardMovement->extraSpeed;
    session.Wait(6);
    EXPECT_EQ(*PressureWasher::GeneratedMoneyCount, 0);

    player->node().SetLocalX(0);
    session.Wait(0.1);
    // The first coin comes within 0.1 seconds of touching dirt.
    EXPECT_EQ(*PressureWasher::GeneratedMoneyCount, 1);
}

TEST_F(WasherTest, EarnsCleanPointsWhileTheLeaderboardRuns) {
    Start(3, {{"leaderboard_active", "true"}, {"leaderboard_first_level", "1"}});
    WashAnArea();
    session.Wait(2);
    // Roughly one clean point for three coins: 30 coins should give between 8.5 and 11.5 points.
    // Dividing by 3.0 keeps the fraction.
    EXPECT_NEAR(PlayerData::CleanPoints().Value(), *PressureWasher::GeneratedMoneyCount / 3.0, 1.5);
}

TEST_F(WasherTest, OnlyTheNextAreaIsCounted) {
    Start(4);
    session.Step();
    EXPECT_FALSE(CounterOf(1).enabled());
    WashAnArea();
    // Kept as a number because the same text is reset and reused for the second area.
    const float share = ShownShare();
    EXPECT_FALSE(CounterOf(0).enabled());

    StartWashing();
    EXPECT_TRUE(playtest::ShowsText("0% clean"));
    RunUntil(PlayerState::running);
    EXPECT_NEAR(ShownShare(), share, 0.015f);
}

TEST_F(WasherTest, ASecondWasherEarnsAsMuchAgainAndKeepsItWhenItEndsEarly) {
    Start(3);
    WashAnArea();
    const int alone = *PressureWasher::GeneratedMoneyCount;

    StartWashing();
    player->ActivateSecondWasher();
    // Stops the second washer before the area ends, so its money has to be kept at that moment and
    // not at the exit.
    session.Wait(3.8);
    player->DisableSecondWasher();
    // The first washer is still at work, so ending the second must not restore normal steering.
    EXPECT_EQ(*InputMovement::touchSensitivity, 0.1f);
    RunUntil(PlayerState::running);
    // The first area brought `alone`, the second brings twice that from two washers. With 20 coins
    // alone, the total should be near 60.
    EXPECT_NEAR(*PressureWasher::GeneratedMoneyCount, 3 * alone, 4);
    EXPECT_EQ(*PlayerData::LevelEarnedMoney, *PressureWasher::GeneratedMoneyCount);
}

TEST_F(WasherTest, PatchesCanBeMovedOnToTheNextArea) {
    Start(0);
    // Both patches are remembered up front, because the sequence changes what the areas list as
    // their first dirt.
    const Ref<level::Dirty> moved = areas[0]->dirts().front(), replaced = areas[1]->dirts().front();
    auto& controller = *Scene::Find<level::LevelController>();
    controller.StartSequence(controller.ReplaceNextDirt(areas[0]));
    session.Wait(2.1);
    EXPECT_EQ(areas[1]->dirts().front(), moved);
    EXPECT_EQ(moved->node().position(), replaced->node().position());
    EXPECT_FALSE(replaced->node().activeSelf());
}

/// From muddy bottles to money, with nothing but the pointer.
TEST_F(WasherTest, BottlesThatAPlayerFillsBuyAWiderWasherThatPaysForTheFloor) {
    // The bottles alternate between the two sides, 22 units apart, so the pointer has to steer
    // across the track to reach them all.
    for (const Vec3 place : {Vec3{2, 0, 24}, Vec3{-2, 0, 46}, Vec3{2, 0, 68}}) {
        auto& bottle = level.Put<level::WaterBottleData>(content::kWaterBottleId, place);
        bottle.DirtAmount = 10;
        bottle.CurrentDirtPercentage = 1;
    }
    level.Put<level::PressureWashingStationData>(content::kWashingStationId, {0, 0, 92}).Capacity = 200;
    level.Put<level::DirtAreaData>(content::kDirtAreaId, {0, 0, 98});
    level.Boot(session, 160);
    player = PlayerController::instance.get();
    const auto playUntil = [&](PlayerState state) {
        // The frame limit turns a player who never arrives into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 3600 && player->state() != state; ++frame)
            playtest::SteerFrame(session, playtest::Style::Good);
        // A failing ASSERT leaves just this lambda, so the test body carries on after it.
        ASSERT_EQ(player->state(), state);
    };

    const float moneyBefore = PlayerData::Money().Value();
    playtest::StartLevel(session);
    playUntil(PlayerState::washing);
    EXPECT_GE(PlayerData::MaxWaterGunLevelReached(), 2);
    EXPECT_GT(PlayerData::WasherWidth(), 0.5f);
    EXPECT_EQ(Scene::Find<PressureWasher>()->RequiredPowerLevel, *PlayerData::PowerInGameLevel);

    playUntil(PlayerState::running);
    EXPECT_GT(ShownShare(), 0.3f);
    EXPECT_GT(*PressureWasher::GeneratedMoneyCount, 10);
    // Compares the gain and not the balance, which may not start at zero. It equals the coins
    // washed up, so nothing else paid the player on the way.
    EXPECT_EQ(PlayerData::Money().Value() - moneyBefore, *PressureWasher::GeneratedMoneyCount);
}

}  // namespace
}  // namespace sudsway::runner
