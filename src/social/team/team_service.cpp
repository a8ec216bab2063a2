/*
 * Carries out the team operations by passing them to TeamApi and shaping the replies into the
 * types that callers use. A request fails in one of three ways: Wrap turns the failure into a
 * TeamOperationException, PassThrough leaves one that already has that type alone, and OrNeutral
 * yields a default value. Inside that wrapper, OrEmpty, Shaped or Completion adapts the reply
 * where needed, so an exception thrown while shaping is treated like a failed request. No state is
 * kept between calls; chat messages come in through the Trigger methods and leave as events.
 */
#include "social/team/team_service.h"

#include <fmt/format.h>

#include "social/exceptions.h"
#include "social/task_steps.h"
#include "social/team/team_api.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "TeamService";

const TeamApi& Api() {
    return TeamApi::Instance();
}

// The log gets logText, the caller gets message. start is a function and not a ready task, so that
// an exception thrown while the request is being made can be caught as well. The lambdas given to
// it hold the method's parameters by reference, so it has to be called before the method returns.
template <typename Start>
auto Wrap(std::string logText, std::string message, Start start) {
    return OrWrapped<TeamOperationException>(kTag, std::move(logText), std::move(message), std::move(start));
}

/// As Wrap, but a failed request reaches the caller as it is, with its code and status.
template <typename Start>
auto PassThrough(std::string logText, std::string message, Start start) {
    using T = decltype(start().result());
    // The handler copies both texts because it may run after this function has returned. The
    // decltype above only names the result type and does not call start, so no request goes out
    // there.
    return Recover<T>(std::move(start), [=](const std::exception& error) -> T {
        // A bare throw sends on the current exception with its full derived type, where throwing
        // error would cut it down to std::exception. It needs an exception in flight, so the
        // handler must run inside a catch block.
        if (dynamic_cast<const TeamOperationException*>(&error)) throw;
        sdk::VellumLog::LogError(kTag, logText + error.what());
        // The original stays attached as the inner error, so the cause survives behind the general
        // message. If creating a team fails with "timeout", the log reads "Error creating team:
        // timeout" and the caller sees "Failed to create team".
        throw TeamOperationException(message, std::current_exception());
    });
}

// An empty reply becomes an empty list, so callers can't tell no answer from no entries. Require
// makes the same case a failure.
template <typename List>
Task<List> OrEmpty(Task<std::optional<List>> request) {
    return Shaped(std::move(request), [](const std::optional<List>& reply) { return reply.value_or(List()); });
}

// The result refers into reply and is valid only as long as reply lives.
template <typename T>
const T& Require(const std::optional<T>& reply) {
    if (!reply) throw std::invalid_argument("The reply is empty.");
    return *reply;
}

std::vector<TeamMember> MembersOf(const std::vector<TeamMemberResponse>& records) {
    std::vector<TeamMember> members;
    members.reserve(records.size());
    // FromServerModel throws for a member without a player card, so one such record makes the
    // whole list fail rather than shortening it.
    for (const TeamMemberResponse& record : records) members.push_back(TeamMember::FromServerModel(record));
    return members;
}

std::vector<TeamMember> RequestersOf(const std::optional<JoinRequestsResponse>& reply) {
    return MembersOf(Require(reply));
}

// Reads only the TeamId of each record and builds no TeamMember, so a missing player card does no
// harm here. The ids keep the reply's order and any duplicates.
std::vector<std::string> TeamIdsOf(const std::optional<PlayerJoinRequestsResponse>& reply) {
    std::vector<std::string> ids;
    for (const TeamMemberResponse& record : Require(reply)) ids.push_back(record.TeamId);
    return ids;
}

std::string TeamIdOf(const std::optional<Player>& player) {
    return player && player->team ? player->team->TeamId : "";
}

// A missing reply and a reply without a State come out alike, as null; RankingOf does the same for
// Ranking.
std::optional<WarState> StateOf(const std::optional<TeamWarStateResponse>& reply) {
    return reply ? reply->State : std::nullopt;
}

std::optional<WarRanking> RankingOf(const std::optional<TeamWarRankingResponse>& reply) {
    return reply ? reply->Ranking : std::nullopt;
}

}  // namespace

void TeamService::TriggerMemberJoined(const chat::JoinAcceptMessage* message) {
    if (message) OnMemberJoined.Raise(*message);
}

void TeamService::TriggerMemberLeft(const chat::MemberLeftMessage* message) {
    if (message) OnMemberLeft.Raise(*message);
}

void TeamService::TriggerMemberRoleUpdated(const chat::MemberRoleUpdatedMessage* message) {
    if (message) OnMemberRoleUpdated.Raise(*message);
}

const TeamResponse& TeamService::RequireTeam(const std::optional<TeamResponse>& reply) {
    return Require(reply);
}

