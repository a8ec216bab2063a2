#pragma once

#include "social/leaderboard/leaderboard_records.h"
#include "social/player/social_ops.h"

namespace sudsway::social {

/// The requests of server leaderboards, as routines to start on the core. A refusal's message goes to `onError`.
class LeaderboardOps : public SocialOps {
public:
    Sequence GetScore(int leaderboardId, ReplyCallback<BoardPlayer> onResponse, ErrorCallback onError) const;
    Sequence GetLeaderboard(int leaderboardId, ReplyCallback<LeaderboardContainer> onResponse,
                            ErrorCallback onError) const;
    Sequence UpdateScore(int leaderboardId, std::string_view operation, int score,
                         ReplyCallback<BoardPlayer> onResponse, ErrorCallback onError) const;
};

}  // namespace sudsway::social
