#pragma once

#include "social/team/team_member.h"

namespace sudsway::social {

/// A snapshot of one team. Only JoinAsync and UpdateTeamInfoAsync refresh it, and they refresh this very object, not
/// its copies; an operation goes on when the object is dropped. Every operation but the join acts on the local
/// player's own team, whichever object it is called on.
class Team : public Object {
public:
    static constexpr int kDefaultCapacity = 50;

    /// Empty in the neutral team that stands for a failed fetch.
    std::string id;
    std::string name;
    int capacity = kDefaultCapacity;
    int size = 0;
    std::string description;
    int teamScore = 0;
    int requiredLevel = 0;
    TeamType type = TeamType::OPEN;
    int badgeId = 0;
    /// May include those who have only asked to join.
    std::vector<TeamMember> members;
    /// How many members are online.
    int count = 0;
    std::string country;
    std::optional<social::TeamStat> TeamStat;

    /// `members` without those who have only asked to join.
    std::vector<TeamMember> GetTeamMembers() const;
    /// Whether the local player is one of GetTeamMembers.
    bool IsMember() const;
    /// Null when no current objective has that id.
    const Objective* GetStat(std::string_view statMetaId) const;
    std::int64_t GetStatValue(std::string_view statMetaId) const;

    /// Fails to its caller.
    Task<> UpdateTeamInfoAsync(const std::string& name, int requiredLevel, TeamType teamType,
                               const std::string& description, int badgeId, int capacity = 0);

    // These log a failed request and complete as if it had succeeded.
    /// The refreshed members tell whether the player is in or has to wait for an answer.
    Task<> JoinAsync();
    Task<> LeaveAsync() const;
    Task<> KickMemberAsync(const TeamMember& member) const;
    Task<std::vector<TeamMember>> GetJoinRequestsAsync() const;
    Task<> AcceptJoinRequestAsync(const std::string& requestingSocialId) const;
    Task<> RejectJoinRequestAsync(const std::string& requestingSocialId) const;
    Task<> IncrementStatAsync(int incrementValue, const std::string& statId) const;
    Task<> UpdateStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val) const;
};

}  // namespace sudsway::social
