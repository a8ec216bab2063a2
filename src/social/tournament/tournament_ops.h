#pragma once

#include "social/player/social_ops.h"
#include "social/tournament/tournament_records.h"

namespace sudsway::social {

/// One operation for each tournament endpoint, as routines to start on the core.
class TournamentOps : public GenericResponseOps {
public:
    // `onResponse` takes the statuses 200 and 201, and `onError` every failure.
    Sequence GetTournaments(ReplyCallback<TournamentsResponse> onResponse, ErrorCallback onError) const;
    Sequence GetMyTournaments(ReplyCallback<MyTournamentsResponse> onResponse, ErrorCallback onError) const;
    Sequence GetMyTournamentResults(ReplyCallback<MyTournamentResultsResponse> onResponse, ErrorCallback onError) const;
    Sequence GetBoard(TournamentAndScheduleId run, ReplyCallback<TournamentBoardResponse> onResponse,
                      ErrorCallback onError) const;
    Sequence JoinTournament(TournamentAndScheduleId run, int segmentId,
                            ReplyCallback<TournamentJoinResponse> onResponse, ErrorCallback onError) const;
    Sequence ClaimTournament(TournamentAndScheduleId run, ReplyCallback<TournamentFinishResponse> onResponse,
                             ErrorCallback onError) const;
    Sequence AddMatch(TournamentAndScheduleId run, std::vector<ScoreUpdate> scoreUpdates,
                      ReplyCallback<RawJson> onResponse, ErrorCallback onError) const;
    Sequence ListMatches(TournamentAndScheduleId run, ReplyCallback<std::vector<TournamentMatchItem>> onResponse,
                         ErrorCallback onError) const;

    // These hand on the transport's three outcomes, so that the caller can tell why a score was refused.
    Sequence AddScore(int score, TournamentAndScheduleId run, int timeout,
                      ReplyCallback<TournamentAddScoreResponse> onResponse, ErrorCallback onError,
                      RefusalCallback onFailedResponse) const;
    Sequence AddScores(TournamentAndScheduleId run, std::vector<PlayerScore> scores, int timeout,
                       ReplyCallback<TournamentBulkAddScoresResponse> onResponse, ErrorCallback onError,
                       RefusalCallback onFailedResponse) const;

    /// Starts by itself.
    void TournamentHealthCheck(Callback<> onSuccess, Callback<> onError) const;

private:
    template <typename T, typename Request>
    static Sequence MakeRequest(const std::string& url, const Request& data, ReplyCallback<T> onResponse,
                                ErrorCallback onError);
    static Sequence CheckHealth(Callback<> onSuccess, Callback<> onError);
};

/// Asks for the tournaments and the player's own in one request.
class TournamentManagerOps : public SocialOps {
public:
    Sequence GetTournamentInitialConfig(ReplyCallback<TournamentInitResponse> onResponse, ErrorCallback onError) const;
};

}  // namespace sudsway::social
