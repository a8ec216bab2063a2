#pragma once

#include "platform/scene/event.h"
#include "social/team/team.h"
#include "social/team/team_event_records.h"

namespace sudsway::social {

namespace chat {
struct JoinAcceptMessage;
struct MemberLeftMessage;
struct MemberRoleUpdatedMessage;
}  // namespace chat

/// The team operations with their failure texts, and the news that the chat brings. It remembers nothing.
/// A task fails with a TeamOperationException. Creating, updating and changing stats pass on the server's own refusal;
/// the others hold it as their inner error.
class TeamService {
public:
    /// The local player's request to join was accepted.
    static inline StaticEvent<> OnTeamJoined;
    static inline StaticEvent<> OnPlayerKicked;
    /// Whatever belongs to the player's team should go.
    static inline StaticEvent<> OnDispose;
    static inline StaticEvent<const chat::JoinAcceptMessage&> OnMemberJoined;
    static inline StaticEvent<const chat::MemberLeftMessage&> OnMemberLeft;
    static inline StaticEvent<const chat::MemberRoleUpdatedMessage&> OnMemberRoleUpdated;

    static void TriggerTeamJoined() { OnTeamJoined.Raise(); }
    static void TriggerPlayerKicked() { OnPlayerKicked.Raise(); }
    static void TriggerDispose() { OnDispose.Raise(); }
    // A null message raises nothing.
    static void TriggerMemberJoined(const chat::JoinAcceptMessage* message);
    static void TriggerMemberLeft(const chat::MemberLeftMessage* message);
    static void TriggerMemberRoleUpdated(const chat::MemberRoleUpdatedMessage* message);

    // These throw std::invalid_argument when a record is missing or a member has no player card.
    static const TeamResponse& RequireTeam(const std::optional<TeamResponse>& reply);
    static Team FromTeamResponse(const TeamResponse& response);
    /// Replaces the details and the members, or nothing. The id, online count, country and objectives stay.
    static void UpdateFromResponse(const TeamResponse& response, Team& team);

    static Task<std::optional<Player>> GetPlayerAsync();
    /// Empty without a team, and when the request fails.
    static Task<std::string> GetMyTeamIdAsync();
    /// Never fails.
    static Task<bool> IsServerHealthyAsync();

    static Task<TeamsListResponse> GetTeamsAsync(const std::string& searchTerm = {});
    static Task<std::optional<TeamResponse>> GetTeamAsync(const std::string& teamId);
    static Task<std::optional<TeamResponse>> CreateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                             TeamType teamType, int badge,
                                                             const std::string& description);
    static Task<std::optional<TeamResponse>> JoinTeamAsync(const std::string& teamId);
    static Task<> LeaveTeamAsync();
    static Task<std::optional<TeamResponse>> UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                             int teamType, const std::string& description, int badge);

    static Task<> PromoteMemberAsync(const std::string& targetSocialId);
    static Task<> DemoteMemberAsync(const std::string& targetSocialId);
    static Task<> KickMemberAsync(const std::string& targetSocialId);
    static Task<std::vector<TeamMember>> GetJoinRequestsAsync();
    /// The ids of the teams that the local player has asked to join.
    static Task<std::vector<std::string>> GetPlayerJoinRequestsAsync();
    static Task<> AcceptJoinRequestAsync(const std::string& targetSocialId);
    static Task<> RejectJoinRequestAsync(const std::string& targetSocialId);

    static Task<> IncrementStatAsync(int incrementValue, const std::string& statId);
    static Task<> UpdateTeamStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val);
    static Task<> UpdatePlayerStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val);
    static Task<TeamTopStatResponse> GetTeamTopStatAsync(const std::string& statMetaId, int limit);
    static Task<PlayerTopStatResponse> GetPlayerTopStatAsync(const std::string& statMetaId, int limit);

    static Task<std::optional<TeamCoopEventResponse>> GetTeamCoopEventAsync(int coopEventId, int offset = 0);
    static Task<> IncrementTeamCoopEventAsync(int coopEventId, int score);
    static Task<> SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId);
    static Task<std::optional<TeamCoopEventResponse>> CheckTeamCoopEventRewardsAsync(int coopEventId);

    static Task<std::optional<WarState>> GetWarStateAsync(const std::string& teamWarId);
    static Task<std::optional<WarRanking>> GetWarRankingAsync(const std::string& teamWarId,
                                                              const std::optional<std::string>& teamId = {});
    static Task<std::optional<WarRanking>> GetWarPhaseRankingAsync(const std::string& teamWarId, int phase,
                                                                   const std::optional<std::string>& teamId = {});
    static Task<> AddWarScoreAsync(const std::string& teamWarId, std::int64_t score, int phase);
};

}  // namespace sudsway::social
