/*
 * Declares the layer between TeamApi and the HTTP transport, with request records going in and
 * typed replies coming out. The base class supplies the posting and the endpoint addresses, and
 * the private template joins them for the operations. The class declares no data members of its
 * own, so the operations share no state here and ask for no order among themselves.
 */
#pragma once

#include "social/team/team_event_records.h"
#include "social/team/team_requests.h"
#include "social/transport/generic_response_ops.h"

namespace sudsway::social {

/// One operation for each team endpoint. A task gives nothing for a reply without a body, and fails with a
/// TeamOperationException. Only the health check never fails.
class TeamOps : public GenericResponseOps {
public:
    Task<std::optional<Player>> GetPlayerAsync() const;
    Task<bool> IsServerHealthyAsync() const;

    // Kept apart from the search because it goes to another endpoint and sends the player's level
    // where the search sends a term.
    Task<std::optional<TeamsListResponse>> SuggestTeamsAsync() const;
    Task<std::optional<TeamsListResponse>> SearchTeamsAsync(const std::string& searchTerm) const;
    Task<std::optional<TeamResponse>> GetTeamAsync(const std::string& teamId) const;
    Task<std::optional<TeamResponse>> CreateTeamAsync(const CreateTeamRequest& request) const;
    Task<std::optional<TeamResponse>> JoinTeamAsync(const JoinTeamRequest& request) const;
    Task<std::optional<TeamResponse>> LeaveTeamAsync(const LeaveTeamRequest& request) const;
    Task<std::optional<TeamResponse>> UpdateTeamAsync(const UpdateTeamRequest& request) const;

    // This and the next two answer with a team record, whereas accepting or rejecting a join
    // request gives no value back.
    Task<std::optional<TeamResponse>> PromoteMemberAsync(const PromoteMemberRequest& request) const;
    Task<std::optional<TeamResponse>> DemoteMemberAsync(const DemoteMemberRequest& request) const;
    Task<std::optional<TeamResponse>> KickMemberAsync(const KickMemberRequest& request) const;
    Task<std::optional<JoinRequestsResponse>> GetJoinRequestsAsync(const JoinRequestsRequest& request) const;
    Task<std::optional<PlayerJoinRequestsResponse>> GetPlayerJoinRequestsAsync(
        const PlayerJoinRequestsRequest& request) const;
    Task<> AcceptJoinRequestAsync(const AcceptJoinRequest& request) const;
    Task<> RejectJoinRequestAsync(const RejectJoinRequest& request) const;

    Task<> IncrementStat(const IncrementStatRequest& request) const;
    // Takes the same request type as UpdatePlayerStat, so the compiler won't notice when one is
    // called for the other.
    Task<> UpdateTeamStat(const UpdateStatRequest& request) const;
    Task<> UpdatePlayerStat(const UpdateStatRequest& request) const;
    Task<std::optional<TeamTopStatResponse>> GetTeamTopStatAsync(const TopStatRequest& request) const;
    Task<std::optional<PlayerTopStatResponse>> GetPlayerTopStatAsync(const TopStatRequest& request) const;

    Task<std::optional<TeamCoopEventResponse>> GetTeamCoopEventAsync(const TeamCoopEventRequest& request) const;
    Task<> IncrementTeamCoopEventAsync(const TeamCoopEventIncrementRequest& request) const;
    Task<> SetTeamCoopEventClaimedAsync(const TeamCoopEventSetClaimedRequest& request) const;
    Task<std::optional<TeamCoopEventResponse>> CheckTeamCoopEventRewardsAsync(
        const TeamCoopEventCheckRewardsRequest& request) const;

    // The record inside may lack its State, so a present reply does not yet mean that there is a
    // war to show.
    Task<std::optional<TeamWarStateResponse>> GetWarStateAsync(const TeamWarRequest& request) const;
    Task<std::optional<TeamWarRankingResponse>> GetWarRankingAsync(const TeamWarRankingRequest& request) const;
    // The result does not say which phase it belongs to; a caller with several requests under way
    // has to keep track itself.
    Task<std::optional<TeamWarRankingResponse>> GetWarPhaseRankingAsync(
        const TeamWarPhaseRankingRequest& request) const;
    Task<> AddWarScoreAsync(const TeamWarAddScoreRequest& request) const;

private:
    // Static, so a request depends on nothing in the TeamOps object. The body is in the source
    // file, so inline code in this header can't use it.
    template <typename T, typename Request>
    static Task<std::optional<T>> MakeRequestAsync(const std::string& url, const Request& data);
};

}  // namespace sudsway::social
