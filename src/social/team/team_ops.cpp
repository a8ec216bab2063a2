/*
 * Binds each team operation to its endpoint and reply type, and gives failures of the posted
 * requests one exception type. A public method picks an address from Urls() and hands it with the
 * request to MakeRequestAsync, which adds the timeout and the two failure makers and leaves the
 * rest to PostAsync. Operations that return a bare Task pass through Completion, which drops the
 * reply's value. The health check takes a separate path, through GetHealth and ReadHealth, with a
 * shorter default timeout.
 */
#include "social/team/team_ops.h"

#include "sdk/meta_data_utils.h"
#include "social/exceptions.h"
#include "social/player/social_ops.h"
#include "social/task_steps.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "TEAM";
// Default for the setting team_base_timeout, which is looked up for each posted request.
constexpr int kTimeoutSeconds = 30;
constexpr int kHealthTimeoutSeconds = 5;

// For failures that come with nothing but a text, so the exception has no status, code or body
// from a reply.
std::exception_ptr FailureFromText(const std::string& text) {
    return std::make_exception_ptr(TeamOperationException(text));
}

// For a reply in which the server refuses. Message and code are parsed out of it, while the status
// and the raw body are kept as they came, so TeamManager can log all four. The exception is made
// and not thrown, which lets PostAsync decide where it surfaces.
std::exception_ptr FailureFromRefusal(const HttpResponse& refusal) {
    const TournamentErrorResponse error = SocialUtils::GetTournamentErrorResponse(refusal);
    return std::make_exception_ptr(
        TeamOperationException(error.Message, error.ErrorCode, refusal.status, refusal.body));
}

// Passes on the result code alone; the body is logged but not examined. It never returns false:
// any other result throws, and OrNeutral in IsServerHealthyAsync absorbs that.
bool ReadHealth(const HttpResponse& response) {
    if (response.result != HttpResult::Success) throw TeamOperationException(response.error);
    sdk::VellumLog::Log(kTag, "Server is healthy: " + response.body);
    return true;
}

}  // namespace

// Callers name T, the type the reply is read into, because it can't be deduced from the arguments;
// Request is deduced. The definition stands in this source file, so only code here can instantiate
// it.
template <typename T, typename Request>
Task<std::optional<T>> TeamOps::MakeRequestAsync(const std::string& url, const Request& data) {
    // The order in the braces matters: the maker for plain texts first, the one for refusals
    // second.
    return PostAsync<T>(url, data, RemoteSeconds("team_base_timeout", kTimeoutSeconds),
                        {FailureFromText, FailureFromRefusal});
}

Task<std::optional<Player>> TeamOps::GetPlayerAsync() const {
    return MakeRequestAsync<Player>(Urls().PlayerEp, PlayerRequest());
}

Task<bool> TeamOps::IsServerHealthyAsync() const {
    // The lambda captures nothing, not even this, so GetHealth has to stay callable without an
    // object.
    return OrNeutral(kTag, "Health check exception: ", [] {
        return Shaped(GetHealth(RemoteSeconds("team_health_check_timeout", kHealthTimeoutSeconds)), ReadHealth);
    });
}

Task<std::optional<TeamsListResponse>> TeamOps::SuggestTeamsAsync() const {
    SuggestTeamsRequest request;
    // Read at the moment of the call and not taken from the caller, so suggestions follow the
    // player's current level.
    request.Level = sdk::MetaDataUtils::GetInstance().GetCurrentLevel();
    return MakeRequestAsync<TeamsListResponse>(Urls().GetTeamsEp, request);
}

// Sends the term as it is, even when empty. The switch to suggestions for an empty term belongs to
// TeamApi's ListTeamsAsync.
Task<std::optional<TeamsListResponse>> TeamOps::SearchTeamsAsync(const std::string& searchTerm) const {
    SearchTeamsRequest request;
    request.SearchTerm = searchTerm;
    return MakeRequestAsync<TeamsListResponse>(Urls().SearchTeamsEp, request);
}

Task<std::optional<TeamResponse>> TeamOps::GetTeamAsync(const std::string& teamId) const {
    GetTeamRequest request;
    request.TeamId = teamId;
    return MakeRequestAsync<TeamResponse>(Urls().GetTeamDetailEp, request);
}

// Takes a finished request, as the operations below do, and adds nothing to it; the values have to
// be right before the call.
Task<std::optional<TeamResponse>> TeamOps::CreateTeamAsync(const CreateTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Urls().CreateTeamEp, request);
}

Task<std::optional<TeamResponse>> TeamOps::JoinTeamAsync(const JoinTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Urls().JoinTeamEp, request);
}

Task<std::optional<TeamResponse>> TeamOps::LeaveTeamAsync(const LeaveTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Urls().LeaveTeamEp, request);
}

Task<std::optional<TeamResponse>> TeamOps::UpdateTeamAsync(const UpdateTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Urls().UpdateTeamEp, request);
}

Task<std::optional<TeamResponse>> TeamOps::PromoteMemberAsync(const PromoteMemberRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Urls().PromoteTeamMemberEp, request);
}