Team TeamService::FromTeamResponse(const TeamResponse& response) {
    Team team;
    // Fills in what both methods share; the four lines after it add what an update leaves alone.
    // If a member is refused here, no Team comes back at all.
    UpdateFromResponse(response, team);
    team.id = response.TeamId;
    team.count = response.OnlineCount;
    team.country = response.Country;
    team.TeamStat = response.TeamStat;
    return team;
}

void TeamService::UpdateFromResponse(const TeamResponse& response, Team& team) {
    // First, because it may throw.
    team.members = MembersOf(response.TeamMembers);
    team.name = response.Name;
    team.description = response.Description;
    team.capacity = response.Capacity;
    team.size = response.Size;
    team.requiredLevel = response.RequiredLevel;
    // The cast doesn't check the number: 0 gives OPEN, 1 gives CLOSED, and another value is
    // carried along without a name.
    team.type = static_cast<TeamType>(response.TeamType);
    team.badgeId = response.Badge;
}

Task<std::optional<Player>> TeamService::GetPlayerAsync() {
    return Wrap("Error getting my team: ", "Failed to retrieve team information",
                [&] { return Api().GetPlayerAsync(); });
}

Task<std::string> TeamService::GetMyTeamIdAsync() {
    // Fetches the whole player and keeps the team id. A failure gives the same empty string as
    // having no team, so use GetPlayerAsync where that difference matters.
    return OrNeutral(kTag, "Error getting my team ID: ", [] { return Shaped(Api().GetPlayerAsync(), TeamIdOf); });
}

Task<bool> TeamService::IsServerHealthyAsync() {
    // OrNeutral, not Wrap: a failed request is itself an answer to this question, so it must not
    // surface as an exception.
    return OrNeutral(kTag, "Error checking server health: ", [] { return Api().IsServerHealthyAsync(); });
}

Task<TeamsListResponse> TeamService::GetTeamsAsync(const std::string& searchTerm) {
    return Wrap("Error getting teams: ", "Failed to retrieve teams list",
                [&] { return OrEmpty(Api().ListTeamsAsync(searchTerm)); });
}

Task<std::optional<TeamResponse>> TeamService::GetTeamAsync(const std::string& teamId) {
    return Wrap("Error getting team " + teamId + ": ", "Failed to retrieve team " + teamId,
                [&] { return Api().GetTeamAsync(teamId); });
}

Task<std::optional<TeamResponse>> TeamService::CreateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                               TeamType teamType, int badge,
                                                               const std::string& description) {
    return PassThrough("Error creating team: ", "Failed to create team", [&] {
        // The API takes description second and badge last, unlike this method. Name and
        // description are both strings, and the four numbers are all ints, so a swap would still
        // compile.
        return Api().CreateTeamAsync(name, description, capacity, requiredLevel, static_cast<int>(teamType), badge);
    });
}

Task<std::optional<TeamResponse>> TeamService::JoinTeamAsync(const std::string& teamId) {
    return Wrap("Error joining team " + teamId + ": ", "Failed to join team " + teamId,
                [&] { return Api().JoinTeamAsync(teamId); });
}

Task<> TeamService::LeaveTeamAsync() {
    return Wrap("Error leaving team: ", "Failed to leave team", [&] { return Completion(Api().LeaveTeamAsync()); });
}

// Takes the team type as a bare number, where CreateTeamAsync takes the enum, and has the badge
// after the description instead of before it.
Task<std::optional<TeamResponse>> TeamService::UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                               int teamType, const std::string& description,
                                                               int badge) {
    return PassThrough("Error updating team: ", "Failed to update team", [&] {
        return Api().UpdateTeamAsync(name, capacity, requiredLevel, teamType, description, badge);
    });
}

Task<> TeamService::PromoteMemberAsync(const std::string& targetSocialId) {
    return Wrap("Error promoting member: ", "Failed to promote team member",
                [&] { return Completion(Api().PromoteMemberAsync(targetSocialId)); });
}

Task<> TeamService::DemoteMemberAsync(const std::string& targetSocialId) {
    return Wrap("Error demoting member: ", "Failed to demote team member",
                [&] { return Completion(Api().DemoteMemberAsync(targetSocialId)); });
}

Task<> TeamService::KickMemberAsync(const std::string& targetSocialId) {
    return Wrap("Error kicking member: ", "Failed to kick team member",
                [&] { return Completion(Api().KickMemberAsync(targetSocialId)); });
}

Task<std::vector<TeamMember>> TeamService::GetJoinRequestsAsync() {
    // RequestersOf insists on a reply, so a missing one fails the task instead of passing for an
    // empty list of requests.
    return Wrap("Error getting join requests: ", "Failed to get team join requests",
                [&] { return Shaped(Api().GetJoinRequestsAsync(), RequestersOf); });
}

