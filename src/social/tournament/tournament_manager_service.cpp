/*
 * Polls the server for the tournament list and merges each reply into shared Tournament and
 * TournamentResult objects. Init makes the first fetch, then starts a routine that fetches again
 * after an interval that shrinks when a tournament is about to end. A reply that changes nothing
 * only sets the clock; a changed one, like the first, also fetches the joined runs and the results
 * before the state is touched. Joining or claiming refreshes just the part concerned, outside the
 * polling. Offline scores are handled on each list reply, from the data store and not from the
 * state held here.
 */
#include "social/tournament/tournament_manager_service.h"

#include <algorithm>

#include "platform/scene/time.h"
#include "platform/text/date_time.h"
#include "sdk/remote_config.h"
#include "sdk/vellum_log.h"
#include "social/tournament/tournament_data_store.h"

// The callbacks here hold `this`. They run on the core, which is destroyed before the run's one service is.

namespace sudsway::social {
namespace {

constexpr float kCheckSeconds = 30;
constexpr float kEndingSoonSeconds = 5;

bool Lists(const std::vector<TournamentData>& list, int tournamentId) {
    return std::ranges::find(list, tournamentId, &TournamentData::tournamentID) != list.end();
}

}  // namespace

TournamentManagerService::TournamentManagerService() {
    const sdk::RemoteConfig& remote = sdk::RemoteConfig::GetInstance();
    // Both intervals are read only here, so a remote value that changes later does not reach this
    // object.
    config_.CheckInterval = remote.GetFloat("tournament_update_interval", kCheckSeconds);
    config_.EndingSoonInterval = remote.GetFloat("tournament_ending_soon_update_interval", kEndingSoonSeconds);
    Tournament::OnTournamentJoined.Subscribe(this, &TournamentManagerService::HandleTournamentJoined);
    TournamentResult::OnTournamentClaimed.Subscribe(this, &TournamentManagerService::HandleTournamentClaimed);
}

void TournamentManagerService::Init(Callback<> onComplete) {
    FetchTournamentData(true, [this, onComplete] {
        // The flag is set before the callback, so that the getters already work inside it. Polling
        // starts last and never ends, so a second Init would add a second routine.
        state_.IsInitialized = true;
        Notify(onComplete);
        StartOnCore(UpdateTournamentsRoutine());
    });
}

bool TournamentManagerService::EnsureInitialized() const {
    if (!state_.IsInitialized) sdk::VellumLog::LogError("SocialTournament", "TournamentManager is not initialized.");
    return state_.IsInitialized;
}

std::shared_ptr<Tournament> TournamentManagerService::Find(int tournamentId) const {
    // The projection reads the id through the shared pointer, so the list must not hold a null
    // one.
    const auto found = std::ranges::find(state_.Tournaments, tournamentId, &Tournament::TournamentId);
    return found == state_.Tournaments.end() ? nullptr : *found;
}

TournamentList TournamentManagerService::GetTournaments() const {
    return EnsureInitialized() ? state_.Tournaments : TournamentList();
}

std::shared_ptr<Tournament> TournamentManagerService::GetTournamentById(int tournamentId) const {
    return EnsureInitialized() ? Find(tournamentId) : nullptr;
}

std::shared_ptr<TournamentResult> TournamentManagerService::GetTournamentResultById(int tournamentId) const {
    if (!EnsureInitialized()) return nullptr;
    std::shared_ptr<TournamentResult> latest;
    for (const auto& result : state_.TournamentResults) {
        if (result->TournamentId() != tournamentId) continue;
        // Results of several schedules of one tournament can stand side by side, in any order.
        // With schedules 2, 5 and 4, the result of 5 is given.
        if (!latest || result->TournamentData.scheduleID > latest->TournamentData.scheduleID) latest = result;
    }
    return latest;
}

std::int64_t TournamentManagerService::GetServerTime() const {
    // If the server said 1000 when 50 seconds had passed since startup, then at 62.7 seconds this
    // gives 1012, the fraction being cut off. Before any reply it counts up from 0.
    return state_.ServerTime + static_cast<std::int64_t>(Time::SinceStartup() - lastServerTimeUpdateTime_);
}

void TournamentManagerService::SetServerTime(std::int64_t serverTime) {
    // Through a date, so that no value from outside can overflow the sums made with it.
    state_.ServerTime = std::max<std::int64_t>(0, DateTime::FromUnixSeconds(serverTime).ToUnixSeconds());
    lastServerTimeUpdateTime_ = Time::SinceStartup();
}

void TournamentManagerService::IsOnline(Callback<bool> onResult) const {
    tournamentOps_.TournamentHealthCheck([=] { Notify(onResult, true); }, [=] { Notify(onResult, false); });
}

Sequence TournamentManagerService::UpdateTournamentsRoutine() {
    while (true) {
        // The fetch is not awaited, so the wait counts from its start, and a reply that comes
        // during the wait affects only the next interval.
        FetchTournamentData(false, {});
        co_await RealSeconds(GetUpdateInterval());
    }
}

float TournamentManagerService::GetUpdateInterval() const {
    const auto endsSoon = [this](const std::shared_ptr<Tournament>& tournament) {
        // Measured from the last time told by the server, not from GetServerTime. With a check
        // interval of 30, a server time of 1000 and an end at 1020, the shorter interval applies;
        // an end at 1000 or earlier no longer counts.
        return tournament->EndTime() > state_.ServerTime &&
               static_cast<float>(tournament->EndTime() - state_.ServerTime) <= config_.CheckInterval;
    };
    return std::ranges::any_of(state_.Tournaments, endsSoon) ? config_.EndingSoonInterval : config_.CheckInterval;
}

void TournamentManagerService::FetchTournamentData(bool isInitialFetch, Callback<> onComplete) {
    tournamentRepository_.GetTournaments([=, this](const TournamentsResponse& answer) {
        // Even with no tournament listed, the first refresh has results to fetch.
        if (isInitialFetch || CheckTournamentStates(answer.tournaments)) {
            ApplyChangedList(answer, [=, this] {
                if (!isInitialFetch) OnTournamentsUpdated.Raise();
                Notify(onComplete);
            });
        } else {
            // The other branch sets the clock in UpdateTournamentState, so it has to be set here
            // when the list is unchanged.
            SetServerTime(answer.serverTime);
            Notify(onComplete);
        }
        // Does not wait for the requests that ApplyChangedList makes, since it needs only the
        // stored list.
        SyncOfflineScores();
    });
}

// True when a known tournament is missing from the new list, or when one there is unknown or
// differs in its data. The same entries in another order count as no change.
bool TournamentManagerService::CheckTournamentStates(const std::vector<TournamentData>& newList) const {
    const auto isGone = [&](const auto& tournament) { return !Lists(newList, tournament->TournamentId()); };
    const auto isNewOrChanged = [this](const TournamentData& data) {
        const std::shared_ptr<Tournament> current = Find(data.tournamentID);
        return !current || current->TournamentData != data;
    };
    return std::ranges::any_of(state_.Tournaments, isGone) || std::ranges::any_of(newList, isNewOrChanged);
}

void TournamentManagerService::ApplyChangedList(const TournamentsResponse& answer, Callback<> onApplied) {
    tournamentRepository_.GetMyTournaments([=, this](const MyTournamentsResponse& joined) {
        tournamentRepository_.GetMyTournamentResults([=, this](const MyTournamentResultsResponse& results) {
            // The state changes only once both answers are in. The list must be updated first,
            // because the joined flags are set on its objects by their current schedule, and the
            // callback comes last, so that listeners see the finished state.
            UpdateTournamentState(answer);
            FetchBoardsForJoinedTournaments(ProcessJoinedTournaments(joined));
            RebuildResults(results);
            onApplied();
        });
    });
}

void TournamentManagerService::UpdateTournamentState(const TournamentsResponse& answer) {
    // Whoever still holds a tournament that is about to leave the list sees it end.
    for (const auto& tournament : state_.Tournaments) {
        if (Lists(answer.tournaments, tournament->TournamentId())) continue;
        tournament->TournamentData.tournamentState = TournamentState::Completed;
    }

    TournamentList updated;
    for (const TournamentData& data : answer.tournaments) {
        std::shared_ptr<Tournament> tournament = Find(data.tournamentID);
        if (!tournament) tournament = std::make_shared<Tournament>(data);
        // Must come before the data is overwritten, or the schedules would always be equal. When
        // tournament 7 moves from schedule 2 to 3, its object stays but is no longer joined, even
        // if the joined answer is empty and leaves the flags alone.
        if (tournament->TournamentData.scheduleID != data.scheduleID) tournament->HasJoined = false;
        tournament->TournamentData = data;
        updated.push_back(std::move(tournament));
    }
    state_.Tournaments = std::move(updated);
    SetServerTime(answer.serverTime);
}

TournamentList TournamentManagerService::ProcessJoinedTournaments(const MyTournamentsResponse& joined) {
    const std::vector<TournamentAndScheduleId>& runs = joined.myTournamentIds;
    TournamentList tournaments;
    if (runs.empty()) return tournaments;
    for (const auto& tournament : state_.Tournaments) {
        // Compares the whole run, so having joined schedule 2 does not mark a tournament that is
        // now at schedule 3.
        tournament->HasJoined = std::ranges::find(runs, tournament->TournamentData.run()) != runs.end();
        if (tournament->HasJoined) tournaments.push_back(tournament);
    }
    return tournaments;
}

void TournamentManagerService::FetchBoardsForJoinedTournaments(const TournamentList& tournaments) {
    // Fetching a board stores it, which is all that is wanted.
    for (const auto& tournament : tournaments) tournament->GetBoard({});
}

void TournamentManagerService::RebuildResults(const MyTournamentResultsResponse& answer) {
    // The old results are set aside so that an object can be reused when its run is in the answer
    // again. Those not in the answer leave the list.
    const auto known = std::exchange(state_.TournamentResults, {});
    for (const TournamentData& data : answer.myTournamentResults) {
        const auto same =
            std::ranges::find(known, data.run(), [](const auto& result) { return result->TournamentData.run(); });
        const auto result = same == known.end() ? std::make_shared<TournamentResult>(data) : *same;
        result->TournamentData = data;
        state_.TournamentResults.push_back(result);
    }
}

void TournamentManagerService::SyncOfflineScores() const {
    const TournamentDataStore& store = TournamentDataStore::Instance();
    for (const TournamentAndScheduleId run : store.GetAllOfflineScoreTournaments()) {
        // While the run is pending, or nothing is known of it, its scores wait.
        const std::optional<TournamentState> state = store.StateOf(run);
        // An empty state equals neither value, so without a readable list nothing is sent or
        // deleted.
        if (state == TournamentState::Running) tournamentRepository_.SyncOfflineScores(run);
        // A run that the stored list lacks is Completed too, so its unsent scores are dropped
        // here.
        if (state == TournamentState::Completed) store.DeleteOfflineScores(run);
    }
}

void TournamentManagerService::HandleTournamentJoined() {
    tournamentRepository_.GetMyTournaments([this](const MyTournamentsResponse& joined) {
        const TournamentList tournaments = ProcessJoinedTournaments(joined);
        if (!tournaments.empty()) FetchBoardsForJoinedTournaments({tournaments.front()});
        // Raised even when no joined tournament was found.
        OnTournamentsUpdated.Raise();
    });
}

void TournamentManagerService::HandleTournamentClaimed() {
    tournamentRepository_.GetMyTournamentResults([this](const MyTournamentResultsResponse& results) {
        RebuildResults(results);
        OnTournamentsUpdated.Raise();
    });
}

}  // namespace sudsway::social
