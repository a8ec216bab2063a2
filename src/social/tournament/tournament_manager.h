/*
 * Forwards static calls to one shared TournamentManagerService and keeps no other state. Results
 * come back as the service gives them, so an empty list or a null pointer can also mean that Init
 * has not completed.
 */
#pragma once

#include "social/tournament/tournament_manager_service.h"

namespace sudsway::social {

/// The host's door to tournaments: the run's one TournamentManagerService. Call Init first.
class TournamentManager {
public:
    // Gives the service's own event, with no check for initialization, so a listener can subscribe
    // before Init.
    static Event<>& OnTournamentsUpdated() { return Service->OnTournamentsUpdated; }

    static void Init(Callback<> onInitialized) { Service->Init(std::move(onInitialized)); }
    static TournamentList GetTournaments() { return Service->GetTournaments(); }
    static std::shared_ptr<Tournament> GetTournamentById(int tournamentId) {
        return Service->GetTournamentById(tournamentId);
    }
    static std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId) {
        return Service->GetTournamentResultById(tournamentId);
    }
    static std::int64_t GetServerTime() { return Service->GetServerTime(); }
    static void IsOnline(Callback<bool> onResult) { Service->IsOnline(std::move(onResult)); }

private:
    static inline PerRun<TournamentManagerService> Service;
};

}  // namespace sudsway::social
