#pragma once

#include <memory>

#include "social/tournament/tournament.h"

namespace sudsway::social {

using TournamentList = std::vector<std::shared_ptr<Tournament>>;

/// Keeps the picture of the tournaments up to date by polling, and sends offline scores after every refresh. An object
/// that stays in a list is updated in place, so whoever holds it sees the change.
class TournamentManagerService final : public Object {
public:
    /// Raised after a visible change, but not by the refresh of Init.
    Event<> OnTournamentsUpdated;

    TournamentManagerService();

    /// Refreshes, calls `onComplete` and starts polling. It never fails: offline, the stored copies are used.
    void Init(Callback<> onComplete);

    // Before Init has completed these log an error and give nothing.
    TournamentList GetTournaments() const;
    std::shared_ptr<Tournament> GetTournamentById(int tournamentId) const;
    /// The result of the tournament's latest run.
    std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId) const;

    /// The last time that the server told, in Unix seconds, moved on by the real time since.
    std::int64_t GetServerTime() const;
    void IsOnline(Callback<bool> onResult) const;

private:
    struct TournamentManagerState {
        TournamentList Tournaments;
        std::vector<std::shared_ptr<TournamentResult>> TournamentResults;
        std::int64_t ServerTime = 0;
        bool IsInitialized = false;
    };

    /// Seconds between refreshes.
    struct UpdateConfig {
        float CheckInterval;
        float EndingSoonInterval;
    };

    bool EnsureInitialized() const;
    std::shared_ptr<Tournament> Find(int tournamentId) const;

    Sequence UpdateTournamentsRoutine();
    float GetUpdateInterval() const;
    void FetchTournamentData(bool isInitialFetch, Callback<> onComplete);
    bool CheckTournamentStates(const std::vector<TournamentData>& newList) const;
    void ApplyChangedList(const TournamentsResponse& answer, Callback<> onApplied);
    void UpdateTournamentState(const TournamentsResponse& answer);
    void SetServerTime(std::int64_t serverTime);
    /// Sets the joined flags and gives the joined tournaments. An empty answer leaves the flags alone and gives none.
    TournamentList ProcessJoinedTournaments(const MyTournamentsResponse& joined);
    static void FetchBoardsForJoinedTournaments(const TournamentList& tournaments);
    void RebuildResults(const MyTournamentResultsResponse& answer);
    void SyncOfflineScores() const;

    void HandleTournamentJoined();
    void HandleTournamentClaimed();

    TournamentRepository tournamentRepository_;
    TournamentOps tournamentOps_;
    TournamentManagerState state_;
    UpdateConfig config_;
    /// By Time::SinceStartup.
    double lastServerTimeUpdateTime_ = 0;
};

}  // namespace sudsway::social
