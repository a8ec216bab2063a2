#pragma once

#include "platform/scene/event.h"
#include "social/tournament/tournament_repository.h"

namespace sudsway::social {

using BoardCallback = Callback<const std::vector<BoardPlayer>&>;

/// The current run of a tournament. The manager updates it in place, also when the next run begins.
/// An operation that its state forbids reports that within the call.
class Tournament : public Object {
public:
    static inline StaticEvent<> OnTournamentJoined;

    social::TournamentData TournamentData;
    bool HasJoined = false;

    explicit Tournament(const social::TournamentData& tournamentData) : TournamentData(tournamentData) {}

    int TournamentId() const { return TournamentData.tournamentID; }
    std::int64_t StartTime() const { return TournamentData.startDateUnix; }
    std::int64_t EndTime() const { return TournamentData.endDateUnix; }
    bool IsRunning() const { return TournamentData.tournamentState == TournamentState::Running; }
    /// Until the start of a pending run or the end of a running one, by the server's clock.
    std::int64_t GetRemainingSeconds() const;

    void Join(BoardCallback onResponse, ErrorCallback onError, int segmentId = 0);
    /// Succeeds offline too: the score is then sent after a later refresh.
    void AddScore(int score, Callback<> onResponse, ErrorCallback onError) const;
    void AddMatch(std::vector<ScoreUpdate> scoreUpdates, Callback<> onResponse, ErrorCallback onError) const;
    void ListMatches(Callback<const std::vector<TournamentMatchItem>&> onResponse, ErrorCallback onError) const;
    /// The stored board when the server does not answer.
    void GetBoard(BoardCallback onResponse) const;

private:
    TournamentRepository tournamentRepository_;
};

/// A finished run that the local player took part in.
class TournamentResult {
public:
    /// With the tournament id and the schedule id.
    static inline StaticEvent<int, int> OnTournamentClaimed;

    social::TournamentData TournamentData;

    explicit TournamentResult(const social::TournamentData& tournamentData) : TournamentData(tournamentData) {}

    int TournamentId() const { return TournamentData.tournamentID; }

    void GetBoard(BoardCallback onResponse) const;
    void Claim(Callback<> onResponse, ErrorCallback onError) const;

private:
    TournamentRepository tournamentRepository_;
};

}  // namespace sudsway::social
