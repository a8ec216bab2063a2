#include <gmock/gmock.h>

#include "platform/text/json.h"
#include "sdk/meta_data_utils.h"
#include "social/fixtures/social_client.h"
#include "social/honor_wall/honor_wall.h"
#include "social/inbox/inbox_manager.h"
#include "social/leaderboard/leaderboard_ops.h"
#include "social/social.h"
#include "social/team/team_manager.h"
#include "social/tournament/tournament_manager.h"

namespace sudsway::social {
namespace {

struct Call {
    std::string path;
    /// The members that follow the common header, in wire order.
    std::string ownMembers;
    std::function<void()> make;
    bool hasRequestId = true;
};

template <typename T>
void Drop(const Task<T>&) {}

Team SomeTeam() {
    Team team;
    team.id = "t9";
    return team;
}

const TeamMember kBob{.id = "s-bob"};
const std::string kAboutBob = R"({"target_social_id":"s-bob"})";
constexpr TournamentAndScheduleId kRun{7, 3};
const TournamentRepository kTournaments;

std::string AboutTheRun(const std::string& more = {}) {
    return R"({"tournament_id":7,"schedule_id":3)" + more + "}";
}

// clang-format off
const std::vector<Call> kCalls = {
    {"/player", "{}", [] { Social::Instance().Init(SocialConfig(sdk::VellumEnvironment::Production)); }},
    {"/player", "{}", [] { Drop(TeamService::GetPlayerAsync()); }},
    {"/player/save", R"({"player_name":"Ann","profile_picture":null,"content":"","status":1,"badge":2,"level":3})", [] {
         const Player player{.playerName = "Ann", .socialId = "x", .content = "", .status = 1, .badge = 2, .level = 3};
         Social::Instance().UpdatePlayer(player, {}, {}, {});
     }},
    {"/player/a%2F..%3Fb/detail", "{}", [] { Social::Instance().GetPlayer("a/..?b", {}, {}, {}); }},
    {"/player/update_stat", R"({"stat_meta_id":"s","op":"incr","val":5000000000})",
     [] { Drop(Player().UpdateStatAsync("s", StatOp::Incr, 5'000'000'000)); }},
    {"/player/top_stat", R"({"stat_meta_id":"s","limit":100})", [] { Drop(TeamManager::GetPlayerTopStat("s")); }},

    {"/team/suggest", R"({"level":12})", [] { Drop(TeamManager::SuggestedTeams()); }},
    {"/team/search", R"({"search":"abc"})", [] { Drop(TeamManager::Search("abc")); }},
    {"/team/detail", R"({"team_id":"t9"})", [] { Drop(TeamManager::GetTeam("t9")); }},
    {"/team/create", R"({"badge":7,"capacity":30,"name":"A","required_level":5,"team_type":1,"description":"B"})",
     [] { Drop(TeamManager::CreateTeam("A", 7, "B", TeamType::CLOSED, 5, 30)); }},
    {"/team/update", R"({"badge":7,"capacity":0,"description":"B","name":"A","required_level":5,"team_type":1})",
     [] { Drop(SomeTeam().UpdateTeamInfoAsync("A", 5, TeamType::CLOSED, "B", 7)); }},
    {"/team/join", R"({"team_id":"t9"})", [] { Drop(SomeTeam().JoinAsync()); }},
    {"/team/leave", "{}", [] { Drop(SomeTeam().LeaveAsync()); }},
    {"/team/promote_member", kAboutBob, [] { Drop(kBob.PromoteMemberAsync()); }},
    {"/team/demote_member", kAboutBob, [] { Drop(kBob.DemoteMemberAsync()); }},
    {"/team/kick_member", kAboutBob, [] { Drop(SomeTeam().KickMemberAsync(kBob)); }},
    {"/team/accept", kAboutBob, [] { Drop(SomeTeam().AcceptJoinRequestAsync(kBob.id)); }},
    {"/team/reject", kAboutBob, [] { Drop(SomeTeam().RejectJoinRequestAsync(kBob.id)); }},
    {"/team/join_requests", "{}", [] { Drop(SomeTeam().GetJoinRequestsAsync()); }},
    {"/team/player_join_requests", "{}", [] { Drop(TeamManager::GetMyJoinRequests()); }},
    {"/team/stat/increment", R"({"incr_val":4,"stat_meta_id":"s"})",
     [] { Drop(SomeTeam().IncrementStatAsync(4, "s")); }},
    {"/team/update_stat", R"({"stat_meta_id":"s","op":"set","val":5})",
     [] { Drop(SomeTeam().UpdateStatAsync("s", StatOp::Set, 5)); }},
    {"/team/top_stat", R"({"stat_meta_id":"s","limit":3})", [] { Drop(TeamManager::GetTeamTopStat("s", 3)); }},

    {"/team_coop_event", R"({"coop_event_id":1,"offset":2})", [] { Drop(TeamManager::GetTeamCoopEvent(1, 2)); }},
    {"/team_coop_event/increment", R"({"coop_event_id":1,"score":2})",
     [] { Drop(TeamManager::IncrementTeamCoopEvent(1, 2)); }},
    {"/team_coop_event/set_claimed", R"({"coop_event_id":1,"reward_id":2,"schedule_id":3})",
     [] { Drop(TeamManager::SetTeamCoopEventClaimed(1, 2, 3)); }},
    {"/team_coop_event/check_rewards", R"({"coop_event_id":1})",
     [] { Drop(TeamManager::CheckTeamCoopEventRewards(1)); }},
    {"/team_war/state", R"({"team_war_id":"w"})", [] { Drop(TeamManager::GetWarState("w")); }},
    {"/team_war/ranking", R"({"team_war_id":"w"})", [] { Drop(TeamManager::GetWarRanking("w")); }},
    {"/team_war/phase_ranking", R"({"team_war_id":"w","team_id":"t","phase":2})",
     [] { Drop(TeamManager::GetWarPhaseRanking("w", 2, "t")); }},
    {"/team_war/add_score", R"({"team_war_id":"w","score":9,"phase":2})",
     [] { Drop(TeamManager::AddWarScore("w", 9, 2)); }},

    {"/inbox/get", "{}", [] { Drop(InboxManager::GetInbox()); }},
    {"/inbox/mark_as_read", R"({"id":4})", [] { Drop(InboxManager::MarkAsRead(4)); }},
    {"/honorwall", "{}", [] { HonorWall::Instance().GetHonors({}, {}); }},
    {"/honorwall/grant", R"({"id":4})", [] { HonorWall::Instance().GrantHonor(4, {}, {}); }},

    {"/leaderboard/get_user", R"({"leaderboard_id":5})", [] { StartOnCore(LeaderboardOps().GetScore(5, {}, {})); }},
    {"/leaderboard/get_board_ext", R"({"leaderboard_id":5})",
     [] { StartOnCore(LeaderboardOps().GetLeaderboard(5, {}, {})); }},
    {"/leaderboard/5/score", R"({"leaderboard_id":5,"score":8,"operation":"set"})",
     [] { StartOnCore(LeaderboardOps().UpdateScore(5, "set", 8, {}, {})); }},

    {"/tournament/all", "{}", [] { kTournaments.GetTournaments({}); }, false},
    {"/tournament/mine", "{}", [] { kTournaments.GetMyTournaments({}); }, false},
    {"/tournament/result", "{}", [] { kTournaments.GetMyTournamentResults({}); }, false},
    {"/tournament/init", "{}", [] { StartOnCore(TournamentManagerOps().GetTournamentInitialConfig({}, {})); }, false},
    {"/tournament/get_board", AboutTheRun(), [] { kTournaments.GetBoard(kRun, {}); }},
    {"/tournament/join", AboutTheRun(R"(,"segment_id":2)"), [] { kTournaments.JoinTournament(kRun, 2, {}, {}); }},
    {"/tournament/result/claim", AboutTheRun(), [] { kTournaments.ClaimTournament(kRun, {}, {}); }},
    {"/tournament/list_matches", AboutTheRun(), [] { kTournaments.ListMatches(kRun, {}, {}); }},
    {"/tournament/add_match", AboutTheRun(R"(,"score_updates":[{"social_id":"x","score":1}])"),
     [] { kTournaments.AddMatch(kRun, {{"x", 1}}, {}, {}); }},
    {"/tournament/score", AboutTheRun(R"(,"score":120,"online":true)"),
     [] { kTournaments.AddScore(kRun, 120, {}, {}); }},
    {"/tournament/scores", AboutTheRun(R"(,"player_scores":[{"score":1,"date":2,"online":false}])"),
     [] { StartOnCore(TournamentOps().AddScores(kRun, {{1, 2, false}}, 5, {}, {}, {})); }},
};
// clang-format on

std::string MembersAfter(const Json& body, const std::string& lastCommonMember) {
    Json own = Json::object();
    for (auto member = std::next(body.find(lastCommonMember)); member != body.end(); ++member)
        own[member.key()] = *member;
    return DumpJson(own);
}

// No call is given a callback, so this also shows that an absent one is skipped, whatever the outcome.
TEST(EndpointTest, EveryOperationPostsItsSignedRecordToItsPath) {
    for (const HttpResponse& reply : {HttpResponse::Reply(201), test::Refusal(500, 1, "no")}) {
        test::StandInBackEnd backEnd;
        backEnd.On("*", reply);
        test::SocialClient ann(backEnd);
        sdk::MetaDataUtils::GetInstance().CountLevelStart(12, "twelve");

        int answered = 0;
        for (const Call& call : kCalls) {
            SCOPED_TRACE(call.path);
            call.make();
            ++answered;
            ann.Await([&] { return ann.log.Count(fmt::format("RES CODE:{}", reply.status)) == answered; });

            const HttpRequest request = backEnd.requests().back();
            EXPECT_EQ(request.url, "/proxy/api/v1" + call.path);
            const Json body = ParseJson(request.body).value();
            EXPECT_EQ(body.at("vellum_id"), "ann");
            ASSERT_EQ(body.contains("request_id"), call.hasRequestId);
            EXPECT_EQ(MembersAfter(body, call.hasRequestId ? "request_id" : "locale"), call.ownMembers);
        }
    }
}

TEST(EndpointTest, BothHealthChecksGetTheHostsRootUnsigned) {
    test::StandInBackEnd backEnd;
    test::SocialClient ann(backEnd);
    for (const int status : {200, 503}) {
        backEnd.On("/", HttpResponse::Reply(status));
        EXPECT_EQ(ann.Await(TeamManager::IsUserOnline()), status == 200);
        std::optional<bool> isOnline;
        TournamentManager::IsOnline([&](bool result) { isOnline = result; });
        ann.Await([&] { return isOnline.has_value(); });
        EXPECT_EQ(isOnline, status == 200);
    }
    for (const HttpRequest& request : backEnd.requests()) EXPECT_FALSE(FindHeader(request.headers, "Authorization"));
}

}  // namespace

}  // namespace sudsway::social
