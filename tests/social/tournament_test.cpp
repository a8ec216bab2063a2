/*
 * Checks the tournament manager, its polling and the store that holds scores until the server has
 * them. A score goes to the server if it can be reached; otherwise it is kept under its tournament
 * and schedule id, sent later in one batch, and dropped once that run is over. The first test uses
 * real connections and restarts the client on one folder. The others use a fake HTTP client and
 * move time by hand, so request counts and intervals can be checked. The store is shared, so the
 * tests can write to it behind the manager's back.
 */
#include <gmock/gmock.h>

#include "platform/storage/prefs_store.h"
#include "platform/text/json.h"
#include "social/fixtures/social_client.h"
#include "social/tournament/tournament_data_store.h"
#include "social/tournament/tournament_manager.h"
#include "support/fake_http_client.h"

namespace sudsway::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr TournamentAndScheduleId kRun{7, 3};
// Starts at 500 and ends at 9000 on the server's clock.
constexpr TournamentData kRunning{7, 3, 500, 9000, TournamentState::Running};
constexpr const char* kJoined = R"({"tournaments":[{"tournament_id":1,"id":7,"schedule_id":3}]})";

HttpResponse ListOf(std::vector<TournamentData> tournaments) {
    // Each list says that the server's time is 1000, so every poll sets the clock back there.
    return HttpResponse::Reply(200, ToJsonText(TournamentsResponse{1000, std::move(tournaments)}));
}

const TournamentDataStore& Store() {
    return TournamentDataStore::Instance();
}

std::vector<int> OfflineScores() {
    std::vector<int> scores;
    for (const auto& stored : Store().GetOfflineScores(kRun)) scores.push_back(stored.Score);
    return scores;
}

// Init() completes without a server too, which the offline part of the first test relies on.
void StartTournaments(test::SocialClient& client) {
    test::Outcome started;
    TournamentManager::Init(started.onSuccess());
    client.Await(started.arrived());
}

test::Outcome AddScore(test::SocialClient& client, int score) {
    test::Outcome outcome;
    // Needs tournament 7 to be listed, as the look-up gives null otherwise.
    TournamentManager::GetTournamentById(7)->AddScore(score, outcome.onSuccess(), outcome.onError());
    client.Await(outcome.arrived());
    return outcome;
}

TEST(OfflineScoreTest, ScoresMadeOfflineSurviveARestartAndArriveOnce) {
    test::StandInBackEnd backEnd;
    backEnd.On("/tournament/all", ListOf({kRunning}));
    backEnd.On("/tournament/mine", kJoined);
    backEnd.On("/tournament/scores", R"({"added_score":30})");
    const test::TempDir folder;
    {
        test::SocialClient online(backEnd, "ann", folder.path());
        StartTournaments(online);
    }
    // Nothing is expected to answer at this address. The change is made between two clients, after
    // the online one has stored the list and the join that offline scoring needs.
    const std::string liveHost = std::exchange(backEnd.hosts.api, "localhost:1");
    {
        test::SocialClient offline(backEnd, "ann", folder.path());
        StartTournaments(offline);
        EXPECT_EQ(AddScore(offline, 10).successes, 1);
        EXPECT_EQ(AddScore(offline, 20).successes, 1);
    }
    backEnd.hosts.api = liveHost;
    // The second restart would reveal a score that is sent again.
    for (int restart = 0; restart < 2; ++restart) {
        test::SocialClient online(backEnd, "ann", folder.path());
        online.Remote("tournament_update_interval", "0.05");
        StartTournaments(online);
        // Waiting for several polls after the store is empty gives a repeated sync time to show up
        // in the count below.
        online.Await([&] { return OfflineScores().empty() && online.log.Count("/tournament/all") > 4; });
    }

    const std::vector<Json> syncs = backEnd.BodiesOf("/tournament/scores");
    ASSERT_THAT(syncs, SizeIs(1));
    const auto sent = FromJson<std::vector<PlayerScore>>(syncs[0].at("player_scores")).value();
    EXPECT_THAT(sent, ElementsAre(testing::FieldsAre(10, testing::Ge(1773144000), false),
                                  testing::FieldsAre(20, testing::_, false)));
}

class TournamentTest : public testing::Test {
protected:
    TournamentTest() {
        Serve("/player", R"({"social_id":"me"})");
        http->On("/all", ListOf({kRunning}));
        Serve("/mine", kJoined);
        EXPECT_FALSE(ann.Init());
        TournamentManager::OnTournamentsUpdated().Subscribe(&ann.app, [this] { ++updates; });
    }

    void Serve(const std::string& path, const std::string& body) { http->On(path, HttpResponse::Reply(200, body)); }
    void Start() {
        StartTournaments(ann);
        // Gives the requests that follow the list, such as the joined runs and the board, time to
        // finish.
        ann.Run(1);
    }
    void RefreshWith(std::vector<TournamentData> tournaments) {
        http->On("/all", ListOf(std::move(tournaments)));
        // 30 seconds is the normal polling interval, so the new list is fetched within this time.
        ann.Run(30);
    }

