/*
 * Checks the runway of dirt piles that ends a level: how tough its lines are, what they pay, how
 * checkpoints shift it and how the run stops on it. Tests either let the character run until
 * LevelStarted turns false, or hit chosen piles directly and then read the saved money, level and
 * best distance. Tests of a growing runway build a second one beside the track and move it
 * backwards, which puts the character far along it without a run. Remote values given to Boot
 * replace the defaults, so the expected numbers follow from those values and the line number.
 */
#include <gmock/gmock.h>

#include "content/templates/endings.h"
#include "core/flow/game_manager.h"
#include "core/save/player_data.h"
#include "level/collectables/collectable_money_stack.h"
#include "level/ending/dirt_ending.h"
#include "platform/storage/prefs_store.h"
#include "playtest/test_level.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

using core::GameManager;
using core::PlayerData;
using runner::PlayerController;

class EndingTest : public testing::Test {
protected:
    /// The piles by line number.
    static std::map<int, std::vector<EndDirt*>> Lines() {
        std::map<int, std::vector<EndDirt*>> lines;
        for (const auto& pile : Scene::FindAll<EndDirt>())
            lines[RoundToInt(pile->node().localPosition().z / 8)].push_back(pile.get());
        return lines;
    }

    void RunToTheEnd() {
        GameManager::StartLevel();
        session.Until([] { return !GameManager::Instance->LevelStarted; }, "the level's end");
    }

    playtest::Session session;
    playtest::TestLevel level;
};

TEST_F(EndingTest, LinesGrowTougherWithAChestLineEveryFifth) {
    level.Boot(session, 10);
    auto lines = Lines();
    EXPECT_EQ(lines[4].size(), 3);
    EXPECT_EQ(lines[4][0]->Count, 72);
    ASSERT_EQ(lines[5].size(), 1);
    EXPECT_EQ(lines[5][0]->Count, 88);
    // A chest pays 8 + 5 x (1 x 5 x 1) = 33, as the first chest line and with no checkpoint
    // passed.
    EXPECT_EQ(lines[5][0]->moneyReward, 33);
    EXPECT_FLOAT_EQ(lines[5][0]->node().localScale().x, 1.3f);
    EXPECT_EQ(lines[12][0]->Count, 392);
}

TEST_F(EndingTest, TwoPilesAtOnceEndTheLevelOnce) {
    level.Boot(session, 10);
    // Off the centre by this much, the character meets two piles of one line together. The extra
    // second afterwards gives a second level completion time to show up as level 2.
    PlayerController::instance->node().SetLocalX(1.35f);
    RunToTheEnd();
    session.Wait(1);
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_EQ(PlayerController::instance->state(), runner::PlayerState::ending);
}

TEST_F(EndingTest, OpenedChestsPayOnceEvenWhenTheGameQuitsAsTheyOpen) {
    level.Boot(session, 10);
    RunToTheEnd();
    session.Wait(2);
    // The best distance divided by the line spacing is the number of lines opened. They all lie
    // before the first chest line, so each pays the plain 8 on top of the 20 the player starts
    // with.
    const float opened = BestDistanceMarker::HighScoreRange() / 8;
    EXPECT_GE(opened, 2);
    EXPECT_EQ(PlayerData::Money().Value(), 20 + 8 * opened);

    // This pile was not in the character's path, so it is still unopened. Restarting straight
    // after the hit shows that the 8 are saved at once and not when the opening has played out.
    Lines()[0][0]->Hit(100, nullptr);
    session.Restart();
    EXPECT_EQ(PlayerData::Money().Value(), 28 + 8 * opened);
}

