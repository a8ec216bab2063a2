#include <gmock/gmock.h>

#include "social/exceptions.h"
#include "social/fixtures/social_client.h"
#include "social/social.h"
#include "social/team/team_manager.h"

namespace sudsway::social {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class TeamTest : public testing::Test {
protected:
    test::StandInBackEnd backEnd;
    test::SocialClient ann{backEnd, "ann"};
};

TEST_F(TeamTest, ASecondPlayerAsksToJoinIsAcceptedPromotedAndKicked) {
    ASSERT_FALSE(ann.Init());
    const Team own = ann.Await(TeamManager::CreateTeam("Suds", 7, "We wash", TeamType::CLOSED, 5, 30));
    EXPECT_TRUE(own.IsMember());

    // bob becomes the current client on creation, so the calls below are his until ann.Use().
    test::SocialClient bob(backEnd, "bob");
    ASSERT_FALSE(bob.Init());
    Team found = bob.Await(TeamManager::Search("Su")).at(0);
    EXPECT_EQ(std::tie(found.name, found.description, found.badgeId, found.requiredLevel, found.capacity, found.type),
              std::tuple("Suds", "We wash", 7, 5, 30, TeamType::CLOSED));
    // The team is CLOSED, so this leaves a request and no membership. bob is in the raw members
    // list, which has 2 entries, but GetTeamMembers() leaves him out and he has no team id yet.
    bob.Await(found.JoinAsync());
    EXPECT_EQ(found.members.size(), 2u);
    EXPECT_THAT(found.GetTeamMembers(), ElementsAre(Field(&TeamMember::name, "ann")));
    EXPECT_FALSE(found.IsMember());
    EXPECT_THAT(bob.Await(TeamManager::GetMyJoinRequests()), ElementsAre(own.id));
    EXPECT_EQ(bob.Await(TeamManager::GetMyTeamId()), "");
    // A refused change of role gives false and does not throw.
    EXPECT_FALSE(bob.Await(found.members[0].DemoteMemberAsync()));

    ann.Use();
    const TeamMember requester = ann.Await(own.GetJoinRequestsAsync()).at(0);
    // The promotion below needs this first, since bob is a mere requester until he is accepted.
    ann.Await(own.AcceptJoinRequestAsync(requester.id));
    EXPECT_TRUE(ann.Await(requester.PromoteMemberAsync()));

    bob.Use();
    EXPECT_EQ(bob.Await(TeamManager::GetMyTeamId()), own.id);
    // bob may do this as the co-leader he has become. The call also refreshes his own copy, which
    // still dated from the search and now shows the new name and role.
    bob.Await(found.UpdateTeamInfoAsync("Foam", 1, TeamType::OPEN, "", 2));
    EXPECT_EQ(found.name, "Foam");
    EXPECT_EQ(found.members.at(1).role, TeamMemberRole::COLEADER);

    ann.Use();
    ann.Await(own.KickMemberAsync(requester));
    EXPECT_EQ(backEnd.TeamOf("s-bob"), "");
}

TEST_F(TeamTest, ARefusalKeepsItsCodeStatusAndBodyOnEitherWayUp) {
    const HttpResponse refusal = test::Refusal(409, 12, "name taken");
    backEnd.On("*", refusal);
    // Matches the refusal with nothing lost: message, code, status and raw body. It is used on the
    // direct exception and on the inner one.
    const auto isTheRefusal = testing::Throws<TeamOperationException>(
        testing::AllOf(testing::Property(&std::exception::what, testing::StrEq("name taken")),
                       testing::Property(&TeamOperationException::ErrorCode, 12),
                       testing::Property(&TeamOperationException::HttpStatus, 409),
                       testing::Property(&TeamOperationException::Body, refusal.body)));

    EXPECT_THAT([&] { ann.Await(TeamManager::CreateTeam("A", 0, "", TeamType::OPEN, 0)); }, isTheRefusal);
    EXPECT_TRUE(ann.log.Contains(R"(<TeamManager> Error creating team: http=409 code=12 msg="name taken")"));
    // Has to be checked before the next call, which does log under this name.
    EXPECT_FALSE(ann.log.Contains("<TeamService>"));

    try {
        ann.Await(TeamManager::IncrementTeamCoopEvent(3, 10));
        ADD_FAILURE() << "the write succeeded";
    } catch (const TeamOperationException& error) {
        EXPECT_STREQ(error.what(), "Failed to increment team coop_event");
        // The outer exception has its own text and no HTTP status. A caller who needs the server's
        // answer must unwrap inner().
        EXPECT_EQ(error.HttpStatus(), 0);
        EXPECT_THAT([&] { std::rethrow_exception(error.inner()); }, isTheRefusal);
    }
    EXPECT_TRUE(ann.log.Contains("<TeamService> Error incrementing Coop Event3: name taken"));
    EXPECT_TRUE(ann.log.Contains("<TeamManager> Error incrementing Coop Event 3 by 10: Failed to increment"));
}

TEST_F(TeamTest, AJoinThatCannotRefreshTheTeamLeavesItAsItWas) {
    Team team;
    team.name = "Before";
    backEnd.On("/team/join", test::Refusal(409, 1, "full"));
    // A refused join is logged and does not throw, unlike the unreadable successes below.
    ann.Await(team.JoinAsync());
    EXPECT_TRUE(ann.log.Contains("<Team> Failed to join team: "));

    // The second reply has a good name but a member without player_info. Since the name stays
    // "Before", nothing is taken over from a reply that fails halfway.
    for (const char* reply : {"", R"({"name":"After","team_members":[{"social_id":"no card"}]})"}) {
        backEnd.On("/team/join", reply);
        EXPECT_THROW(ann.Await(team.JoinAsync()), std::invalid_argument);
    }
    EXPECT_EQ(team.name, "Before");

    backEnd.On("/team/join", R"({"name":"After"})");
    // The Team is gone before the join ends, so the running task must not depend on it.
    const Task<> joinOfADroppedTeam = Team().JoinAsync();
    EXPECT_NO_THROW(ann.Await(joinOfADroppedTeam));
}

TEST_F(TeamTest, RepliesAreReadIntoTeamsEventsAndWars) {
    // The member has status 9 and the card inside has status 4; GetProfile() gives the card's.
    // Only the current stats can be looked up, so "old" is not found.
    backEnd.On("/team/detail", R"({"team_id":"t","online_count":2,"team_members":[{"social_id":"x","role":1,"status":9,
        "player_info":{"player_name":"X","status":4,"level":12},"stats":[{"stat_meta_id":"a","value":3}]}],
        "team_stat":{"previous_stats":[{"id":"old","value":1}],"current_stats":[{"id":"wash","value":5000000000}]}})");
    const Team team = ann.Await(TeamManager::GetTeam("t"));
    EXPECT_EQ(team.count, 2);
    EXPECT_EQ(team.GetStatValue("wash"), 5'000'000'000);
    EXPECT_EQ(team.GetStat("old"), nullptr);
    EXPECT_EQ(team.members.at(0).GetStatValue("a"), 3);
    EXPECT_EQ(team.members.at(0).GetProfile().status, 4);

    backEnd.On("/team_war/state", R"({"state":{"end_date":"2024-05-01T10:00:00+02:00","phase_1_start_date":"soon",
        "outcome":"won","phases":[{"phase":1,"enemy":{"phase_score":40}}]}})");
    const WarState war = ann.Await(TeamManager::GetWarState("w")).value();
    // 10:00 at +02:00 is 08:00 UTC. The start date "soon" cannot be read and becomes a default
    // DateTime instead of an error.
    EXPECT_EQ(war.EndDateUtc(), DateTime(2024, 5, 1, 8));
    EXPECT_EQ(war.StartDateUtc(), DateTime());
    EXPECT_TRUE(war.IsFinished());
    EXPECT_EQ(war.Phases.at(0).Enemy.value().PhaseScore, 40);

    // An empty success gives no event, no ranking and no stats, and a team with default values.
    backEnd.On("*", "");
    EXPECT_FALSE(ann.Await(TeamManager::GetTeamCoopEvent(1)));
    EXPECT_FALSE(ann.Await(TeamManager::GetWarRanking("w")));
    EXPECT_THAT(ann.Await(TeamManager::GetPlayerTopStat("a")), IsEmpty());
    EXPECT_EQ(ann.Await(TeamManager::GetTeam("t")).capacity, Team::kDefaultCapacity);
}

TEST_F(TeamTest, TheManagerRepeatsTheServicesNewsButNotTheDisposal) {
    std::string heard;
    TeamManager::OnTeamJoined().Subscribe(&ann.app, [&] { heard += "joined "; });
    TeamManager::OnPlayerKicked().Subscribe(&ann.app, [&] { heard += "kicked "; });
    TeamManager::OnMemberLeft().Subscribe(&ann.app, [&] { heard += "left "; });
    TeamService::TriggerTeamJoined();
    // A departure without a member is not passed on, so "left" is missing from the expected text.
    TeamService::TriggerMemberLeft(nullptr);
    TeamService::TriggerDispose();
    // Comes after the disposal to show that the manager is still connected to the service.
    TeamService::TriggerPlayerKicked();
    EXPECT_EQ(heard, "joined kicked ");
}

}  // namespace

}  // namespace sudsway::social
