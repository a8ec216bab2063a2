/*
 * Passes the host's calls to TeamService, shapes team replies into Team values and decides what a
 * failure turns into. Reads run within OrNeutral or OrBlankEvent, which end in a substitute value;
 * writes run within LogFailure, or a handler of their own in CreateTeam, which throw the error on.
 * Events flow the other way, from the service's static events through relay to the handlers that
 * the host adds. Apart from relay the file keeps no state, so no call depends on an earlier one.
 */
#include "social/team/team_manager.h"

#include <fmt/format.h>

#include "social/exceptions.h"
#include "social/task_steps.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "TeamManager";

/// Raises the service's events again as the manager's.
struct Relay final : Object {
    Event<> teamJoined;
    Event<> playerKicked;
    Event<const chat::JoinAcceptMessage&> memberJoined;
    Event<const chat::MemberLeftMessage&> memberLeft;
    Event<const chat::MemberRoleUpdatedMessage&> memberRoleUpdated;

    // Does all the wiring. A new event needs a member, a Repeat line here and an accessor below;
    // without the Repeat line it would compile and never be raised.
    Relay() {
        Repeat(TeamService::OnTeamJoined, teamJoined);
        Repeat(TeamService::OnPlayerKicked, playerKicked);
        Repeat(TeamService::OnMemberJoined, memberJoined);
        Repeat(TeamService::OnMemberLeft, memberLeft);
        Repeat(TeamService::OnMemberRoleUpdated, memberRoleUpdated);
    }

    // Both events must have the same Args, so joining two with different payloads does not
    // compile.
    template <typename... Args>
    void Repeat(StaticEvent<Args...>& source, Event<Args...>& repeated) {
        // The handler keeps a reference to a member of this Relay, so it may run only while the
        // object lives. For the message events Args is a const reference, and the message is
        // passed on without a copy.
        source.Subscribe(this, [&repeated](Args... args) { repeated.Raise(args...); });
    }
};

const PerRun<Relay> relay;

// Runs as the shaping step of GetTeam and CreateTeam, inside their error handling, so an exception
// thrown here is treated like a failed request.
Team TeamOf(const std::optional<TeamResponse>& reply) {
    return TeamService::FromTeamResponse(TeamService::RequireTeam(reply));
}

// Keeps the order of the records and gives an empty vector for an empty list. An exception from
// one conversion leaves the loop, so the caller gets no partial list.
std::vector<Team> TeamsOf(const TeamsListResponse& records) {
    std::vector<Team> teams;
    for (const TeamResponse& record : records) teams.push_back(TeamService::FromTeamResponse(record));
    return teams;
}

// The pointer form of dynamic_cast gives null for other exception types, which then supply only
// their message. A refusal with status 409, code 12, message "full" and body "{}" becomes:
// http=409 code=12 msg="full" body="{}".
std::string Describe(const std::exception& error) {
    const auto* refusal = dynamic_cast<const TeamOperationException*>(&error);
    if (!refusal) return error.what();
    return fmt::format(R"(http={} code={} msg="{}" body="{}")", refusal->HttpStatus(), refusal->ErrorCode(),
                       error.what(), refusal->Body());
}

// The caller makes the service call while building the arguments, so an exception thrown by the
// call itself never gets here; only a failure carried by the task does. The handler copies logText
// because it may run after this function has returned.
Task<> LogFailure(std::string logText, Task<> write) {
    return Recover<void>([&] { return write; },
                         [logText](const std::exception& error) {
                             sdk::VellumLog::LogError(kTag, logText + error.what());
                             // Rethrows the exception being handled with its type intact, so
                             // callers can still catch a TeamOperationException. It works only
                             // while that exception is being handled.
                             throw;
                         });
}

using CoopEvent = std::optional<TeamCoopEventResponse>;

// After a failure has_value() is true and the record holds defaults: Id 0, TotalScore 0, no
// members and no rewards. For a request for event 7, an Id of 0 in the result therefore shows the
// failure.
Task<CoopEvent> OrBlankEvent(std::string logText, Task<CoopEvent> read) {
    return Recover<CoopEvent>([&] { return read; },
                              [logText](const std::exception& error) {
                                  sdk::VellumLog::LogError(kTag, logText + error.what());
                                  return TeamCoopEventResponse();
                              });
}

}  // namespace

Event<>& TeamManager::OnTeamJoined() {
    return relay->teamJoined;
}

Event<>& TeamManager::OnPlayerKicked() {
    return relay->playerKicked;
}

Event<const chat::JoinAcceptMessage&>& TeamManager::OnMemberJoined() {
    return relay->memberJoined;
}

Event<const chat::MemberLeftMessage&>& TeamManager::OnMemberLeft() {
    return relay->memberLeft;
}

Event<const chat::MemberRoleUpdatedMessage&>& TeamManager::OnMemberRoleUpdated() {
    return relay->memberRoleUpdated;
}

// Shares Search's path, so a failed suggestion and a failed search are logged with the same text.
Task<std::vector<Team>> TeamManager::SuggestedTeams() {
    return Search("");
}

