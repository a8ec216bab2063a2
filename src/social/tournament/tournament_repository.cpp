/*
 * Sends tournament requests through `tournamentOps_` and keeps the device's copies in step with
 * the replies. A read writes fresh data to the store before it tells the caller, and falls back to
 * the store when there is an error or the reply has no data. AddScore stores a score that could
 * not be delivered, and SyncOfflineScores later sends the stored scores of a run as one batch. The
 * callbacks hold copies of what they need and reach shared state only through the store and
 * `runsBeingSynced`, not through the repository, so they still work after it is gone.
 */
#include "social/tournament/tournament_repository.h"

#include <set>

#include <fmt/format.h>

#include "platform/scene/per_run.h"
#include "platform/text/date_time.h"
#include "sdk/remote_config.h"
#include "sdk/vellum_log.h"
#include "social/tournament/tournament_data_store.h"

namespace sudsway::social {
namespace {

// Used for a single score and for a batch alike when the remote config has no value under the key.
constexpr int kScoreTimeoutSeconds = 5;
constexpr std::int64_t kFirstEndedCode = 4002;
constexpr std::int64_t kLastEndedCode = 4005;

/// Shared by all repositories, since they share the stored scores.
const PerRun<std::set<TournamentAndScheduleId>> runsBeingSynced;

const TournamentDataStore& Store() {
    return TournamentDataStore::Instance();
}

int ScoreTimeout(std::string_view remoteKey) {
    return sdk::RemoteConfig::GetInstance().GetInt(remoteKey, kScoreTimeoutSeconds);
}

/// Not every HTTP client lets a status of four digits through, so the same codes count in a refusal's body.
bool SaysRunHasEnded(const HttpResponse& refusal) {
    // Both ends count: 4002 and 4005 mean that the run has ended, 4001 and 4006 do not.
    const auto isEndedCode = [](std::int64_t code) { return code >= kFirstEndedCode && code <= kLastEndedCode; };
    // A status of 400 with error code 4003 in its body counts as ended. An empty body gives code 0
    // and an unreadable one -1, both outside the range, so such a refusal counts only by its
    // status.
    return isEndedCode(refusal.status) || isEndedCode(SocialUtils::GetTournamentErrorResponse(refusal).ErrorCode);
}

/// The two callbacks of a read: a reply with data goes to `onFresh`, and anything else to `onMissing`.
template <typename T>
struct Read {
    ReplyCallback<T> onResponse;
    ErrorCallback onError;

