/*
 * Keeps tournament replies and unsent scores in PrefsStore as JSON, with one key for each kind of
 * reply and one for each run's board or offline scores. Replies are simply saved and loaded, while
 * offline scores also pass through an index that lists their keys, so that the runs with scores
 * can be found again. GetOfflineScoresKey enters a key there whenever it is asked for, even for a
 * read, and DeleteIndexedKey takes out both the value and the entry. The store object has no
 * fields, so each call works on the prefs afresh.
 */
#include "social/tournament/tournament_data_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/text/date_time.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "social/stored_json.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "TOURNAMENT";
constexpr std::string_view kTournamentsKey = "TournamentResponseStoreKey";
constexpr std::string_view kMyTournamentsKey = "MyTournamentsResponseKey";
constexpr std::string_view kMyResultsKey = "MyTournamentResultsResponseKey";
constexpr std::string_view kOfflinePrefix = "OfflineScores_Tournament_";
constexpr std::string_view kIndexKey = "OfflineScores_KeyIndex";

using Keys = std::vector<std::string>;

std::string PrepareBoardPrefKey(TournamentAndScheduleId run) {
    return fmt::format("TournamentBoardResponseKey-{}-{}", run.tournamentId, run.scheduleId);
}

Keys GetAllKeysFromIndex() {
    // An index that cannot be parsed counts as an empty one.
    return FromJsonText<Keys>(PrefsStore::GetString(kIndexKey)).value_or(Keys());
}

void SaveKeyIndex(const Keys& keys) {
    SaveJson(kIndexKey, keys);
    PrefsStore::Flush();
}

void AddKeyToIndex(const std::string& key) {
    Keys keys = GetAllKeysFromIndex();
    // Keeps a key in the index only once, and spares the write and the flush when a mere read asks
    // for a known key.
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    SaveKeyIndex(keys);
}

void RemoveKeyFromIndex(const std::string& key) {
    Keys keys = GetAllKeysFromIndex();
    if (std::erase(keys, key) > 0) SaveKeyIndex(keys);
}

void DeleteIndexedKey(const std::string& key) {
    // The value goes first, so that the flush in SaveKeyIndex comes after both changes. A key that
    // is not in the index is still deleted, but no flush follows here.
    PrefsStore::DeleteKey(key);
    RemoveKeyFromIndex(key);
}

/// Also enters the key in the index.
std::string GetOfflineScoresKey(TournamentAndScheduleId run) {
    std::string key = fmt::format("{}{}_{}", kOfflinePrefix, run.tournamentId, run.scheduleId);
    AddKeyToIndex(key);
    return key;
}

// Undoes GetOfflineScoresKey: "OfflineScores_Tournament_12_3" loses its prefix, and "12_3" splits
// into tournament 12 and schedule 3. A key with another number of parts gives nothing without a
// log entry.
std::optional<TournamentAndScheduleId> ParseTournamentKey(const std::string& key) {
    const std::vector<std::string> parts = Split(ReplaceAll(key, kOfflinePrefix, ""), '_');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> tournamentId = TryParseInt(parts[0]);
    const std::optional<int> scheduleId = TryParseInt(parts[1]);
    if (tournamentId && scheduleId) return TournamentAndScheduleId{*tournamentId, *scheduleId};
    sdk::VellumLog::LogError(kTag, "Failed to parse tournament key: " + key + " + An id is not a 32-bit number.");
    return std::nullopt;
}

}  // namespace

void TournamentDataStore::OfflineScore::Fields(FieldVisitor& v) {
    v("Score", Score);
    v("Timestamp", Timestamp);
}

const TournamentDataStore& TournamentDataStore::Instance() {
    static const TournamentDataStore instance;
    return instance;
}

void TournamentDataStore::SetTournaments(const TournamentsResponse& response) const {
    SaveJson(kTournamentsKey, response);
}

std::optional<TournamentsResponse> TournamentDataStore::GetTournaments() const {
    return LoadJson<TournamentsResponse>(kTournamentsKey);
}

void TournamentDataStore::SetMyTournamentsResponse(const MyTournamentsResponse& response) const {
    SaveJson(kMyTournamentsKey, response);
}

