#include "social/team/team.h"

#include <algorithm>

#include "sdk/vellum_log.h"
#include "social/exceptions.h"
#include "social/social.h"
#include "social/team/team_service.h"

namespace sudsway::social {
namespace {

bool HasJoined(const TeamMember& member) {
    return member.role >= TeamMemberRole::MEMBER && member.role <= TeamMemberRole::LEADER;
}

template <typename T>
Task<T> Absorb(std::string logText, Task<T> operation) {
    try {
        co_return co_await operation;
    } catch (const TeamOperationException& error) {
        sdk::VellumLog::LogError("Team", logText + error.what());
    }
    co_return T();
}

Task<> Refresh(Ref<Team> team, Task<std::optional<TeamResponse>> request) {
    const std::optional<TeamResponse> reply = co_await request;
    const TeamResponse& record = TeamService::RequireTeam(reply);
    if (team) TeamService::UpdateFromResponse(record, *team);
}

}  // namespace

std::vector<TeamMember> Team::GetTeamMembers() const {
    std::vector<TeamMember> joined;
    std::ranges::copy_if(members, std::back_inserter(joined), HasJoined);
    return joined;
}

bool Team::IsMember() const {
    const std::string ownId = Social::Instance().GetPlayer().socialId;
    return std::ranges::any_of(members,
                               [&](const TeamMember& member) { return member.id == ownId && HasJoined(member); });
}

const Objective* Team::GetStat(std::string_view statMetaId) const {
    if (!TeamStat || statMetaId.empty()) return nullptr;
    const auto found = std::ranges::find(TeamStat->CurrentObjectives, statMetaId, &Objective::Id);
    return found == TeamStat->CurrentObjectives.end() ? nullptr : &*found;
}

std::int64_t Team::GetStatValue(std::string_view statMetaId) const {
    const Objective* objective = GetStat(statMetaId);
    return objective ? objective->Value : 0;
}

Task<> Team::UpdateTeamInfoAsync(const std::string& name, int requiredLevel, TeamType teamType,
                                 const std::string& description, int badgeId, int capacity) {
    return Refresh(this, TeamService::UpdateTeamAsync(name, capacity, requiredLevel, static_cast<int>(teamType),
                                                      description, badgeId));
}

Task<> Team::JoinAsync() {
    return Absorb("Failed to join team: ", Refresh(this, TeamService::JoinTeamAsync(id)));
}

Task<> Team::LeaveAsync() const {
    return Absorb("Failed to leave team: ", TeamService::LeaveTeamAsync());
}

Task<> Team::KickMemberAsync(const TeamMember& member) const {
    return Absorb("Failed to kick member: ", TeamService::KickMemberAsync(member.id));
}

Task<std::vector<TeamMember>> Team::GetJoinRequestsAsync() const {
    return Absorb("Failed to get join requests: ", TeamService::GetJoinRequestsAsync());
}

Task<> Team::AcceptJoinRequestAsync(const std::string& requestingSocialId) const {
    return Absorb("Failed to accept join request: ", TeamService::AcceptJoinRequestAsync(requestingSocialId));
}

Task<> Team::RejectJoinRequestAsync(const std::string& requestingSocialId) const {
    return Absorb("Failed to reject join request: ", TeamService::RejectJoinRequestAsync(requestingSocialId));
}

Task<> Team::IncrementStatAsync(int incrementValue, const std::string& statId) const {
    return Absorb("Error incrementing objective: ", TeamService::IncrementStatAsync(incrementValue, statId));
}

Task<> Team::UpdateStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val) const {
    return Absorb("Error updating team stat: ", TeamService::UpdateTeamStatAsync(statMetaId, op, val));
}

}  // namespace sudsway::social