TEST_F(EndingTest, APassedCheckpointLetsTheNextLevelStartFurtherOn) {
    level.Boot(session, 10, {{"ending_checkpoint_system_active", "true"}});
    for (auto& [line, piles] : Lines()) {
        if (line <= 12) piles[piles.size() / 2]->Hit(1e6, nullptr);
    }
    RunToTheEnd();
    EXPECT_EQ(PlayerData::EndCheckpointCount(), 1);
    EXPECT_FLOAT_EQ(BestDistanceMarker::HighScoreRange(), 13 * 8);

    session.Restart();
    EXPECT_EQ(Lines()[0][0]->Count, 8 + 16 * 6);
    EXPECT_FLOAT_EQ(Scene::Find<DirtEnding>()->marker.HighScoreDisplay->localPosition().z, 7 * 8);
}

TEST_F(EndingTest, CheckpointsPassedOnALongCarRunwayDoNotRenumberTheLinesStillToCome) {
    level.Boot(
        session, 10,
        {{"ending_checkpoint_system_active", "true"}, {"car_wash_active", "true"}, {"car_wash_first_line", "45"}});
    Node& runway = Instantiate(content::BuildDirtEnding);
    session.Wait(0.1);
    // The count changes after the first lines are laid and before the rest are, so lines laid at
    // different times see different counts but must still share one numbering.
    PlayerData::EndCheckpointCount.Set(1);
    runway.SetLocalPosition({50, 0, -200});
    session.Wait(0.5);

    std::vector<int> ids;
    for (const auto& checkpoint : runway.GetAllInChildren<EndCheckpoint>()) ids.push_back(checkpoint->id);
    EXPECT_THAT(ids, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    // The pay of 48 carries no factor for the checkpoint passed in the meantime.
    EXPECT_EQ(runway.Require<DirtEnding>().FinalDirt()->moneyReward, 8 + 8 * 5);
}

TEST_F(EndingTest, AnEndlessRunwayKeepsNumberingItsCheckpointsAsItGrows) {
    level.Boot(session, 10, {{"ending_checkpoint_system_active", "true"}});
    Node& runway = Instantiate(content::BuildDirtEnding);
    session.Wait(0.1);
    runway.SetLocalPosition({50, 0, -300});
    session.Wait(0.5);

    std::vector<int> ids, hidden;
    for (const auto& checkpoint : runway.GetAllInChildren<EndCheckpoint>()) {
        ids.push_back(checkpoint->id);
        if (!checkpoint->node().child(0).activeSelf()) hidden.push_back(checkpoint->id);
    }
    // A runway that failed to grow would otherwise pass the loop below, which checks nothing when
    // the list is empty.
    ASSERT_GE(ids.size(), 7);
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], i);
    EXPECT_THAT(hidden, testing::ElementsAre(0));
}

TEST_F(EndingTest, TheChestsAnEndlessRunwayLaysLaterPayForTheCheckpointsPassedByThen) {
    level.Boot(session, 10, {{"ending_checkpoint_system_active", "true"}});
    Node& runway = Instantiate(content::BuildDirtEnding);
    session.Wait(0.1);
    PlayerData::EndCheckpointCount.Set(4);
    runway.SetLocalPosition({50, 0, -300});
    session.Wait(0.5);

    std::map<int, float> money;
    for (const auto& pile : runway.GetAllInChildren<EndDirt>())
        money[RoundToInt(pile->node().localPosition().z / 8)] = pile->moneyReward;
    // Laid with the level, before any checkpoint: 8 + 5 x (5 x 5 x 1). Laid after four: 8 + 5 x (8 x 5 x 5).
    EXPECT_EQ(money[25], 133);
    EXPECT_EQ(money[40], 1008);
    EXPECT_EQ(money[41], 208);

    std::vector<int> ids;
    for (const auto& checkpoint : runway.GetAllInChildren<EndCheckpoint>()) ids.push_back(checkpoint->id);
    ASSERT_GE(ids.size(), 7);
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], i);
}

