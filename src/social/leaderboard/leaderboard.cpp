/*
 * Keeps the player's row and a cached board in step with the server. Init fetches the row first
 * and then the board, since merging and score changes need the row. A score change is applied
 * locally at once, sent, and then either confirmed or rolled back by recomputing from the last
 * confirmed score. GetLeaderboard takes the board from the cache and merges the local row into
 * both lists before handing it out.
 */
#include "social/leaderboard/leaderboard.h"

#include <algorithm>

#include "sdk/vellum_log.h"
#include "social/social.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "Leaderboard";
constexpr int kCachingSeconds = 30;
constexpr const char* kNoOwnRow = "Board player not initialized!";

void Fail(const ErrorCallback& onError, const std::string& error) {
    sdk::VellumLog::LogError(kTag, error);
    Notify(onError, error);
}

}  // namespace

template <typename Call>
auto Leaderboard::WhileAlive(Call callback) {
    // The callbacks wrapped here capture a bare `this`, so the check must come before they run.
    return [self = Ref<Leaderboard>(this), callback](auto&&... arguments) {
        if (self) callback(arguments...);
    };
}

template <typename T>
ReplyCallback<T> Leaderboard::RecordTo(Callback<const T&> onRecord, ErrorCallback onError) {
    // A success may still lack its record, and then the caller gets an error in place of an empty
    // value.
    const auto onSuccess = [=](const std::optional<T>& record) {
        record ? onRecord(*record) : onError("Response is null");
    };
    return [=](const GenericResponse<T>& reply) { HandleResponse(reply, onSuccess, onError); };
}

void Leaderboard::Init(Callback<> onResponse, ErrorCallback onError) {
    // The flag is set only when the board has arrived, so Init can run again after a failure of
    // either step. After a success neither callback is called.
    if (isInitialized_) return sdk::VellumLog::LogError(kTag, "Multiple init requested");

    const auto fail = WhileAlive(std::bind_front(Fail, onError));
    const auto onRow = WhileAlive([=, this](const BoardPlayer& row) {
        // The row must be in place before RecomputeScore, which writes into it. Changes still
        // unanswered from before a repeated Init are applied on top of the fetched score.
        boardPlayer_ = row;
        confirmedScore_ = row.score;
        RecomputeScore();
        FetchFirstBoard(onResponse, onError);
    });
    StartOnCore(leaderboardOps_.GetScore(leaderboardId_, RecordTo<BoardPlayer>(onRow, fail), fail));
}

void Leaderboard::FetchFirstBoard(Callback<> onResponse, ErrorCallback onError) {
    // A repeated Init keeps the existing cache, and with it the callers who wait in it. The
    // interval is read only on creation.
    if (!leaderboardContainerCache_) {
        leaderboardContainerCache_.emplace(std::bind_front(&Leaderboard::RequestLeaderboardContainer, this),
                                           RemoteSeconds("social_lb_caching_interval_seconds", kCachingSeconds));
    }
    const auto onBoard = [this, onResponse](const LeaderboardContainer& board) {
        sdk::VellumLog::Log(kTag, "Global Leaderboard cached");
        NoteNextReset(board);
        isInitialized_ = true;
        Notify(onResponse);
    };
    const auto onNoBoard = [onError](const std::string& error) {
        sdk::VellumLog::LogError("LeaderboardCache", error);
        Notify(onError, error);
    };
    leaderboardContainerCache_->GetData(WhileAlive(onBoard), WhileAlive(onNoBoard));
}

void Leaderboard::RequestLeaderboardContainer(Callback<const LeaderboardContainer&> onBoard, ErrorCallback onError) {
    // Failures are logged here, once for a request, however many callers share it through the
    // cache.
    const ErrorCallback fail = std::bind_front(Fail, std::move(onError));
    StartOnCore(leaderboardOps_.GetLeaderboard(leaderboardId_, RecordTo(std::move(onBoard), fail), fail));
}

void Leaderboard::SetScore(int score, Callback<const BoardPlayer&> onResponse, ErrorCallback onError) {
    // The row alone is enough, so scores can change even when the board could not be fetched.
    if (!boardPlayer_) return Fail(onError, kNoOwnRow);
    if (nextUnixSeconds_ != 0) return Fail(onError, "Can not set score to scheduled tournament!");
    UpdateScore({StatOp::Set, score}, std::move(onResponse), std::move(onError));
}

void Leaderboard::AddScore(int scoreToAdd, Callback<const BoardPlayer&> onResponse, ErrorCallback onError) {
    if (!boardPlayer_) return Fail(onError, kNoOwnRow);
    UpdateScore({StatOp::Incr, scoreToAdd}, std::move(onResponse), std::move(onError));
}