Task<std::optional<TeamResponse>> TeamOps::DemoteMemberAsync(const DemoteMemberRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Urls().DemoteTeamMemberEp, request);
}

Task<std::optional<TeamResponse>> TeamOps::KickMemberAsync(const KickMemberRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Urls().KickTeamMemberEp, request);
}

Task<std::optional<JoinRequestsResponse>> TeamOps::GetJoinRequestsAsync(const JoinRequestsRequest& request) const {
    return MakeRequestAsync<JoinRequestsResponse>(Urls().JoinRequestsEp, request);
}

Task<std::optional<PlayerJoinRequestsResponse>> TeamOps::GetPlayerJoinRequestsAsync(
    const PlayerJoinRequestsRequest& request) const {
    return MakeRequestAsync<PlayerJoinRequestsResponse>(Urls().PlayerJoinRequestsEp, request);
}

// The reply still needs a type to be read into, hence TeamResponse, although Completion discards
// the result. A failure still reaches the caller through the task.
Task<> TeamOps::AcceptJoinRequestAsync(const AcceptJoinRequest& request) const {
    return Completion(MakeRequestAsync<TeamResponse>(Urls().AcceptJoinEp, request));
}

Task<> TeamOps::RejectJoinRequestAsync(const RejectJoinRequest& request) const {
    return Completion(MakeRequestAsync<TeamResponse>(Urls().RejectJoinEp, request));
}

Task<> TeamOps::IncrementStat(const IncrementStatRequest& request) const {
    return Completion(MakeRequestAsync<TeamResponse>(Urls().IncrementStatEp, request));
}

// Shares its request type with UpdatePlayerStat, so the endpoint alone decides whose stat changes.
// A wrong address here would compile.
Task<> TeamOps::UpdateTeamStat(const UpdateStatRequest& request) const {
    return Completion(MakeRequestAsync<TeamResponse>(Urls().UpdateTeamStatEp, request));
}

Task<> TeamOps::UpdatePlayerStat(const UpdateStatRequest& request) const {
    return Completion(MakeRequestAsync<TeamResponse>(Urls().UpdatePlayerStatEp, request));
}

// T is a vector, so the reply is read as a bare list with no enclosing record, unlike the war
// rankings below.
Task<std::optional<TeamTopStatResponse>> TeamOps::GetTeamTopStatAsync(const TopStatRequest& request) const {
    return MakeRequestAsync<TeamTopStatResponse>(Urls().TeamTopStatEp, request);
}

Task<std::optional<PlayerTopStatResponse>> TeamOps::GetPlayerTopStatAsync(const TopStatRequest& request) const {
    return MakeRequestAsync<PlayerTopStatResponse>(Urls().PlayerTopStatEp, request);
}

Task<std::optional<TeamCoopEventResponse>> TeamOps::GetTeamCoopEventAsync(const TeamCoopEventRequest& request) const {
    return MakeRequestAsync<TeamCoopEventResponse>(Urls().TeamCoopEventEp, request);
}

Task<> TeamOps::IncrementTeamCoopEventAsync(const TeamCoopEventIncrementRequest& request) const {
    return Completion(MakeRequestAsync<TeamResponse>(Urls().TeamCoopEventIncrementEp, request));
}

Task<> TeamOps::SetTeamCoopEventClaimedAsync(const TeamCoopEventSetClaimedRequest& request) const {
    return Completion(MakeRequestAsync<TeamResponse>(Urls().TeamCoopEventSetClaimedEp, request));
}

// Reads the same record as GetTeamCoopEventAsync, so callers can handle both results with the same
// code.
Task<std::optional<TeamCoopEventResponse>> TeamOps::CheckTeamCoopEventRewardsAsync(
    const TeamCoopEventCheckRewardsRequest& request) const {
    return MakeRequestAsync<TeamCoopEventResponse>(Urls().TeamCoopEventCheckRewardsEp, request);
}

Task<std::optional<TeamWarStateResponse>> TeamOps::GetWarStateAsync(const TeamWarRequest& request) const {
    return MakeRequestAsync<TeamWarStateResponse>(Urls().TeamWarStateEp, request);
}

Task<std::optional<TeamWarRankingResponse>> TeamOps::GetWarRankingAsync(const TeamWarRankingRequest& request) const {
    return MakeRequestAsync<TeamWarRankingResponse>(Urls().TeamWarRankingEp, request);
}

// The reply type is that of the overall ranking; the phase travels only in the request.
Task<std::optional<TeamWarRankingResponse>> TeamOps::GetWarPhaseRankingAsync(
    const TeamWarPhaseRankingRequest& request) const {
    return MakeRequestAsync<TeamWarRankingResponse>(Urls().TeamWarPhaseRankingEp, request);
}

// Reads a war state where the other bare writes read a team, but the state is dropped too. Call
// GetWarStateAsync to see the new score.
Task<> TeamOps::AddWarScoreAsync(const TeamWarAddScoreRequest& request) const {
    return Completion(MakeRequestAsync<TeamWarStateResponse>(Urls().TeamWarAddScoreEp, request));
}

}  // namespace sudsway::social
