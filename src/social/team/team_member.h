#pragma once

#include "social/player/player.h"

namespace sudsway::social {

/// A player within a team: a member, a leader or someone who has asked to join.
class TeamMember {
public:
    /// The social id.
    std::string id;
    std::string name;
    int score = 0;
    int helps = 0;
    TeamMemberRole role = TeamMemberRole::REQUESTED;
    int badge = 0;
    std::string profilePicture;
    int status = 0;
    std::int64_t level = 0;
    bool isOnline = false;
    std::int64_t lastSeen = 0;
    std::vector<MemberStat> stats;

    /// Throws std::invalid_argument for a record without its player card.
    static TeamMember FromServerModel(const TeamMemberResponse& serverModel);

    Player GetProfile() const;
    /// Null when the member has no such stat.
    const MemberStat* GetStat(std::string_view statMetaId) const { return FindStat(stats, statMetaId); }
    std::int64_t GetStatValue(std::string_view statMetaId) const;

    // True when the server accepted. `role` stays as it is until the team is fetched again.
    Task<bool> PromoteMemberAsync() const;
    Task<bool> DemoteMemberAsync() const;
};

}  // namespace sudsway::social
