/*
 * Checks how a Leaderboard keeps its cached lists, the player's own score and the server in step.
 * The fixture starts the client, and a test then calls Init() on the board, which has to succeed
 * before a score can be set. Score changes show at once and are corrected when the reply comes.
 * Time is moved by hand with Run() and Step(), which decides when replies land and when the cache
 * goes stale.
 */
#include "social/leaderboard/leaderboard.h"

#include <gmock/gmock.h>

#include "social/fixtures/social_client.h"
#include "support/fake_http_client.h"

namespace sudsway::social {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class LeaderboardTest : public testing::Test {
protected:
    LeaderboardTest() {
        http->On("/player", HttpResponse::Reply(200, R"({"social_id":"me","player_name":"Ann"})"));
        http->On("/get_user", HttpResponse::Reply(200, R"({"social_id":"me","score":100})"));
        ServeBoard(0);
        EXPECT_FALSE(ann.Init());
    }

    // Serves a list in which the own row has an outdated name. A row the client has merged reads
    // "Ann", and one taken as served reads "Old name". A next of 0 means the board has no reset
    // ahead.
    void ServeBoard(int next) {
        const LeaderboardRecords global{next,
                                        {{.playerName = "Top", .socialId = "top", .score = 200},
                                         {.playerName = "Old name", .socialId = "me", .score = 100},
                                         {.playerName = "Last", .socialId = "last", .score = 50}}};
        http->On("/get_board_ext",
                 HttpResponse::Reply(200, ToJsonText(LeaderboardContainer{"NL", global, LeaderboardRecords()})));
    }
    test::Outcome Init() {
        test::Outcome outcome;
        board->Init(outcome.onSuccess(), outcome.onError());
        ann.Await(outcome.arrived());
        return outcome;
    }
    /// "Name:score" for the global rows and then the local ones.
    std::string Shown() {
        std::string shown;
        const auto show = [&](const LeaderboardContainer& lists) {
            for (const auto& list : {lists.global, lists.local}) {
                for (const BoardPlayer& row : list->GetRecords())
                    shown += fmt::format("{}:{} ", row.playerName, row.score);
            }
        };
        board->GetLeaderboard(show, {});
        ann.Step(3);
        return shown;
    }
    // Throws when the board has no own row yet, so Init() must have succeeded.
    int OwnScore() { return board->GetBoardPlayer().value().score; }

    std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>();
    test::SocialClient ann{http};
    std::optional<Leaderboard> board{std::in_place, 5};
};

TEST_F(LeaderboardTest, TheCachedBoardFollowsTheOwnScore) {
    Init();
    http->On("/5/score", HttpResponse::Reply(201));
    board->SetScore(200, {}, {});
    // On a tie the row that was there first stays ahead: Ann's 200 comes after Top's 200, and 201
    // then passes it.
    EXPECT_EQ(Shown(), "Top:200 Ann:200 Last:50 Ann:200 ");
    board->AddScore(1, {}, {});
    EXPECT_EQ(Shown(), "Ann:201 Top:200 Last:50 Ann:201 ");
    board->SetScore(10, {}, {});
    EXPECT_EQ(Shown(), "Top:200 Last:50 Ann:10 Ann:10 ");
    EXPECT_THAT(http->RequestsTo("/get_board_ext"), SizeIs(1));

    // The cache has gone stale after 30 seconds, so the next look fetches again. Ann's 10 is below
    // Last's 50, so the served row with 100 stays in the global list.
    ann.Run(30);
    EXPECT_EQ(Shown(), "Top:200 Old name:100 Last:50 Ann:10 ") << "a score below the list's last is not merged";
    EXPECT_THAT(http->RequestsTo("/get_board_ext"), SizeIs(2));
}

TEST_F(LeaderboardTest, AFailedChangeIsRolledBackWithoutLosingAnotherUnderWay) {
    Init();
    test::Outcome failed;
    http->Queue("/5/score", test::Refusal(500, 1, "no"));
    board->SetScore(900, failed.onSuccess(), failed.onError());
    // Set between the two changes, so the refusal of the first arrives while the second is still
    // under way.
    http->latency = 1;
    http->Queue("/5/score", HttpResponse::Reply(200, R"({"score":103})"));
    int reported = 0;
    board->AddScore(5, [&](const BoardPlayer& row) { reported = row.score; }, {});
    EXPECT_EQ(OwnScore(), 905);

    ann.Run(0.5);
    EXPECT_THAT(failed.errors, ElementsAre("no"));
    // The refusal takes back its own step of 800 and no more: 100 became 900, then 905, and 905 -
    // 800 leaves 105.
    EXPECT_EQ(OwnScore(), 105);
    ann.Run(1);
    EXPECT_EQ(reported, 105);
    // The callback was given the local 105, while the board ends on the 103 from the server's
    // reply.
    EXPECT_EQ(OwnScore(), 103);
}

TEST_F(LeaderboardTest, WaitersShareOneFetchAndAllHearOfItsFailure) {
    http->Queue("/get_board_ext", test::Refusal(500, 1, "first"));
    EXPECT_THAT(Init().errors, ElementsAre("first"));
    EXPECT_FALSE(board->GetBoardPlayer());
    EXPECT_EQ(Init().successes, 1);
    // Lets the cache from the successful Init() go stale, or the waiters below would be served
    // without a request.
    ann.Run(31);

    http->requests.clear();
    http->Queue("/get_board_ext", test::Refusal(500, 1, "no"));
    test::Outcome waiters;
    // The first three waiters share the refused fetch and the next three share a second,
    // successful one, which makes two requests for six calls.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) board->GetLeaderboard(waiters.onSuccess(), waiters.onError());
        ann.Step(3);
    }
    EXPECT_THAT(waiters.errors, ElementsAre("no", "no", "no"));
    EXPECT_EQ(waiters.successes, 3);
    EXPECT_THAT(http->requests, SizeIs(2));
}

TEST_F(LeaderboardTest, AScoreCannotBeSetEarlyOrOnABoardThatResetsAndADroppedBoardIsSilent) {
    test::Outcome outcome;
    board->SetScore(1, outcome.onSuccess(), outcome.onError());
    ServeBoard(1234);
    Init();
    EXPECT_EQ(board->GetNextUnixSeconds(), 1234);
    board->SetScore(1, outcome.onSuccess(), outcome.onError());
    EXPECT_EQ(OwnScore(), 100);

    board->AddScore(1, outcome.onSuccess(), outcome.onError());
    // The board goes away while AddScore() is under way. Neither of its callbacks may run after
    // that, so the errors below are those of the two SetScore() calls.
    board.reset();
    ann.Step(3);
    EXPECT_THAT(outcome.errors,
                ElementsAre("Board player not initialized!", "Can not set score to scheduled tournament!"));
    EXPECT_EQ(outcome.successes, 0);
}

}  // namespace

}  // namespace sudsway::social