    std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>();
    test::SocialClient ann{http};
    int updates = 0;
};

TEST_F(TournamentTest, ObjectsAreUpdatedInPlaceAndOnlyAChangeCostsMoreThanOneRequest) {
    EXPECT_EQ(TournamentManager::GetTournamentById(7), nullptr);
    EXPECT_TRUE(ann.log.Contains("TournamentManager is not initialized."));
    Start();
    const std::shared_ptr<Tournament> held = TournamentManager::GetTournamentById(7);
    EXPECT_TRUE(held->HasJoined);
    ann.Run(9.9);
    // 1 second in Start() and 9.9 here make 1010.9 on a clock that began at 1000, which counts as
    // 1010 in whole seconds.
    EXPECT_EQ(held->GetRemainingSeconds(), 9000 - 1010);

    RefreshWith({kRunning});
    EXPECT_THAT(http->RequestsTo("/mine"), SizeIs(1));
    EXPECT_THAT(http->RequestsTo("/get_board"), SizeIs(1));
    EXPECT_EQ(updates, 0);

    // A new schedule under the same id reuses the object, so pointers held by callers stay
    // current. The join was for schedule 3 and no longer counts, and a Pending run counts down to
    // its start at 1500.
    RefreshWith({{7, 4, 1500, 9000, TournamentState::Pending}});
    EXPECT_EQ(TournamentManager::GetTournamentById(7), held);
    EXPECT_FALSE(held->HasJoined);
    EXPECT_EQ(held->GetRemainingSeconds(), 1500 - TournamentManager::GetServerTime());

    RefreshWith({});
    EXPECT_THAT(TournamentManager::GetTournaments(), IsEmpty());
    // The tournament has left the list, but an object still held is marked as Completed.
    EXPECT_EQ(held->TournamentData.tournamentState, TournamentState::Completed);
    EXPECT_EQ(updates, 2);
}

TEST_F(TournamentTest, PollingQuickensOnlyWhileARunIsAboutToEnd) {
    Start();
    // With the time at 1000 in each reply, 31 seconds are left in the first case, 30 in the second
    // and none in the third. Only the second polls about every 5 seconds, 12 times a minute; the
    // others stay at 30 seconds.
    for (const auto& [end, polls] : {std::pair(1031, 2), {1030, 12}, {1000, 2}}) {
        RefreshWith({{7, 3, 0, end, TournamentState::Running}});
        // The new interval applies once the changed list has arrived, so this settles before the
        // count starts.
        ann.Run(30);
        http->requests.clear();
        ann.Run(60);
        EXPECT_NEAR(http->RequestsTo("/all").size(), polls, 1) << end;
    }
}

