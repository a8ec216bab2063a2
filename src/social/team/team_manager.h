#pragma once

#include "social/team/team_service.h"

namespace sudsway::social {

/// The host's door to teams. Every operation asks the server. A read that fails is logged and gives a neutral result;
/// a write that fails is logged and fails to its caller.
class TeamManager {
public:
    static constexpr int kDefaultTopCount = 100;

    // The news that the chat brings, while it is connected.
    static Event<>& OnTeamJoined();
    static Event<>& OnPlayerKicked();
    static Event<const chat::JoinAcceptMessage&>& OnMemberJoined();
    static Event<const chat::MemberLeftMessage&>& OnMemberLeft();
    static Event<const chat::MemberRoleUpdatedMessage&>& OnMemberRoleUpdated();

    static Task<std::vector<Team>> SuggestedTeams();
    static Task<std::vector<Team>> Search(const std::string& term);
    /// A team without an id when the fetch fails.
    static Task<Team> GetTeam(const std::string& teamId);
    static Task<Team> CreateTeam(const std::string& name, int badge, const std::string& description, TeamType type,
                                 int requiredLevel, int capacity = 0);
    /// Empty without a team.
    static Task<std::string> GetMyTeamId();
    /// The ids of the teams that the local player has asked to join.
    static Task<std::vector<std::string>> GetMyJoinRequests();
    /// Whether the back end answers.
    static Task<bool> IsUserOnline();

    static Task<TeamTopStatResponse> GetTeamTopStat(const std::string& statMetaId, int limit = kDefaultTopCount);
    static Task<PlayerTopStatResponse> GetPlayerTopStat(const std::string& statMetaId, int limit = kDefaultTopCount);

    // A co-op event is nothing for an empty reply, and a blank record after a failure.
    static Task<std::optional<TeamCoopEventResponse>> GetTeamCoopEvent(int coopEventId, int offset = 0);
    static Task<std::optional<TeamCoopEventResponse>> CheckTeamCoopEventRewards(int coopEventId);
    static Task<> IncrementTeamCoopEvent(int coopEventId, int score);
    static Task<> SetTeamCoopEventClaimed(int coopEventId, int rewardId, int scheduleId);

    static Task<std::optional<WarState>> GetWarState(const std::string& teamWarId);
    static Task<std::optional<WarRanking>> GetWarRanking(const std::string& teamWarId,
                                                         const std::optional<std::string>& teamId = {});
    static Task<std::optional<WarRanking>> GetWarPhaseRanking(const std::string& teamWarId, int phase,
                                                              const std::optional<std::string>& teamId = {});
    static Task<> AddWarScore(const std::string& teamWarId, std::int64_t score, int phase);
};

}  // namespace sudsway::social
