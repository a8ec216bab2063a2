#pragma once

#include "social/tournament/tournament_ops.h"

namespace sudsway::social {

/// Puts the device's copies between the tournaments and the network. A request goes on when the repository is dropped.
class TournamentRepository {
public:
    // A read always answers: with the stored copy, or an empty record, when the server does not.
    /// The time of a stored list is the device's.
    void GetTournaments(Callback<const TournamentsResponse&> onResponse) const;
    void GetMyTournaments(Callback<const MyTournamentsResponse&> onResponse) const;
    void GetMyTournamentResults(Callback<const MyTournamentResultsResponse&> onResponse) const;
    /// The flag tells whether the board came from the server.
    void GetBoard(TournamentAndScheduleId run, Callback<const TournamentBoardResponse&, bool> onResponse) const;

    void JoinTournament(TournamentAndScheduleId run, int segmentId, Callback<const TournamentJoinResponse&> onResponse,
                        ErrorCallback onError) const;
    void ClaimTournament(TournamentAndScheduleId run, Callback<> onResponse, ErrorCallback onError) const;
    void AddMatch(TournamentAndScheduleId run, std::vector<ScoreUpdate> updates, Callback<> onSuccess,
                  ErrorCallback onError) const;
    void ListMatches(TournamentAndScheduleId run, Callback<const std::vector<TournamentMatchItem>&> onResponse,
                     ErrorCallback onError) const;

    /// A score that the server does not take is kept for later, so the only error is the end of the run. `onSuccess`
    /// gets the credited score, and whether it was kept for later.
    void AddScore(TournamentAndScheduleId run, int score, Callback<int, bool> onSuccess, ErrorCallback onError) const;
    /// Sends the run's offline scores in one request, unless such a request is under way.
    void SyncOfflineScores(TournamentAndScheduleId run) const;

private:
    TournamentOps tournamentOps_;
};

}  // namespace sudsway::social