std::optional<MyTournamentsResponse> TournamentDataStore::GetMyTournamentsResponse() const {
    return LoadJson<MyTournamentsResponse>(kMyTournamentsKey);
}

void TournamentDataStore::SetMyTournamentResults(const MyTournamentResultsResponse& response) const {
    SaveJson(kMyResultsKey, response);
}

std::optional<MyTournamentResultsResponse> TournamentDataStore::GetMyTournamentResults() const {
    return LoadJson<MyTournamentResultsResponse>(kMyResultsKey);
}

void TournamentDataStore::SetTournamentBoardResponse(TournamentAndScheduleId run,
                                                     const TournamentBoardResponse& response) const {
    SaveJson(PrepareBoardPrefKey(run), response);
}

std::optional<TournamentBoardResponse> TournamentDataStore::GetTournamentBoardResponse(
    TournamentAndScheduleId run) const {
    return LoadJson<TournamentBoardResponse>(PrepareBoardPrefKey(run));
}

std::optional<TournamentState> TournamentDataStore::StateOf(TournamentAndScheduleId run) const {
    const std::optional<TournamentsResponse> list = GetTournaments();
    if (!list) return std::nullopt;
    // Both ids must match. With schedule 3 of tournament 7 in the list, schedule 2 of the same
    // tournament is Completed.
    const auto found = std::ranges::find(list->tournaments, run, &TournamentData::run);
    return found == list->tournaments.end() ? TournamentState::Completed : found->tournamentState;
}

void TournamentDataStore::SaveOfflineScore(TournamentAndScheduleId run, int score) const {
    std::vector<OfflineScore> scores = GetOfflineScores(run);
    // Appending to what is stored is what keeps the list oldest first.
    scores.push_back({score, DateTime::UtcNow().ToUnixSeconds()});
    SaveJson(GetOfflineScoresKey(run), scores);
}

std::vector<TournamentDataStore::OfflineScore> TournamentDataStore::GetOfflineScores(
    TournamentAndScheduleId run) const {
    return LoadJson<std::vector<OfflineScore>>(GetOfflineScoresKey(run)).value_or(std::vector<OfflineScore>());
}

void TournamentDataStore::RemoveOfflineScores(TournamentAndScheduleId run,
                                              const std::vector<OfflineScore>& delivered) const {
    std::vector<OfflineScore> scores = GetOfflineScores(run);
    for (const OfflineScore& score : delivered) {
        // Score and timestamp must both match, and one delivered entry erases one stored entry. If
        // 50 was saved twice in the same second and delivered once, one 50 stays.
        const auto stored = std::ranges::find(scores, score);
        if (stored != scores.end()) scores.erase(stored);
    }
    // No empty list is stored: deleting also takes the run out of the index, so
    // GetAllOfflineScoreTournaments stops naming it.
    if (scores.empty()) return DeleteOfflineScores(run);
    SaveJson(GetOfflineScoresKey(run), scores);
    PrefsStore::Flush();
}

void TournamentDataStore::DeleteOfflineScores(TournamentAndScheduleId run) const {
    DeleteIndexedKey(GetOfflineScoresKey(run));
}

std::vector<TournamentAndScheduleId> TournamentDataStore::GetAllOfflineScoreTournaments() const {
    std::vector<TournamentAndScheduleId> runs;
    // The loop walks its own copy of the index, so DeleteIndexedKey may rewrite the stored one
    // meanwhile. A key that gives no run is deleted, or it would fail again on the next call.
    for (const std::string& key : GetAllKeysFromIndex()) {
        if (const auto run = ParseTournamentKey(key)) {
            runs.push_back(*run);
        } else {
            DeleteIndexedKey(key);
        }
    }
    return runs;
}

void TournamentDataStore::CleanupAllOfflineScores() const {
    for (const std::string& key : GetAllKeysFromIndex()) {
        // An entry without the prefix keeps both its value and its place in the index.
        if (key.starts_with(kOfflinePrefix)) DeleteIndexedKey(key);
    }
    sdk::VellumLog::Log(kTag, "Cleaned up all offline tournament scores");
}

}  // namespace sudsway::social