void Leaderboard::UpdateScore(ScoreChange change, Callback<const BoardPlayer&> onResponse, ErrorCallback onError) {
    // The number is the key in an ordered map, so changes are replayed in the order they were
    // made, whatever the order of the replies.
    const int number = changeCount_++;
    unansweredChanges_.emplace(number, change);
    RecomputeScore();

    // Taking the change out and recomputing undoes a set as well as an increment. With 100
    // confirmed, then +10 and a set to 50 pending, the row shows 50; if the set is refused, it
    // shows 110.
    const auto rollBack = WhileAlive([=, this](const std::string& error) {
        unansweredChanges_.erase(number);
        RecomputeScore();
        Fail(onError, error);
    });
    const auto confirm = WhileAlive([=, this](const std::optional<BoardPlayer>& reply) {
        // The caller hears the local sum, although the server's counts from here on.
        const BoardPlayer localRow = *boardPlayer_;
        // For an increment the server's total wins, since it may hold points from elsewhere. With
        // 100 confirmed and +10 and +5 pending, the row shows 115; a reply of 130 to the first
        // makes it 135, while its caller is told 115. A set, or an increment answered without a
        // record, is applied to the confirmed score instead.
        confirmedScore_ = reply && change.op == StatOp::Incr ? reply->score : change.AppliedTo(confirmedScore_);
        unansweredChanges_.erase(number);
        RecomputeScore();
        Notify(onResponse, localRow);
    });
    const auto onReply = [=](const GenericResponse<BoardPlayer>& reply) { HandleResponse(reply, confirm, rollBack); };
    const std::string_view operation = change.op == StatOp::Set ? "set" : "incr";
    StartOnCore(leaderboardOps_.UpdateScore(leaderboardId_, operation, change.score, onReply, rollBack));
}

// Needs boardPlayer_. Starts from the confirmed score each time, so no error can build up.
void Leaderboard::RecomputeScore() {
    int score = confirmedScore_;
    for (const auto& [number, change] : unansweredChanges_) score = change.AppliedTo(score);
    boardPlayer_->score = score;
}

void Leaderboard::GetLeaderboard(Callback<const LeaderboardContainer&> onResponse, ErrorCallback onError) {
    if (!leaderboardContainerCache_) return Fail(onError, "Leaderboard caching system is not initialized.");

    // `board` is the cached value itself, so the merged row and its followsOwnRow mark last until
    // the next fetch. The profile is refreshed first because the merge copies the whole row.
    const auto onBoard = [this, onResponse](LeaderboardContainer& board) {
        NoteNextReset(board);
        RefreshOwnProfile();
        MergeOwnRow(board.global);
        MergeOwnRow(board.local);
        Notify(onResponse, board);
    };
    // Not logged here, as the request has already done so.
    const auto onNoBoard = [onError](const std::string& error) { Notify(onError, error); };
    leaderboardContainerCache_->GetData(WhileAlive(onBoard), WhileAlive(onNoBoard));
}

std::optional<BoardPlayer> Leaderboard::GetBoardPlayer() {
    return RefreshOwnProfile() ? boardPlayer_ : std::nullopt;
}

void Leaderboard::NoteNextReset(const LeaderboardContainer& board) {
    // A board without a global list counts as one that is never reset.
    nextUnixSeconds_ = board.global ? board.global->next : 0;
}

bool Leaderboard::RefreshOwnProfile() {
    if (!isInitialized_) {
        sdk::VellumLog::LogError(kTag, "Leaderboard not initialized!");
        return false;
    }
    boardPlayer_->FillBaseData(Social::Instance().GetPlayer());
    return true;
}

void Leaderboard::MergeOwnRow(std::optional<LeaderboardRecords>& list) const {
    if (!list) return sdk::VellumLog::LogError(kTag, "Update Player operation failed. Target list is null");

    std::vector<BoardPlayer>& rows = list->records;
    // An empty list gets the player's row, which also makes rows.back() below valid.
    if (rows.empty()) rows.push_back(*boardPlayer_);
    const auto own = std::ranges::find(rows, boardPlayer_->socialId, &BoardPlayer::socialId);
    // A row the server sent is replaced once the local score reaches that of the last row. With
    // rows 90, 70 (own) and 50, a local 95 gives 95, 90, 50. After that the mark keeps the row
    // following, even when a rollback lowers the score. A player missing from a list that has rows
    // is not added.
    if (own != rows.end() && (list->followsOwnRow || boardPlayer_->score >= rows.back().score)) {
        *own = *boardPlayer_;
        list->followsOwnRow = true;
    }
    // Stable, so rows with equal scores keep their order.
    std::ranges::stable_sort(rows, std::greater(), &BoardPlayer::score);
}

}  // namespace sudsway::social