Task<std::vector<Team>> TeamManager::Search(const std::string& term) {
    return OrNeutral(
        kTag, "Error getting suggested teams: ", [&] { return Shaped(TeamService::GetTeamsAsync(term), TeamsOf); });
}

// The shaping lies inside the lambda, so an error from TeamOf is also logged and replaced, and
// does not reach the caller.
Task<Team> TeamManager::GetTeam(const std::string& teamId) {
    return OrNeutral(kTag, "Error getting team: ", [&] { return Shaped(TeamService::GetTeamAsync(teamId), TeamOf); });
}

// The service takes the same values in another order: badge is second here and fifth there,
// capacity last here and second there. Both are ints, so a mix-up compiles.
Task<Team> TeamManager::CreateTeam(const std::string& name, int badge, const std::string& description, TeamType type,
                                   int requiredLevel, int capacity) {
    const auto create = [&] {
        return Shaped(TeamService::CreateTeamAsync(name, capacity, requiredLevel, type, badge, description), TeamOf);
    };
    // The return type must be spelled out: the body only throws, and would otherwise be deduced as
    // void, which can't stand in for a Team.
    return Recover<Team>(create, [](const std::exception& error) -> Team {
        sdk::VellumLog::LogError(kTag, "Error creating team: " + Describe(error));
        throw;
    });
}

Task<std::string> TeamManager::GetMyTeamId() {
    return OrNeutral(kTag, "Error getting my team ID: ", [&] { return TeamService::GetMyTeamIdAsync(); });
}

Task<std::vector<std::string>> TeamManager::GetMyJoinRequests() {
    return OrNeutral(kTag,
                     "Error getting my join requests : ", [&] { return TeamService::GetPlayerJoinRequestsAsync(); });
}

// Reports the result of the server's health check; whether a player is signed in plays no part.
Task<bool> TeamManager::IsUserOnline() {
    return OrNeutral(kTag, "Error checking online status: ", [&] { return TeamService::IsServerHealthyAsync(); });
}

Task<TeamTopStatResponse> TeamManager::GetTeamTopStat(const std::string& statMetaId, int limit) {
    return OrNeutral(kTag, "Error getting team top stat for " + statMetaId + ": ",
                     [&] { return TeamService::GetTeamTopStatAsync(statMetaId, limit); });
}

Task<PlayerTopStatResponse> TeamManager::GetPlayerTopStat(const std::string& statMetaId, int limit) {
    return OrNeutral(kTag, "Error getting player top stat for " + statMetaId + ": ",
                     [&] { return TeamService::GetPlayerTopStatAsync(statMetaId, limit); });
}

Task<std::optional<TeamCoopEventResponse>> TeamManager::GetTeamCoopEvent(int coopEventId, int offset) {
    return OrBlankEvent(fmt::format("Error getting Coop Event {}: ", coopEventId),
                        TeamService::GetTeamCoopEventAsync(coopEventId, offset));
}

Task<std::optional<TeamCoopEventResponse>> TeamManager::CheckTeamCoopEventRewards(int coopEventId) {
    return OrBlankEvent("Error checking rewards Coop Event: ",
                        TeamService::CheckTeamCoopEventRewardsAsync(coopEventId));
}

Task<> TeamManager::IncrementTeamCoopEvent(int coopEventId, int score) {
    return LogFailure(fmt::format("Error incrementing Coop Event {} by {}: ", coopEventId, score),
                      TeamService::IncrementTeamCoopEventAsync(coopEventId, score));
}

// scheduleId goes to the service but not into the log text, which names the event and the reward.
Task<> TeamManager::SetTeamCoopEventClaimed(int coopEventId, int rewardId, int scheduleId) {
    return LogFailure(fmt::format("Error setting Coop Event {} reward {} claimed: ", coopEventId, rewardId),
                      TeamService::SetTeamCoopEventClaimedAsync(coopEventId, rewardId, scheduleId));
}

// A failed read and a reply without a state look alike to the caller; only the log tells them
// apart.
Task<std::optional<WarState>> TeamManager::GetWarState(const std::string& teamWarId) {
    return OrNeutral(kTag, "Error getting team war state: ", [&] { return TeamService::GetWarStateAsync(teamWarId); });
}

Task<std::optional<WarRanking>> TeamManager::GetWarRanking(const std::string& teamWarId,
                                                           const std::optional<std::string>& teamId) {
    return OrNeutral(
        kTag, "Error getting team war ranking: ", [&] { return TeamService::GetWarRankingAsync(teamWarId, teamId); });
}

Task<std::optional<WarRanking>> TeamManager::GetWarPhaseRanking(const std::string& teamWarId, int phase,
                                                                const std::optional<std::string>& teamId) {
    return OrNeutral(kTag, "Error getting team war phase ranking: ", [&] {
        return TeamService::GetWarPhaseRankingAsync(teamWarId, phase, teamId);
    });
}

// Score comes before phase. Both are integers, so swapped arguments would still convert.
Task<> TeamManager::AddWarScore(const std::string& teamWarId, std::int64_t score, int phase) {
    return LogFailure("Error adding team war score: ", TeamService::AddWarScoreAsync(teamWarId, score, phase));
}

}  // namespace sudsway::social
