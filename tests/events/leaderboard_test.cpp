/*
 * Covers the league from its arithmetic to its screens: ordinals, the placing of a score among
 * generated opponents, promotion prizes, remote division lists, the tutorial and the profile. The
 * screen tests share a fixture that writes remote values and prefs, boots at level 1 with a chosen
 * number of points, and then drives the game with scripted taps and restarts. A restart keeps the
 * save, so it shows what was really stored.
 */
#include <algorithm>

#include "content/data/divisions.h"
#include "core/flow/game_manager.h"
#include "events/leaderboard/leaderboard_in_game.h"
#include "meta/game_fixture.h"
#include "platform/ui/text.h"

namespace sudsway::events {
namespace {

using core::PlayerData;
using playtest::ShowsText;

class LeaderboardTest : public meta::GameTest {
protected:
    // The extra lines come after the defaults and before boot, so a test can override a value set
    // above them, such as the first level 2 with 9.
    void Boot(int points, std::string_view more = {}) {
        Run(fmt::format(R"(remote-clear
                           remote leaderboard_active true
                           remote leaderboard_first_level 2
                           remote popup_pressure_washer_upgrade_first_level 99
                           pref int CurrentLevel 1
                           pref int LeaderboardTutorialShownOnce 1
                           pref float CleanPoints {}
                           {}
                           boot
                           wait 2)",
                        points, more));
    }

    static LeaderboardPopup& Table() { return *App::Current().scene().root().GetInChildren<LeaderboardPopup>(); }

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Ref<Item>& row : Table().allLeaders) rows.push_back(row->username->text + " " + row->score->text);
        return rows;
    }
};

TEST(Ordinal, ReadsAsEnglish) {
    for (const std::string text : {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "102nd", "111th"}) {
        // stoi reads the digits and stops at the suffix, so one text gives both the number and the
        // expected answer.
        EXPECT_EQ(Ordinal(std::stoi(text)), text);
    }
}

/// The place for a score, read straight off the scores from the highest: ties share the first place of their score.
int PlaceAmong(const std::vector<int>& scores, int score, int playerCount) {
    // The scores must be non-empty and run from high to low. For 12, 12, 9, 9, 5 the score 9 is
    // found at index 2 and takes place 2, while 12 is found at index 0 and is lifted to place 1.
    if (const auto equal = std::ranges::find(scores, score); equal != scores.end()) {
        return std::max(1, static_cast<int>(equal - scores.begin()));
    }
    if (scores.back() > score) return playerCount + 1;
    if (scores.front() < score) return 1;
    // Reached only when the score lies strictly between two entries, so the search from the low
    // end must find one. With 12, 12, 9, 9, 5 a score of 7 stops at 9, whose first index 2 gives
    // place 3.
    const int nearestAbove = *std::find_if(scores.rbegin(), scores.rend(), [score](int s) { return s > score; });
    return 1 + static_cast<int>(std::ranges::find(scores, nearestAbove) - scores.begin());
}

TEST(DivisionRanks, TiesGapsAndBothEndsPlaceThePlayer) {
    // Many opponents in a narrow range tie; few in a wide one leave gaps.
    for (const auto [playerCount, lowest, highest] : {std::tuple{30, 5, 12}, std::tuple{8, 0, 40}}) {
        DivisionData division;
        division.Type = DivisionType::Silver;
        division.PlayerCount = playerCount;
        division.MaxScore = highest;
        division.GenerateRanks(lowest);
        std::vector<int> scores;
        scores.reserve(playerCount + 2);
        for (int rank = 0; rank < playerCount + 2; ++rank) scores.push_back(division.GetScore(rank));
        ASSERT_TRUE(std::ranges::is_sorted(scores, std::greater{}));

        for (int score = lowest - 2; score <= highest + 2; ++score) {
            EXPECT_EQ(division.GetRankByScore(score), PlaceAmong(scores, score, playerCount))
                << score << " among " << playerCount;
        }
        EXPECT_EQ(division.GetScore(playerCount + 5), lowest);
    }
}

TEST_F(LeaderboardTest, WashingClimbsTheTableAndAPromotionPaysOnce) {
    Boot(5, "remote cp_generate_cooldown_multiplier 0.1");
    Run("tap League\nwait 2\nexpect text Promote to Silver\ntap Close\nwait 0.5");
    const int before = LeaderBoardData::LastShownRank();
    Run("play 1 good\nwait 1\ntap League\nwait 2");
    EXPECT_LT(LeaderBoardData::LastShownRank(), before);

    PlayerData::CleanPoints().Set(200);
    const float money = Money();
    Run("restart\nwait 2\nexpect text Promotion Rewards!\ntap Claim\nwait 3\nexpect text Promote to Gold");
    // The second restart comes after the claim; the gain of 500 measured across both shows that
    // the prize was not paid again.
    Run("restart\nwait 2\ntap League\nwait 2");
    EXPECT_FALSE(ShowsText("Promotion Rewards!"));
    EXPECT_EQ(Money() - money, 500);
}

TEST_F(LeaderboardTest, TheLockedTileOpensTheTableAsTheLeagueDoes) {
    Boot(5, "remote leaderboard_first_level 9");
    Run("tap Unlocks at Level 9\nwait 2\nexpect text Promote to Silver");
    EXPECT_FALSE(core::GameManager::Instance->LevelStarted);
}

TEST_F(LeaderboardTest, QuittingOverThePrizeStillPaysItOnce) {
    Boot(200);
    // Two restarts without a tap on Claim: 520 is the 500 of this promotion on top of an opening
    // balance of 20.
    Run("expect text Promotion Rewards!\nrestart\nwait 2\nrestart\nexpect pref Money == 520");
}

