#pragma once

#include <map>

#include "social/leaderboard/generic_caching_system.h"
#include "social/leaderboard/leaderboard_ops.h"

namespace sudsway::social {

using LeaderboardContainerCache = GenericCachingSystem<LeaderboardContainer>;

/// Follows one server leaderboard. The player's own score changes at once, and changes back when the server does not
/// take it. Once the object is gone, no callback of its requests runs.
class Leaderboard final : public Object, public GenericResponseOps {
public:
    explicit Leaderboard(int leaderboardId) : leaderboardId_(leaderboardId) {}
    Leaderboard(const Leaderboard&) = delete;
    Leaderboard& operator=(const Leaderboard&) = delete;

    /// Fetches the player's row and the board. May be repeated until it has succeeded.
    void Init(Callback<> onResponse, ErrorCallback onError);

    /// Only for a board that is never reset.
    void SetScore(int score, Callback<const BoardPlayer&> onResponse, ErrorCallback onError);
    void AddScore(int scoreToAdd, Callback<const BoardPlayer&> onResponse, ErrorCallback onError);

    /// The cached board, sorted with the player's current score.
    void GetLeaderboard(Callback<const LeaderboardContainer&> onResponse, ErrorCallback onError);
    /// Nothing until Init has succeeded.
    std::optional<BoardPlayer> GetBoardPlayer();
    /// When the board is next reset; 0 for never.
    std::int64_t GetNextUnixSeconds() const { return nextUnixSeconds_; }

private:
    struct ScoreChange {
        StatOp op;
        int score;

        int AppliedTo(int current) const { return op == StatOp::Set ? score : SumOfScores(current, score); }
    };

    /// `callback`, for as long as this object lives.
    template <typename Call>
    auto WhileAlive(Call callback);
    /// Hands a reply's record to `onRecord`. A success without one is an error.
    template <typename T>
    static ReplyCallback<T> RecordTo(Callback<const T&> onRecord, ErrorCallback onError);

    void FetchFirstBoard(Callback<> onResponse, ErrorCallback onError);
    void RequestLeaderboardContainer(Callback<const LeaderboardContainer&> onBoard, ErrorCallback onError);
    void UpdateScore(ScoreChange change, Callback<const BoardPlayer&> onResponse, ErrorCallback onError);
    void RecomputeScore();
    void NoteNextReset(const LeaderboardContainer& board);
    bool RefreshOwnProfile();
    void MergeOwnRow(std::optional<LeaderboardRecords>& list) const;

    int leaderboardId_;
    LeaderboardOps leaderboardOps_;
    // Both exist from the moment that Init has the player's row.
    std::optional<BoardPlayer> boardPlayer_;
    std::optional<LeaderboardContainerCache> leaderboardContainerCache_;
    bool isInitialized_ = false;
    std::int64_t nextUnixSeconds_ = 0;

    /// The own row's score is the confirmed one with the unanswered changes applied, in the order of their numbers.
    int confirmedScore_ = 0;
    std::map<int, ScoreChange> unansweredChanges_;
    int changeCount_ = 0;
};

}  // namespace sudsway::social
