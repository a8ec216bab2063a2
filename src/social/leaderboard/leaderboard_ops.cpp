/*
 * Builds the three leaderboard requests and returns them as sequences, which do nothing until the
 * caller starts them. In each, `onError` is passed twice: wrapped by MessageTo for a refusal, and
 * bare for a request that fails otherwise.
 */
#include "social/leaderboard/leaderboard_ops.h"

#include "platform/text/strings.h"

namespace sudsway::social {

Sequence LeaderboardOps::GetScore(int leaderboardId, ReplyCallback<BoardPlayer> onResponse,
                                  ErrorCallback onError) const {
    // The same body as in GetLeaderboard; only the endpoint decides whether a row or a board comes
    // back.
    return Post(Urls().UserEp, LeaderboardRequest(leaderboardId), kNoTimeout, std::move(onResponse), MessageTo(onError),
                onError);
}

Sequence LeaderboardOps::GetLeaderboard(int leaderboardId, ReplyCallback<LeaderboardContainer> onResponse,
                                        ErrorCallback onError) const {
    return Post(Urls().BoardEp, LeaderboardRequest(leaderboardId), kNoTimeout, std::move(onResponse),
                MessageTo(onError), onError);
}

Sequence LeaderboardOps::UpdateScore(int leaderboardId, std::string_view operation, int score,
                                     ReplyCallback<BoardPlayer> onResponse, ErrorCallback onError) const {
    LeaderboardPlayerRequest request(leaderboardId);
    request.score = score;
    request.operation = operation;
    // The id goes into the path as well as into the body.
    const std::string url = ReplaceAll(Urls().PlayerScoreEp, "{id}", std::to_string(leaderboardId));
    return Post(url, request, kNoTimeout, std::move(onResponse), MessageTo(onError), onError);
}

}  // namespace sudsway::social