    // A reply can succeed and still have no data, as when its body is blank or null; it then takes
    // the same way as an error. The error text is dropped, since a read has no error callback to
    // give it to.
    Read(Callback<const T&> onFresh, Callback<> onMissing)
        : onResponse([=](const GenericResponse<T>& reply) { reply.data ? onFresh(*reply.data) : onMissing(); }),
          onError([=](const std::string&) { onMissing(); }) {}
};

// Unlike Read, this turns a reply without data into a default `T`, so the caller gets an empty
// record or list and no error.
template <typename T>
ReplyCallback<T> DataTo(Callback<const T&> onResponse) {
    return [=](const GenericResponse<T>& reply) { Notify(onResponse, reply.data.value_or(T())); };
}

}  // namespace

void TournamentRepository::GetTournaments(Callback<const TournamentsResponse&> onResponse) const {
    const Read<TournamentsResponse> read(
        [=](const TournamentsResponse& fresh) {
            // The store comes first, so that a callback which reads it finds the new list.
            Store().SetTournaments(fresh);
            Notify(onResponse, fresh);
        },
        [=] {
            TournamentsResponse stored = Store().GetTournaments().value_or(TournamentsResponse());
            // The saved server time is as old as the copy. The present time replaces it, so that
            // the dates of the runs are compared with now.
            stored.serverTime = DateTime::UtcNow().ToUnixSeconds();
            Notify(onResponse, stored);
        });
    StartOnCore(tournamentOps_.GetTournaments(read.onResponse, read.onError));
}

void TournamentRepository::GetMyTournaments(Callback<const MyTournamentsResponse&> onResponse) const {
    const Read<MyTournamentsResponse> read(
        [=](const MyTournamentsResponse& fresh) {
            Store().SetMyTournamentsResponse(fresh);
            Notify(onResponse, fresh);
        },
        [=] { Notify(onResponse, Store().GetMyTournamentsResponse().value_or(MyTournamentsResponse())); });
    StartOnCore(tournamentOps_.GetMyTournaments(read.onResponse, read.onError));
}

void TournamentRepository::GetMyTournamentResults(Callback<const MyTournamentResultsResponse&> onResponse) const {
    const Read<MyTournamentResultsResponse> read(
        [=](const MyTournamentResultsResponse& fresh) {
            Store().SetMyTournamentResults(fresh);
            Notify(onResponse, fresh);
        },
        [=] { Notify(onResponse, Store().GetMyTournamentResults().value_or(MyTournamentResultsResponse())); });
    StartOnCore(tournamentOps_.GetMyTournamentResults(read.onResponse, read.onError));
}

void TournamentRepository::GetBoard(TournamentAndScheduleId run,
                                    Callback<const TournamentBoardResponse&, bool> onResponse) const {
    const Read<TournamentBoardResponse> read(
        [=](const TournamentBoardResponse& fresh) {
            // Boards are stored by run, so a later fallback finds the board of the same run.
            Store().SetTournamentBoardResponse(run, fresh);
            Notify(onResponse, fresh, true);
        },
        [=] {
            // False with an empty board can also mean that no board was ever stored for this run.
            Notify(onResponse, Store().GetTournamentBoardResponse(run).value_or(TournamentBoardResponse()), false);
        });
    StartOnCore(tournamentOps_.GetBoard(run, read.onResponse, read.onError));
}

void TournamentRepository::JoinTournament(TournamentAndScheduleId run, int segmentId,
                                          Callback<const TournamentJoinResponse&> onResponse,
                                          ErrorCallback onError) const {
    StartOnCore(tournamentOps_.JoinTournament(run, segmentId, DataTo(std::move(onResponse)), std::move(onError)));
}

void TournamentRepository::ClaimTournament(TournamentAndScheduleId run, Callback<> onResponse,
                                           ErrorCallback onError) const {
    // What the reply contains is ignored, so a reply without data also counts as a success.
    StartOnCore(tournamentOps_.ClaimTournament(
        run, [=](const auto&) { Notify(onResponse); }, std::move(onError)));
}

// Unlike AddScore, this stores nothing when sending fails, so the caller must send the updates
// again if they are to count.
void TournamentRepository::AddMatch(TournamentAndScheduleId run, std::vector<ScoreUpdate> updates, Callback<> onSuccess,
                                    ErrorCallback onError) const {
    const auto onResponse = [=](const auto&) { Notify(onSuccess); };
    StartOnCore(tournamentOps_.AddMatch(run, std::move(updates), onResponse, std::move(onError)));
}

void TournamentRepository::ListMatches(TournamentAndScheduleId run,
                                       Callback<const std::vector<TournamentMatchItem>&> onResponse,
                                       ErrorCallback onError) const {
    StartOnCore(tournamentOps_.ListMatches(run, DataTo(std::move(onResponse)), std::move(onError)));
}

void TournamentRepository::AddScore(TournamentAndScheduleId run, int score, Callback<int, bool> onSuccess,
                                    ErrorCallback onError) const {
    // Reports success with the full score, since the player keeps it: 50 points that get no reply
    // are stored and answered with (50, true). If the server credits 40 of them at once, the
    // answer is (40, false).
    const auto keepForLater = [=] {
        Store().SaveOfflineScore(run, score);
        Notify(onSuccess, score, true);
    };
    const auto onRefusal = [=](const HttpResponse& refusal) {
        // Any other refusal, such as a status of 500 without a body, may pass, so the score is
        // kept.
        if (!SaysRunHasEnded(refusal)) return keepForLater();
        // An ended run takes no more scores, so those stored earlier for it are dropped too, and
        // the new one is not saved.
        Store().DeleteOfflineScores(run);
        Notify(onError, "Tournament has ended");
    };
    const Read<TournamentAddScoreResponse> read(
        [=](const TournamentAddScoreResponse& reply) { Notify(onSuccess, reply.addedScore, false); }, keepForLater);
    const int timeout = ScoreTimeout("tournament_add_score_timeout");
    StartOnCore(tournamentOps_.AddScore(score, run, timeout, read.onResponse, read.onError, onRefusal));
}

// Works on a snapshot of the stored scores. They stay in the store until the server accepts them
// or says that the run has ended, so after any other outcome the next call sends them again.
void TournamentRepository::SyncOfflineScores(TournamentAndScheduleId run) const {
    if (runsBeingSynced->contains(run)) return;
    const std::vector<TournamentDataStore::OfflineScore> sent = Store().GetOfflineScores(run);
    // Returns before the run is marked, as no callback would come to remove the mark.
    if (sent.empty()) return;
    std::vector<PlayerScore> scores;
    scores.reserve(sent.size());
    for (const auto& score : sent) scores.push_back({.Score = score.Score, .Date = score.Timestamp, .Online = false});

    // Each of the three outcomes removes the mark, or later calls for this run would return at
    // once. Only the scores in `sent` are named for removal, so one that AddScore saves while the
    // request is under way waits for the next sync.
    const auto onDelivered = [run, sent](const auto&) {
        runsBeingSynced->erase(run);
        Store().RemoveOfflineScores(run, sent);
    };
    const auto onError = [run](const std::string& error) {
        runsBeingSynced->erase(run);
        sdk::VellumLog::LogError("TOURNAMENT",
                                 fmt::format("Failed to sync scores for Tournament {}: {}", run.tournamentId, error));
    };
    const auto onRefusal = [run](const HttpResponse& refusal) {
        runsBeingSynced->erase(run);
        if (SaysRunHasEnded(refusal)) Store().DeleteOfflineScores(run);
    };
    const int timeout = ScoreTimeout("tournament_add_scores_timeout");
    Sequence sync = tournamentOps_.AddScores(run, std::move(scores), timeout, onDelivered, onError, onRefusal);
    // The mark is set once the routine exists, so a throw while it is built leaves none behind. It
    // is set before the start, so that a callback which comes during the start finds it to erase.
    runsBeingSynced->insert(run);
    StartOnCore(std::move(sync));
}

}  // namespace sudsway::social
