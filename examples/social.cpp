// How a host uses the social client. The social tests compile this file and run it against their stand-in back end.

#include "social/social.h"

#include "platform/log.h"
#include "social/exceptions.h"
#include "social/team/team_manager.h"
#include "social/tournament/tournament_manager.h"

namespace sudsway::example {
namespace {

using namespace social;

/// Joins the first team that is suggested, or founds one.
Task<> FindATeam() {
    const std::string ownTeamId = co_await TeamManager::GetMyTeamId();
    if (!ownTeamId.empty()) co_return;

    std::vector<Team> teams = co_await TeamManager::SuggestedTeams();
    if (!teams.empty()) {
        co_await teams.front().JoinAsync();
        co_return;
    }
    try {
        const Task<Team> founding = TeamManager::CreateTeam("Suds", 1, "We wash", TeamType::OPEN, 0);
        co_await founding;
    } catch (const TeamOperationException& error) {
        Log::Warning("No team was founded: {} (code {})", error.what(), error.ErrorCode());
    }
}

/// Adds a score to every running tournament, joining it first if need be.
void Compete(int score) {
    const auto warn = [](const std::string& error) { Log::Warning("Tournament: {}", error); };
    for (const std::shared_ptr<Tournament>& tournament : TournamentManager::GetTournaments()) {
        if (!tournament->IsRunning()) continue;
        if (tournament->HasJoined) {
            tournament->AddScore(score, {}, warn);
        } else {
            tournament->Join([=](const auto&) { tournament->AddScore(score, {}, warn); }, warn);
        }
    }
}

}  // namespace

/// Call this once the SDK is ready.
void StartSocial() {
    Social& client = Social::Instance();
    client.OnInitializeFailedCallback = [](const std::string& error) { Log::Warning("Social: {}", error); };
    client.OnInitializeCallback = [] {
        FindATeam().Forget();
        TournamentManager::Init([] { Compete(120); });
    };
    client.Init(SocialConfig(sdk::VellumEnvironment::Production));
}

}  // namespace sudsway::example