TEST_F(LeaderboardTest, APromotionAndAnOfferOpenOneAfterTheOther) {
    Boot(200, "remote popup_pressure_washer_upgrade_first_level 2");
    Run("wait 8\nexpect text Promotion Rewards!");
    EXPECT_FALSE(ShowsText("Better Washer"));
    Run("tap Claim\nwait 2\ntap Close\nuntil Better Washer");
}

TEST_F(LeaderboardTest, APromotionThatIsLostBeforeItShowsDoesNotPayTheLastPrizeAgain) {
    Boot(500, R"(pref string PlayerLeaderboardRecordData {"maximumReachedDivision":1,"newPromoted":true})");
    Run("tap League\nwait 2\nexpect text Promote to Gold");
    EXPECT_FALSE(ShowsText("Promotion Rewards!"));

    // Going from 500 to 700 points brings a prize to claim, and the balance of 1520 is 1500 above
    // the opening 20.
    Run("pref float CleanPoints 700\nrestart\nwait 2\ntap Claim\nwait 3\nexpect pref Money == 1520");
}

TEST_F(LeaderboardTest, TheSameSaveShowsTheSameOpponentsWhoMoveWithTheClock) {
    Boot(60);
    Run("tap League\nwait 2");
    const std::vector<std::string> rows = Rows();
    EXPECT_GT(std::set(rows.begin(), rows.end()).size(), 18u);
    Run("restart\nwait 1\ntap League\nwait 2");
    EXPECT_EQ(Rows(), rows);

    Run("clock 18000\nrestart\nwait 1\ntap League\nwait 2");
    EXPECT_EQ(LeaderBoardData::TotalMinutesPassedForLeaderboardUpdate(), 60);
    EXPECT_NE(Rows(), rows);
}

TEST_F(LeaderboardTest, TabsSwitchMidClimbAndTheBestPlayerStandsOnThePodium) {
    Boot(1'000'000);
    Run("tap Claim\nwait 2\ntap BronzeTab\ntap ChampionTab\nwait 0.1\ntap GoldTab\nwait 2");
    EXPECT_FALSE(ShowsText("1000000") && Table().playerItemContainer->activeSelf());
    EXPECT_EQ(Table().allLeaders[0]->GetRank(), 1);
    Run("tap ChampionTab\nwait 2");
    EXPECT_TRUE(Table().top3[0]->GetPlayerInfo().IsPlayer);
    EXPECT_FALSE(Table().allLeaders[2]->node().activeSelf());
}

TEST_F(LeaderboardTest, OnlyASoundRemoteListReplacesTheBuiltInOne) {
    const auto list = [](int divisions, int goldPlayers, int goldTop) {
        std::vector<DivisionData> all(divisions);
        for (int i = 0; i < divisions; ++i) {
            all[i].Type = static_cast<DivisionType>(i);
            // Only the third division varies. The others get 7 players and tops of 100, 200, 400
            // and so on, so a third top of 150 breaks the rising order while 300 keeps it.
            all[i].PlayerCount = i == 2 ? goldPlayers : 7;
            all[i].MaxScore = i == 2 ? goldTop : 100 * (i + 1);
        }
        return ToJsonText(all);
    };
    // A player count of 7 for Bronze means that the list was taken, 50 that the built-in one
    // stayed. One bad division is enough to reject the whole list, since Bronze itself is sound in
    // the cases with a changed third entry.
    const std::pair<std::string, int> cases[] = {{list(5, 7, 300), 7},   {"[{", 50},
                                                 {list(4, 7, 300), 50},  {list(5, 2'000'000'000, 300), 50},
                                                 {list(5, -3, 300), 50}, {list(5, 7, 150), 50},
                                                 {list(6, 7, 300), 50}};
    Boot(0);
    for (const auto& [text, bronzePlayers] : cases) {
        Run(fmt::format("remote leaderboard_divisions_json {}\nrestart", text));
        const DivisionData& bronze = content::Leaderboard().GetDivision(DivisionType::Bronze);
        EXPECT_EQ(bronze.PlayerCount, bronzePlayers) << text;
        // A score below the lowest falls behind all opponents, at place 8 of 7 or 51 of 50, which
        // also shows that ranks exist for the list in use.
        EXPECT_EQ(bronze.GetRankByScore(-1), bronzePlayers + 1);
        EXPECT_FALSE(bronze.rewards.GetRewards().empty());
    }
}

TEST_F(LeaderboardTest, TheTutorialOpensByItselfOnce) {
    Boot(0, "pref int LeaderboardTutorialShownOnce 0");
    Run("wait 2\nexpect text How It Works\nrestart\nwait 4");
    EXPECT_FALSE(ShowsText("Clean League"));
}

TEST_F(LeaderboardTest, TheProfileKeepsOnlyWhatIsSaved) {
    Boot(0);
    const auto chooseLast = [this] {
        Run("tap Profile\nwait 1.5\ntap Frame\nwait 0.1");
        const auto items = App::Current().scene().root().GetAllInChildren<meta::ProfileIconItem>();
        playtest::TapAt(session, UiQuery::ScreenCenter(items.back()->node()));
    };
    const auto saveAs = [this](std::string name) {
        App::Current().scene().root().GetInChildren<InputField>()->SetText(std::move(name));
        Run("tap Save\nwait 0.3");
    };
    chooseLast();
    saveAs("   ");
    Run("expect text Unable to save\ntap Close\nwait 1");
    // A refused name must leave the frame unsaved as well, which is why the frame is chosen again
    // below.
    EXPECT_EQ(PlayerData::ProfileData().profileBorderId, 0);

    chooseLast();
    saveAs("Robin");
    Run("restart\nwait 1\nexpect text Robin");
    EXPECT_EQ(PlayerData::ProfileData().profileBorderId, 7);
}

}  // namespace
}  // namespace sudsway::events
