/*
 * Gives callers that hold plain ids, numbers and strings a way to the team endpoints without
 * building request records. A call goes from here to teamOps_, which posts the request and returns
 * the task. Reads of records end in an optional that the caller has to test before use. Operations
 * declared as a bare Task tell only that the work is done or has failed, so a caller that needs
 * the new state fetches it afterwards.
 */
#pragma once

#include "social/team/team_ops.h"

namespace sudsway::social {

/// Turns plain arguments into the requests of TeamOps, whose tasks it hands back as they are. An error in building a
/// request is logged and thrown at the call.
class TeamApi {
public:
    // Hands out a const reference: callers neither own nor delete the object, and reach only its
    // const operations.
    static const TeamApi& Instance();

    Task<std::optional<Player>> GetPlayerAsync() const;
    // Needs no try block around the await: TeamOps turns a failed check into a plain result.
    Task<bool> IsServerHealthyAsync() const;

    /// Suggestions, when the term is empty.
    Task<std::optional<TeamsListResponse>> ListTeamsAsync(const std::string& searchTerm = {}) const;
    Task<std::optional<TeamResponse>> GetTeamAsync(const std::string& teamId) const;
    // The order differs from UpdateTeamAsync, which puts the description fifth, after the three
    // numbers. The numeric arguments are all ints, so two that change places still compile.
    Task<std::optional<TeamResponse>> CreateTeamAsync(const std::string& name, const std::string& description,
                                                      int capacity, int requiredLevel, int teamType, int badge) const;
    Task<std::optional<TeamResponse>> JoinTeamAsync(const std::string& teamId) const;
    Task<std::optional<TeamResponse>> LeaveTeamAsync() const;
    Task<std::optional<TeamResponse>> UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                      int teamType, const std::string& description, int badge) const;

    Task<std::optional<TeamResponse>> PromoteMemberAsync(const std::string& targetSocialId) const;
    Task<std::optional<TeamResponse>> DemoteMemberAsync(const std::string& targetSocialId) const;
    Task<std::optional<TeamResponse>> KickMemberAsync(const std::string& targetSocialId) const;
    Task<std::optional<JoinRequestsResponse>> GetJoinRequestsAsync() const;
    Task<std::optional<PlayerJoinRequestsResponse>> GetPlayerJoinRequestsAsync() const;
    Task<> AcceptJoinRequestAsync(const std::string& targetSocialId) const;
    Task<> RejectJoinRequestAsync(const std::string& targetSocialId) const;

    // The amount comes before the id here, whereas the two Update calls take the id first. It is
    // an int, while their val has 64 bits.
    Task<> IncrementStat(int incrementValue, const std::string& statId) const;
    Task<> UpdateTeamStat(const std::string& statMetaId, StatOp op, std::int64_t val) const;
    Task<> UpdatePlayerStat(const std::string& statMetaId, StatOp op, std::int64_t val) const;
    Task<std::optional<TeamTopStatResponse>> GetTeamTopStatAsync(const std::string& statMetaId, int limit) const;
    Task<std::optional<PlayerTopStatResponse>> GetPlayerTopStatAsync(const std::string& statMetaId, int limit) const;

    Task<std::optional<TeamCoopEventResponse>> GetTeamCoopEventAsync(int coopEventId, int offset = 0) const;
    Task<> IncrementTeamCoopEventAsync(int coopEventId, int score) const;
    // Three ints in a row: event, reward, schedule. The compiler can't catch a wrong order.
    Task<> SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId) const;
    Task<std::optional<TeamCoopEventResponse>> CheckTeamCoopEventRewardsAsync(int coopEventId) const;

    Task<std::optional<TeamWarStateResponse>> GetWarStateAsync(const std::string& teamWarId) const;
    // Leaving teamId out passes an empty optional, which is not the same as passing an empty
    // string.
    Task<std::optional<TeamWarRankingResponse>> GetWarRankingAsync(const std::string& teamWarId,
                                                                   const std::optional<std::string>& teamId = {}) const;
    Task<std::optional<TeamWarRankingResponse>> GetWarPhaseRankingAsync(
        const std::string& teamWarId, int phase, const std::optional<std::string>& teamId = {}) const;
    Task<> AddWarScoreAsync(const std::string& teamWarId, std::int64_t score, int phase) const;

private:
    TeamOps teamOps_;
};

}  // namespace sudsway::social
