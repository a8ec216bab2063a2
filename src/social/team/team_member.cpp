/*
 * Joins the two halves of a server record, the membership figures and the player card, into one
 * flat TeamMember, and answers questions about it. Role changes pass only the id to TeamService
 * and leave this object untouched.
 */
#include "social/team/team_member.h"

#include "social/task_steps.h"
#include "social/team/team_service.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "TeamMember";

}  // namespace

TeamMember TeamMember::FromServerModel(const TeamMemberResponse& serverModel) {
    if (!serverModel.PlayerInfo) throw std::invalid_argument("A team member has no player card.");
    const PlayerInfo& card = *serverModel.PlayerInfo;
    // Designated initializers must follow the order in which TeamMember declares its members. The
    // cast to the role does no range check.
    return {.id = serverModel.SocialId,
            .name = card.PlayerName,
            .score = serverModel.Score,
            .helps = serverModel.Helps,
            .role = static_cast<TeamMemberRole>(serverModel.Role),
            .badge = card.Badge,
            .profilePicture = card.ProfilePicture,
            .status = card.Status,
            .level = card.Level,
            .isOnline = card.IsOnline,
            .lastSeen = card.LastSeen,
            .stats = serverModel.Stats};
}

// Score, helps, role, presence and stats are left behind.
Player TeamMember::GetProfile() const {
    return {.playerName = name,
            .socialId = id,
            .profilePicture = profilePicture,
            .status = status,
            .badge = badge,
            .level = level};
}

// A missing stat and a stored 0 both give 0; use GetStat to tell them apart.
std::int64_t TeamMember::GetStatValue(std::string_view statMetaId) const {
    const MemberStat* stat = GetStat(statMetaId);
    return stat ? stat->Value : 0;
}

// An exception ends as a logged, neutral result, so callers need only test the bool.
Task<bool> TeamMember::PromoteMemberAsync() const {
    return OrNeutral(kTag,
                     "Failed to promote member: ", [&] { return Succeeded(TeamService::PromoteMemberAsync(id)); });
}

Task<bool> TeamMember::DemoteMemberAsync() const {
    return OrNeutral(kTag, "Failed to demote member: ", [&] { return Succeeded(TeamService::DemoteMemberAsync(id)); });
}

}  // namespace sudsway::social