Task<std::vector<std::string>> TeamService::GetPlayerJoinRequestsAsync() {
    return Wrap("Error getting player join requests: ", "Failed to get team join requests",
                [&] { return Shaped(Api().GetPlayerJoinRequestsAsync(), TeamIdsOf); });
}

Task<> TeamService::AcceptJoinRequestAsync(const std::string& targetSocialId) {
    return Wrap("Error accepting join request: ", "Failed to accept join request",
                [&] { return Api().AcceptJoinRequestAsync(targetSocialId); });
}

Task<> TeamService::RejectJoinRequestAsync(const std::string& targetSocialId) {
    return Wrap("Error rejecting join request: ", "Failed to reject join request",
                [&] { return Api().RejectJoinRequestAsync(targetSocialId); });
}

Task<> TeamService::IncrementStatAsync(int incrementValue, const std::string& statId) {
    return PassThrough("Error incrementing objective: ", "Failed to increment objective",
                       [&] { return Api().IncrementStat(incrementValue, statId); });
}

Task<> TeamService::UpdateTeamStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val) {
    return PassThrough("Error updating team stat: ", "Failed to update team stat",
                       [&] { return Api().UpdateTeamStat(statMetaId, op, val); });
}

Task<> TeamService::UpdatePlayerStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val) {
    return PassThrough("Error updating player stat: ", "Failed to update player stat",
                       [&] { return Api().UpdatePlayerStat(statMetaId, op, val); });
}

Task<TeamTopStatResponse> TeamService::GetTeamTopStatAsync(const std::string& statMetaId, int limit) {
    // The stat id goes into the log text but not into the exception's message. The limit is passed
    // on unchecked.
    return Wrap("Error getting team top stat for " + statMetaId + ": ", "Failed to retrieve team top stat",
                [&] { return OrEmpty(Api().GetTeamTopStatAsync(statMetaId, limit)); });
}

Task<PlayerTopStatResponse> TeamService::GetPlayerTopStatAsync(const std::string& statMetaId, int limit) {
    return Wrap("Error getting player top stat for " + statMetaId + ": ", "Failed to retrieve player top stat",
                [&] { return OrEmpty(Api().GetPlayerTopStatAsync(statMetaId, limit)); });
}

Task<std::optional<TeamCoopEventResponse>> TeamService::GetTeamCoopEventAsync(int coopEventId, int offset) {
    return Wrap(fmt::format("Error getting Coop Event{}: ", coopEventId), "Failed to get team coop_event",
                [&] { return Api().GetTeamCoopEventAsync(coopEventId, offset); });
}

Task<> TeamService::IncrementTeamCoopEventAsync(int coopEventId, int score) {
    return Wrap(fmt::format("Error incrementing Coop Event{}: ", coopEventId), "Failed to increment team coop_event",
                [&] { return Api().IncrementTeamCoopEventAsync(coopEventId, score); });
}

Task<> TeamService::SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId) {
    return Wrap(fmt::format("Error claiming Coop Event{} reward {}: ", coopEventId, rewardId),
                "Failed to claim team Coop Eventreward",
                [&] { return Api().SetTeamCoopEventClaimedAsync(coopEventId, rewardId, scheduleId); });
}

Task<std::optional<TeamCoopEventResponse>> TeamService::CheckTeamCoopEventRewardsAsync(int coopEventId) {
    return Wrap("Error checking rewards Coop Event: ", "Failed to check team coop_event rewards",
                [&] { return Api().CheckTeamCoopEventRewardsAsync(coopEventId); });
}

Task<std::optional<WarState>> TeamService::GetWarStateAsync(const std::string& teamWarId) {
    return Wrap("Error getting team war state: ", "Failed to get team war state",
                [&] { return Shaped(Api().GetWarStateAsync(teamWarId), StateOf); });
}

// Without a teamId the null travels on to the API; TeamWarRankingRequest has an optional field for
// it. A reply without a ranking gives null, not a failure.
Task<std::optional<WarRanking>> TeamService::GetWarRankingAsync(const std::string& teamWarId,
                                                                const std::optional<std::string>& teamId) {
    return Wrap("Error getting team war ranking: ", "Failed to get team war ranking",
                [&] { return Shaped(Api().GetWarRankingAsync(teamWarId, teamId), RankingOf); });
}

Task<std::optional<WarRanking>> TeamService::GetWarPhaseRankingAsync(const std::string& teamWarId, int phase,
                                                                     const std::optional<std::string>& teamId) {
    return Wrap("Error getting team war phase ranking: ", "Failed to get team war phase ranking",
                [&] { return Shaped(Api().GetWarPhaseRankingAsync(teamWarId, phase, teamId), RankingOf); });
}

Task<> TeamService::AddWarScoreAsync(const std::string& teamWarId, std::int64_t score, int phase) {
    return Wrap("Error adding team war score: ", "Failed to add team war score",
                [&] { return Api().AddWarScoreAsync(teamWarId, score, phase); });
}

}  // namespace sudsway::social
