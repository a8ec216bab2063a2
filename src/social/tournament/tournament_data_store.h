#pragma once

#include "social/tournament/tournament_records.h"

namespace sudsway::social {

/// The device's copies of the last good tournament replies, and the scores that have not reached the server yet.
/// A getter gives nothing when its copy is missing or unreadable.
class TournamentDataStore {
public:
    struct OfflineScore {
        int Score = 0;
        /// When it was saved, in Unix seconds.
        std::int64_t Timestamp = 0;

        bool operator==(const OfflineScore&) const = default;
        void Fields(FieldVisitor& v);
    };

    static const TournamentDataStore& Instance();

    void SetTournaments(const TournamentsResponse& response) const;
    std::optional<TournamentsResponse> GetTournaments() const;
    void SetMyTournamentsResponse(const MyTournamentsResponse& response) const;
    std::optional<MyTournamentsResponse> GetMyTournamentsResponse() const;
    void SetMyTournamentResults(const MyTournamentResultsResponse& response) const;
    std::optional<MyTournamentResultsResponse> GetMyTournamentResults() const;
    void SetTournamentBoardResponse(TournamentAndScheduleId run, const TournamentBoardResponse& response) const;
    std::optional<TournamentBoardResponse> GetTournamentBoardResponse(TournamentAndScheduleId run) const;

    /// What the stored list says of a run: Completed when it lacks the run, and nothing when there is no list to read.
    std::optional<TournamentState> StateOf(TournamentAndScheduleId run) const;

    void SaveOfflineScore(TournamentAndScheduleId run, int score) const;
    /// Oldest first.
    std::vector<OfflineScore> GetOfflineScores(TournamentAndScheduleId run) const;
    /// Removes one stored score for each of `delivered`. Those saved since stay.
    void RemoveOfflineScores(TournamentAndScheduleId run, const std::vector<OfflineScore>& delivered) const;
    void DeleteOfflineScores(TournamentAndScheduleId run) const;
    /// Every run whose offline scores have been read or written, and not deleted since.
    std::vector<TournamentAndScheduleId> GetAllOfflineScoreTournaments() const;
    void CleanupAllOfflineScores() const;
};

}  // namespace sudsway::social
