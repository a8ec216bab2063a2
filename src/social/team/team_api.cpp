#include "social/team/team_api.h"

#include <fmt/format.h>

#include "social/task_steps.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "TeamApi";

template <typename Request>
Request WithDetails(const std::string& name, const std::string& description, int capacity, int requiredLevel,
                    int teamType, int badge) {
    Request request;
    request.Name = name;
    request.Description = description;
    request.Capacity = capacity;
    request.RequiredLevel = requiredLevel;
    request.TeamType = teamType;
    request.Badge = badge;
    return request;
}

template <typename Request>
Request Targeting(const std::string& targetSocialId) {
    Request request;
    request.TargetSocialId = targetSocialId;
    return request;
}

UpdateStatRequest StatUpdate(const std::string& statMetaId, StatOp op, std::int64_t val) {
    UpdateStatRequest request;
    request.StatMetaId = statMetaId;
    request.Op = op;
    request.Val = val;
    return request;
}

TopStatRequest TopOf(const std::string& statMetaId, int limit) {
    TopStatRequest request;
    request.StatMetaId = statMetaId;
    request.Limit = limit;
    return request;
}

}  // namespace

const TeamApi& TeamApi::Instance() {
    static const TeamApi instance;
    return instance;
}

Task<std::optional<Player>> TeamApi::GetPlayerAsync() const {
    return StartLogged(kTag, "Error getting my team: ", [&] { return teamOps_.GetPlayerAsync(); });
}

Task<bool> TeamApi::IsServerHealthyAsync() const {
    return OrNeutral(kTag, "Error checking server health: ", [&] { return teamOps_.IsServerHealthyAsync(); });
}

Task<std::optional<TeamsListResponse>> TeamApi::ListTeamsAsync(const std::string& searchTerm) const {
    return StartLogged(kTag, "Error listing teams: ", [&] {
        return searchTerm.empty() ? teamOps_.SuggestTeamsAsync() : teamOps_.SearchTeamsAsync(searchTerm);
    });
}

Task<std::optional<TeamResponse>> TeamApi::GetTeamAsync(const std::string& teamId) const {
    return StartLogged(kTag, "Error getting team " + teamId + ": ", [&] { return teamOps_.GetTeamAsync(teamId); });
}

Task<std::optional<TeamResponse>> TeamApi::CreateTeamAsync(const std::string& name, const std::string& description,
                                                           int capacity, int requiredLevel, int teamType,
                                                           int badge) const {
    return StartLogged(kTag, "Error creating team: ", [&] {
        return teamOps_.CreateTeamAsync(
            WithDetails<CreateTeamRequest>(name, description, capacity, requiredLevel, teamType, badge));
    });
}

Task<std::optional<TeamResponse>> TeamApi::JoinTeamAsync(const std::string& teamId) const {
    return StartLogged(kTag, "Error joining team " + teamId + ": ", [&] {
        JoinTeamRequest request;
        request.TeamId = teamId;
        return teamOps_.JoinTeamAsync(request);
    });
}

Task<std::optional<TeamResponse>> TeamApi::LeaveTeamAsync() const {
    return StartLogged(kTag, "Error leaving: ", [&] { return teamOps_.LeaveTeamAsync(LeaveTeamRequest()); });
}

Task<std::optional<TeamResponse>> TeamApi::UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                           int teamType, const std::string& description,
                                                           int badge) const {
    return StartLogged(kTag, "Error: ", [&] {
        return teamOps_.UpdateTeamAsync(
            WithDetails<UpdateTeamRequest>(name, description, capacity, requiredLevel, teamType, badge));
    });
}

Task<std::optional<TeamResponse>> TeamApi::PromoteMemberAsync(const std::string& targetSocialId) const {
    return StartLogged(
        kTag, "Error: ", [&] { return teamOps_.PromoteMemberAsync(Targeting<PromoteMemberRequest>(targetSocialId)); });
}

Task<std::optional<TeamResponse>> TeamApi::DemoteMemberAsync(const std::string& targetSocialId) const {
    return StartLogged(kTag, "Error demoting member: ", [&] {
        return teamOps_.DemoteMemberAsync(Targeting<DemoteMemberRequest>(targetSocialId));
    });
}

Task<std::optional<TeamResponse>> TeamApi::KickMemberAsync(const std::string& targetSocialId) const {
    return StartLogged(kTag, "Error kicking member: ", [&] {
        return teamOps_.KickMemberAsync(Targeting<KickMemberRequest>(targetSocialId));
    });
}

Task<std::optional<JoinRequestsResponse>> TeamApi::GetJoinRequestsAsync() const {
    return StartLogged(
        kTag, "Error getting join requests: ", [&] { return teamOps_.GetJoinRequestsAsync(JoinRequestsRequest()); });
}

Task<std::optional<PlayerJoinRequestsResponse>> TeamApi::GetPlayerJoinRequestsAsync() const {
    return StartLogged(kTag, "Error getting player join requests: ", [&] {
        return teamOps_.GetPlayerJoinRequestsAsync(PlayerJoinRequestsRequest());
    });
}

Task<> TeamApi::AcceptJoinRequestAsync(const std::string& targetSocialId) const {
    return StartLogged(kTag, "Error accepting join request: ", [&] {
        return teamOps_.AcceptJoinRequestAsync(Targeting<AcceptJoinRequest>(targetSocialId));
    });
}