TEST_F(EndingTest, HoweverStrongTheWaterTheRunEndsAtTheLastLineAndPaysForWhatWasWashed) {
    struct Case {
        std::string_view remoteKey, remoteValue;
        bool multipliers;
        /// Where the character stops, as the best distance counts it.
        float distance;
    };
    // The largest values come close to the float limit of about 3.4e38, so multiplying them
    // further can overflow to infinity; the run still has to end at a finite distance and pay a
    // finite sum.
    for (const auto& [key, value, multipliers, distance] : {Case{"ending_power_multiplier", "1e30", false, 199 * 8},
                                                            {"hose_power_multiplier", "100", true, 144},
                                                            {"ending_power_multiplier", "1000000", true, 144},
                                                            {"hose_power_multiplier", "3e38", true, 144}}) {
        SCOPED_TRACE(fmt::format("{} {}", key, value));
        // Every case needs a fresh game, since money, level and best distance would carry over
        // from the case before.
        playtest::Session run;
        playtest::TestLevel ending;
        // The multipliers come first; a runway of piles lies beyond them.
        if (multipliers) ending.Put<LevelObjectData>(content::kMultiplierEndingId, {0, 0, 10});
        ending.Boot(run, multipliers ? 400 : 10, {{std::string(key), std::string(value)}});
        const float money = PlayerData::Money().Value();
        GameManager::StartLevel();
        EXPECT_NO_THROW(run.Until([] { return !GameManager::Instance->LevelStarted; }, "the level's end", 400));
        run.Wait(1);

        EXPECT_EQ(PlayerData::CurrentLevel(), 1);
        EXPECT_FLOAT_EQ(BestDistanceMarker::HighScoreRange(), distance);
        // Summing the rewards of the clean piles gives the expected pay without knowing how far
        // the water reached, and it also catches a pile that pays twice or not at all.
        float washed = 0;
        for (const auto& pile : Scene::FindAll<EndDirt>()) washed += pile->IsClean() ? pile->moneyReward : 0;
        EXPECT_GT(washed, 0);
        EXPECT_FLOAT_EQ(PlayerData::Money().Value(), money + washed);
    }
}

TEST_F(EndingTest, ZeroesAndAbsurdRemoteValuesStillGiveARunway) {
    level.Put<CollectableMoneyStackData>(content::kMoneyStackId, {0, 0, 15});
    level.Put<CollectableMoneyStackData>(content::kMoneyStackId, {0, 0, 20}).DirtAmount = 5;
    level.Boot(session, 30,
               {{"ending_start_count", "0"},
                {"ending_distance_between_lines", "0"},
                {"double_ending_increment_per_line", "0"},
                {"ending_count_increase_per_line", "2147483647"},
                {"car_wash_active", "true"},
                {"car_wash_first_line", "2000000000"},
                {"ending_movement_speed_multiplier", "0"}});
    RunToTheEnd();
    session.Wait(1);
    EXPECT_EQ(PlayerData::Money().Value(), 28);
    // The first car line is set at two billion, yet the runway must stay short and not be laid all
    // the way there.
    EXPECT_LT(Lines().size(), 60);
}

TEST_F(EndingTest, AMoneyStackPaysOneBillAHitAsItsMudFalls) {
    // Assigning through the base type replaces these three values and leaves the rest of the
    // record, such as its position, as Put made it.
    static_cast<CollectableMoneyStackValues&>(
        level.Put<CollectableMoneyStackData>(content::kMoneyStackId, {3, 0, 50})) = {100, 4, 2};
    level.Boot(session);
    CollectableMoneyStack& stack = *Scene::Find<CollectableMoneyStack>();
    // With 100 of mud and 4 bills of 2, a bill comes due at each 25. The first 60 makes two due,
    // but a hit pays one, so the second follows with the next hit. The third hit reaches 60.2 and
    // pays nothing; 75.2 and 100.2 release the last two, and after that there is nothing left to
    // pay.
    for (const auto& [water, money] :
         {std::pair{60.f, 22}, {0.1f, 24}, {0.1f, 24}, {15.f, 26}, {25.f, 28}, {1.f, 28}}) {
        stack.Hit(water, nullptr);
        EXPECT_EQ(PlayerData::Money().Value(), money);
    }
    EXPECT_FALSE(stack.node().activeSelf());
}

}  // namespace

}  // namespace sudsway::level
