/*
 * Lets a player join a tournament run, add scores and matches, read its board and claim a finished
 * run, all through the repository. Methods that depend on the state check it first and report a
 * refusal through onError. Callbacks hold their own copy of the run, since TournamentData may
 * change before the reply comes. After a score is credited, AddScore also fetches the board and,
 * where needed, stores it with the player's own row raised.
 */
#include "social/tournament/tournament.h"

#include "social/social.h"
#include "social/tournament/tournament_data_store.h"
#include "social/tournament/tournament_manager.h"

namespace sudsway::social {
namespace {

auto RowsTo(BoardCallback onResponse) {
    return [onResponse](const TournamentBoardResponse& board, bool) { Notify(onResponse, board.boardPlayers); };
}

/// Stores `board` with the local player's row raised, if it has one.
void RaiseOwnRow(TournamentAndScheduleId run, TournamentBoardResponse board, int credited) {
    const std::string ownId = Social::Instance().GetPlayer().socialId;
    for (BoardPlayer& row : board.boardPlayers) {
        if (row.socialId != ownId) continue;
        row.score = SumOfScores(row.score, credited);
        // Reached only for an own row, so a board without the player leaves the store as it was.
        // The board is a copy, so the caller's stays unchanged.
        TournamentDataStore::Instance().SetTournamentBoardResponse(run, board);
    }
}

}  // namespace

// A running run that ends at 1000 gives 60 at 940 and 0 from 1000 on. States other than pending
// and running return before the clock is read.
std::int64_t Tournament::GetRemainingSeconds() const {
    if (!IsRunning() && TournamentData.tournamentState != TournamentState::Pending) return 0;
    const std::int64_t now = TournamentManager::GetServerTime();
    const std::int64_t due = IsRunning() ? EndTime() : StartTime();
    return due > now ? due - now : 0;
}

void Tournament::Join(BoardCallback onResponse, ErrorCallback onError, int segmentId) {
    if (!IsRunning()) return Notify(onError, "Tournament is not in a running state.");

    const TournamentAndScheduleId run = TournamentData.run();
    const auto onJoined = [self = Ref<Tournament>(this), run, onResponse](const TournamentJoinResponse& reply) {
        // The object may have moved on to the next run meanwhile.
        if (self && self->TournamentData.run() == run) self->HasJoined = true;
        // Raised after HasJoined is set, so listeners see the new state. The event and the
        // callback go out even when the object has moved on.
        OnTournamentJoined.Raise();
        Notify(onResponse, reply.boardPlayers);
    };
    tournamentRepository_.JoinTournament(run, segmentId, onJoined, std::move(onError));
}

void Tournament::AddScore(int score, Callback<> onResponse, ErrorCallback onError) const {
    const TournamentAndScheduleId run = TournamentData.run();
    if (!HasJoined || !IsRunning()) {
        Notify(onError, "Cannot add score to this tournament.");
        const TournamentDataStore& store = TournamentDataStore::Instance();
        // Scores kept offline are dropped on a refusal only once the store has the run as
        // Completed; in other states they stay.
        if (store.StateOf(run) == TournamentState::Completed) store.DeleteOfflineScores(run);
        return;
    }

    const auto onCredited = [repository = tournamentRepository_, run, onResponse](int credited, bool wasKeptForLater) {
        repository.GetBoard(run, [=](const TournamentBoardResponse& board, bool isFresh) {
            // A board from the server holds every score that has reached it.
            const bool isUnsent = wasKeptForLater && !TournamentDataStore::Instance().GetOfflineScores(run).empty();
            // Raises the row when the board may lack this score: a stored board, or a fresh one
            // while offline scores still wait. If they were sent meanwhile, the fresh board
            // already holds them and raising would count them twice.
            if (!isFresh || isUnsent) RaiseOwnRow(run, board, credited);
            Notify(onResponse);
        });
    };
    tournamentRepository_.AddScore(run, score, onCredited, std::move(onError));
}

void Tournament::AddMatch(std::vector<ScoreUpdate> scoreUpdates, Callback<> onResponse, ErrorCallback onError) const {
    if (!HasJoined || !IsRunning()) return Notify(onError, "Cannot add match to this tournament.");
    tournamentRepository_.AddMatch(TournamentData.run(), std::move(scoreUpdates), std::move(onResponse),
                                   std::move(onError));
}

void Tournament::ListMatches(Callback<const std::vector<TournamentMatchItem>&> onResponse,
                             ErrorCallback onError) const {
    tournamentRepository_.ListMatches(TournamentData.run(), std::move(onResponse), std::move(onError));
}

void Tournament::GetBoard(BoardCallback onResponse) const {
    tournamentRepository_.GetBoard(TournamentData.run(), RowsTo(std::move(onResponse)));
}

void TournamentResult::GetBoard(BoardCallback onResponse) const {
    tournamentRepository_.GetBoard(TournamentData.run(), RowsTo(std::move(onResponse)));
}

void TournamentResult::Claim(Callback<> onResponse, ErrorCallback onError) const {
    if (TournamentData.tournamentState != TournamentState::Completed)
        return Notify(onError, "Tournament is not completed.");

    const TournamentAndScheduleId run = TournamentData.run();
    // The callback runs before the event, the reverse of Join, and neither needs this object to be
    // alive still.
    const auto onClaimed = [run, onResponse] {
        Notify(onResponse);
        OnTournamentClaimed.Raise(run.tournamentId, run.scheduleId);
    };
    tournamentRepository_.ClaimTournament(run, onClaimed, std::move(onError));
}

}  // namespace sudsway::social