TEST_F(TournamentTest, WithNoTournamentListedTheLatestResultCanStillBeClaimed) {
    http->On("/all", ListOf({}));
    Serve("/result", R"({"tournaments":[{"id":7,"schedule_id":2,"state":2},{"id":7,"schedule_id":5,"state":2}]})");
    Start();
    const std::shared_ptr<TournamentResult> result = TournamentManager::GetTournamentResultById(7);
    ASSERT_TRUE(result);
    // Two results exist for id 7, from schedules 2 and 5, and the later one is offered.
    EXPECT_EQ(result->TournamentData.scheduleID, 5);

    Serve("/result", "{}");
    test::Outcome claim;
    result->Claim(claim.onSuccess(), claim.onError());
    ann.Run(1);
    EXPECT_EQ(claim.successes, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(TournamentManager::GetTournamentResultById(7), nullptr);
}

TEST_F(TournamentTest, ScoresNeedAJoinAndARefusedOneLeavesEarlierScoresAlone) {
    Serve("/mine", "{}");
    // Stored before the start, to show that the refused score of 1 is not added to it and does not
    // remove it.
    Store().SaveOfflineScore(kRun, 5);
    Start();
    EXPECT_THAT(AddScore(ann, 1).errors, ElementsAre("Cannot add score to this tournament."));
    EXPECT_THAT(OfflineScores(), ElementsAre(5));

    Serve("/join", R"({"board_players":[{"social_id":"me"}]})");
    std::vector<BoardPlayer> board;
    // Joining hands over the board from the reply and makes the same tournament accept scores,
    // without a new list.
    TournamentManager::GetTournamentById(7)->Join([&](const auto& rows) { board = rows; }, {});
    ann.Run(1);
    EXPECT_THAT(board, SizeIs(1));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(AddScore(ann, 1).successes, 1);
}

TEST_F(TournamentTest, TheStoredBoardCountsEachScoreOnce) {
    const HttpResponse credited = HttpResponse::Reply(200, R"({"added_score":15})");
    const HttpResponse board = HttpResponse::Reply(200, R"({"board_players":[{"social_id":"me","score":100}]})");
    const HttpResponse none = http->fallback;
    Start();
    // Each pass builds on the board the last one stored. A fetched board of 100 stands as it is.
    // Without one, the credited 15 is added, not the 10 that was sent, for 115. With neither reply
    // the local 10 makes 125. When the board arrives but the score does not, 100 + 10 gives 110.
    for (const auto& [scoreReply, boardReply, stored] :
         {std::tuple(credited, board, 100), {credited, none, 115}, {none, none, 125}, {none, board, 110}}) {
        http->On("/score", scoreReply);
        http->On("/get_board", boardReply);
        AddScore(ann, 10);
        EXPECT_EQ(Store().GetTournamentBoardResponse(kRun).value().boardPlayers.at(0).score, stored);
    }
}

TEST_F(TournamentTest, OnlyTheCodes4002To4005EndARunAsAStatusOrInTheBody) {
    Start();
    for (const int code : {500, 4001, 4002, 4003, 4004, 4005, 4006}) {
        const bool ends = code >= 4002 && code <= 4005;
        // The code is tried as the HTTP status and as error_code inside a 400, since either may
        // end the run.
        for (const HttpResponse& refusal : {HttpResponse::Reply(code), test::Refusal(400, code, "no")}) {
            SCOPED_TRACE(fmt::format("{} {}", refusal.status, refusal.body));
            http->On("/score", refusal);
            Store().SaveOfflineScore(kRun, 1);
            // The repository is a temporary, so the sync must carry on without it.
            TournamentRepository().SyncOfflineScores(kRun);
            ann.Step(3);
            EXPECT_EQ(OfflineScores().empty(), ends);

            Store().SaveOfflineScore(kRun, 1);
            const test::Outcome outcome = AddScore(ann, 2);
            EXPECT_EQ(outcome.errors,
                      ends ? std::vector<std::string>{"Tournament has ended"} : std::vector<std::string>());
            // Any other code keeps the scores for later: 1 from before the sync, 1 saved after it
            // and the new 2 make three, and the caller is told of success.
            EXPECT_THAT(OfflineScores(), SizeIs(ends ? 0 : 3));
            Store().CleanupAllOfflineScores();
        }
    }
}

TEST_F(TournamentTest, OneSyncRunsAtATimeAndRemovesOnlyWhatItSent) {
    Serve("/scores", "{}");
    // Keeps the first sync under way while the second score is saved and a second sync is asked
    // for.
    http->latency = 1;
    Store().SaveOfflineScore(kRun, 10);
    TournamentRepository().SyncOfflineScores(kRun);
    // Equal to the score being sent, with no time passed in between. Removing sent scores by their
    // value would lose this one too.
    Store().SaveOfflineScore(kRun, 10);
    // Does nothing while the first runs, although it comes from another repository object, so the
    // guard is not kept in the object.
    TournamentRepository().SyncOfflineScores(kRun);
    ann.Run(2);
    EXPECT_THAT(http->RequestsTo("/scores"), SizeIs(1));
    EXPECT_THAT(OfflineScores(), ElementsAre(10));

    TournamentRepository().SyncOfflineScores(kRun);
    ann.Run(2);
    // With its last score gone the run is no longer listed in the store either.
    EXPECT_THAT(Store().GetAllOfflineScoreTournaments(), IsEmpty());
}

TEST_F(TournamentTest, OfflineScoresGoOnlyWhenAReadableListShowsThatTheRunIsOver) {
    // The first key has no schedule id and the second a tournament id that is not a number. Both
    // must be gone from the index afterwards, while the run saved below stays.
    PrefsStore::SetString("OfflineScores_KeyIndex", R"(["OfflineScores_Tournament_7","OfflineScores_Tournament_x_1"])");
    PrefsStore::SetString("TournamentResponseStoreKey", "not JSON");
    Store().SaveOfflineScore(kRun, 10);
    // Without a readable list there is no proof that the run has ended, so its scores are kept.
    http->On("/all", http->fallback);
    Start();
    EXPECT_EQ(PrefsStore::GetString("OfflineScores_KeyIndex"), R"(["OfflineScores_Tournament_7_3"])");
    EXPECT_THAT(PrefsStore::GetString("OfflineScores_Tournament_7_3"),
                testing::StartsWith(R"([{"Score":10,"Timestamp":)"));

    RefreshWith({{7, 3, 0, 9000, TournamentState::Pending}});
    EXPECT_THAT(OfflineScores(), ElementsAre(10));
    // Two signs that run 7/3 is over: it is listed as Completed, or id 7 is listed with another
    // schedule.
    for (const TournamentData over :
         {TournamentData{7, 3, 0, 9000, TournamentState::Completed}, {7, 4, 0, 9000, TournamentState::Running}}) {
        Store().SaveOfflineScore(kRun, 10);
        RefreshWith({over});
        EXPECT_THAT(OfflineScores(), IsEmpty());
    }
    // The scores were dropped and not delivered late.
    EXPECT_THAT(http->RequestsTo("/scores"), IsEmpty());
}

}  // namespace

}  // namespace sudsway::social