Task<> TeamApi::RejectJoinRequestAsync(const std::string& targetSocialId) const {
    return StartLogged(kTag, "Error rejecting join request: ", [&] {
        return teamOps_.RejectJoinRequestAsync(Targeting<RejectJoinRequest>(targetSocialId));
    });
}

Task<> TeamApi::IncrementStat(int incrementValue, const std::string& statId) const {
    return StartLogged(kTag, "Error incrementing objective: ", [&] {
        IncrementStatRequest request;
        request.IncrementValue = incrementValue;
        request.StatId = statId;
        return teamOps_.IncrementStat(request);
    });
}

Task<> TeamApi::UpdateTeamStat(const std::string& statMetaId, StatOp op, std::int64_t val) const {
    return StartLogged(
        kTag, "Error updating team stat: ", [&] { return teamOps_.UpdateTeamStat(StatUpdate(statMetaId, op, val)); });
}

Task<> TeamApi::UpdatePlayerStat(const std::string& statMetaId, StatOp op, std::int64_t val) const {
    return StartLogged(kTag, "Error updating player stat: ", [&] {
        return teamOps_.UpdatePlayerStat(StatUpdate(statMetaId, op, val));
    });
}

Task<std::optional<TeamTopStatResponse>> TeamApi::GetTeamTopStatAsync(const std::string& statMetaId, int limit) const {
    return StartLogged(
        kTag, "Error getting team top stat: ", [&] { return teamOps_.GetTeamTopStatAsync(TopOf(statMetaId, limit)); });
}

Task<std::optional<PlayerTopStatResponse>> TeamApi::GetPlayerTopStatAsync(const std::string& statMetaId,
                                                                          int limit) const {
    return StartLogged(kTag, "Error getting player top stat: ", [&] {
        return teamOps_.GetPlayerTopStatAsync(TopOf(statMetaId, limit));
    });
}

Task<std::optional<TeamCoopEventResponse>> TeamApi::GetTeamCoopEventAsync(int coopEventId, int offset) const {
    return StartLogged(kTag, fmt::format("Error getting coop event {}: ", coopEventId), [&] {
        TeamCoopEventRequest request;
        request.CoopEventId = coopEventId;
        request.Offset = offset;
        return teamOps_.GetTeamCoopEventAsync(request);
    });
}

Task<> TeamApi::IncrementTeamCoopEventAsync(int coopEventId, int score) const {
    return StartLogged(kTag, fmt::format("Error incrementing Coop Event{} by {}: ", coopEventId, score), [&] {
        TeamCoopEventIncrementRequest request;
        request.CoopEventId = coopEventId;
        request.Score = score;
        return teamOps_.IncrementTeamCoopEventAsync(request);
    });
}

Task<> TeamApi::SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId) const {
    return StartLogged(kTag, fmt::format("Error setting Coop Event{} reward {} claimed: ", coopEventId, rewardId), [&] {
        TeamCoopEventSetClaimedRequest request;
        request.CoopEventId = coopEventId;
        request.RewardId = rewardId;
        request.ScheduleId = scheduleId;
        return teamOps_.SetTeamCoopEventClaimedAsync(request);
    });
}

Task<std::optional<TeamCoopEventResponse>> TeamApi::CheckTeamCoopEventRewardsAsync(int coopEventId) const {
    return StartLogged(kTag, "Error checking rewards Coop Event: ", [&] {
        TeamCoopEventCheckRewardsRequest request;
        request.CoopEventId = coopEventId;
        return teamOps_.CheckTeamCoopEventRewardsAsync(request);
    });
}

Task<std::optional<TeamWarStateResponse>> TeamApi::GetWarStateAsync(const std::string& teamWarId) const {
    return StartLogged(kTag, "Error getting war state " + teamWarId + ": ", [&] {
        TeamWarRequest request;
        request.TeamWarId = teamWarId;
        return teamOps_.GetWarStateAsync(request);
    });
}

Task<std::optional<TeamWarRankingResponse>> TeamApi::GetWarRankingAsync(
    const std::string& teamWarId, const std::optional<std::string>& teamId) const {
    return StartLogged(kTag, "Error getting war ranking " + teamWarId + ": ", [&] {
        TeamWarRankingRequest request;
        request.TeamWarId = teamWarId;
        request.TeamId = teamId;
        return teamOps_.GetWarRankingAsync(request);
    });
}

Task<std::optional<TeamWarRankingResponse>> TeamApi::GetWarPhaseRankingAsync(
    const std::string& teamWarId, int phase, const std::optional<std::string>& teamId) const {
    return StartLogged(kTag, fmt::format("Error getting war phase ranking {} phase {}: ", teamWarId, phase), [&] {
        TeamWarPhaseRankingRequest request;
        request.TeamWarId = teamWarId;
        request.Phase = phase;
        request.TeamId = teamId;
        return teamOps_.GetWarPhaseRankingAsync(request);
    });
}

Task<> TeamApi::AddWarScoreAsync(const std::string& teamWarId, std::int64_t score, int phase) const {
    return StartLogged(kTag, fmt::format("Error adding war score {} +{} (phase {}): ", teamWarId, score, phase), [&] {
        TeamWarAddScoreRequest request;
        request.TeamWarId = teamWarId;
        request.Score = score;
        request.Phase = phase;
        return teamOps_.AddWarScoreAsync(request);
    });
}

}  // namespace sudsway::social
