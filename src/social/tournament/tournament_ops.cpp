/*
 * Turns each tournament operation into a request object and an address, and hands both to Post,
 * which makes the routine that the caller starts. Most operations go through MakeRequest, which
 * gathers every kind of failure into one error callback. Sending scores and asking for the initial
 * configuration call Post directly, so their replies reach the caller without the HandleResponse
 * check. The health check stands apart: it awaits its own exchange and starts itself.
 */
#include "social/tournament/tournament_ops.h"

#include "sdk/vellum_log.h"
#include "social/tournament/tournament_requests.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "TOURNAMENT";
constexpr int kTimeoutSeconds = 30;
constexpr int kHealthTimeoutSeconds = 5;

}  // namespace

// T is deduced from the type of `onResponse`, so an operation picks its reply format just by the
// callback it passes on.
template <typename T, typename Request>
Sequence TournamentOps::MakeRequest(const std::string& url, const Request& data, ReplyCallback<T> onResponse,
                                    ErrorCallback onError) {
    // Holds copies of the callbacks, because the reply comes after this function has returned.
    const auto check = [=](const GenericResponse<T>& reply) {
        HandleResponse(
            reply, [&](const std::optional<T>&) { Notify(onResponse, reply); }, onError);
    };
    // `onError` is needed in three places, for a reply that HandleResponse rejects, for a refusal
    // and for a failed transport, so it is copied and not moved.
    return Post<T>(url, data, RemoteSeconds("tournament_base_timeout", kTimeoutSeconds), check,
                   CodeAndMessageTo(onError), onError);
}

Sequence TournamentOps::GetTournaments(ReplyCallback<TournamentsResponse> onResponse, ErrorCallback onError) const {
    // This request and the next two send the same kind of body. Only the address and the reply
    // type tell them apart.
    return MakeRequest(Urls().TournamentsAll, GeneralTournamentRequest(), std::move(onResponse), std::move(onError));
}

Sequence TournamentOps::GetMyTournaments(ReplyCallback<MyTournamentsResponse> onResponse, ErrorCallback onError) const {
    return MakeRequest(Urls().TournamentsMine, GeneralTournamentRequest(), std::move(onResponse), std::move(onError));
}

Sequence TournamentOps::GetMyTournamentResults(ReplyCallback<MyTournamentResultsResponse> onResponse,
                                               ErrorCallback onError) const {
    return MakeRequest(Urls().TournamentsResult, GeneralTournamentRequest(), std::move(onResponse), std::move(onError));
}

Sequence TournamentOps::GetBoard(TournamentAndScheduleId run, ReplyCallback<TournamentBoardResponse> onResponse,
                                 ErrorCallback onError) const {
    return MakeRequest(Urls().TournamentGetBoardEp, TournamentRequest(run), std::move(onResponse), std::move(onError));
}

Sequence TournamentOps::JoinTournament(TournamentAndScheduleId run, int segmentId,
                                       ReplyCallback<TournamentJoinResponse> onResponse, ErrorCallback onError) const {
    return MakeRequest(Urls().TournamentJoinEp, TournamentJoinRequest(run, segmentId), std::move(onResponse),
                       std::move(onError));
}

Sequence TournamentOps::ClaimTournament(TournamentAndScheduleId run, ReplyCallback<TournamentFinishResponse> onResponse,
                                        ErrorCallback onError) const {
    return MakeRequest(Urls().TournamentClaimEp, TournamentFinishRequest(run), std::move(onResponse),
                       std::move(onError));
}

Sequence TournamentOps::AddMatch(TournamentAndScheduleId run, std::vector<ScoreUpdate> scoreUpdates,
                                 ReplyCallback<RawJson> onResponse, ErrorCallback onError) const {
    // The updates are moved into the request, so one call sends the whole batch for a single run.
    return MakeRequest(Urls().TournamentAddMatchEp, TournamentAddMatchRequest(run, std::move(scoreUpdates)),
                       std::move(onResponse), std::move(onError));
}

Sequence TournamentOps::ListMatches(TournamentAndScheduleId run,
                                    ReplyCallback<std::vector<TournamentMatchItem>> onResponse,
                                    ErrorCallback onError) const {
    return MakeRequest(Urls().TournamentListMatchesEp, TournamentListMatchesRequest(run), std::move(onResponse),
                       std::move(onError));
}

Sequence TournamentOps::AddScore(int score, TournamentAndScheduleId run, int timeout,
                                 ReplyCallback<TournamentAddScoreResponse> onResponse, ErrorCallback onError,
                                 RefusalCallback onFailedResponse) const {
    // Post takes the refusal callback before the error callback, the reverse of the parameter
    // order here. The timeout is the caller's, not the remote setting that MakeRequest uses.
    return Post(Urls().TournamentAddScoreEp, TournamentAddScoreRequest(run, score), timeout, std::move(onResponse),
                std::move(onFailedResponse), std::move(onError));
}

Sequence TournamentOps::AddScores(TournamentAndScheduleId run, std::vector<PlayerScore> scores, int timeout,
                                  ReplyCallback<TournamentBulkAddScoresResponse> onResponse, ErrorCallback onError,
                                  RefusalCallback onFailedResponse) const {
    // As in AddScore, the refusal callback goes before the error callback. All the scores travel
    // in one request and belong to the same run.
    return Post(Urls().TournamentAddScoresEp, TournamentAddScoresRequest(run, std::move(scores)), timeout,
                std::move(onResponse), std::move(onFailedResponse), std::move(onError));
}

void TournamentOps::TournamentHealthCheck(Callback<> onSuccess, Callback<> onError) const {
    // Returns without waiting for the answer, which reaches the caller only through one of the two
    // callbacks.
    StartOnCore(CheckHealth(std::move(onSuccess), std::move(onError)));
}

// The callbacks are taken by value so that the coroutine owns them while it is suspended. With
// references, the caller's objects could be gone by the time it resumes.
Sequence TournamentOps::CheckHealth(Callback<> onSuccess, Callback<> onError) {
    const Task<HttpResponse> exchange =
        GetHealth(RemoteSeconds("tournament_health_check_timeout", kHealthTimeoutSeconds));
    const HttpResponse response = co_await exchange;
    // Any result other than Success counts as unhealthy, so exactly one of the callbacks is
    // notified for a finished exchange.
    if (response.result == HttpResult::Success) {
        Notify(onSuccess);
        sdk::VellumLog::Log(kTag, "Server is healthy: " + response.body);
    } else {
        Notify(onError);
        sdk::VellumLog::LogError(kTag, "Server health check failed: " + response.error);
    }
}

Sequence TournamentManagerOps::GetTournamentInitialConfig(ReplyCallback<TournamentInitResponse> onResponse,
                                                          ErrorCallback onError) const {
    // Refusals and transport errors both end in `onError`, which is copied because it is used
    // twice. No time limit from the remote settings applies here.
    return Post(Urls().TournamentInit, GeneralTournamentRequest(), kNoTimeout, std::move(onResponse),
                CodeAndMessageTo(onError), onError);
}

}  // namespace sudsway::social
