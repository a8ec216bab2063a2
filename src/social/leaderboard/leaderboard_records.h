#pragma once

#include "social/player/player.h"
#include "social/transport/social_base_data.h"

namespace sudsway::social {

struct BaseLeaderboardRequest : SocialBaseData {
    int leaderboardId = 0;

    explicit BaseLeaderboardRequest(int id) : leaderboardId(id) {}

    void Fields(FieldVisitor& v) {
        SocialBaseData::Fields(v);
        v("leaderboard_id", leaderboardId);
    }
};

using LeaderboardRequest = BaseLeaderboardRequest;

/// `operation` is "set" or "incr".
struct LeaderboardPlayerRequest : BaseLeaderboardRequest {
    int score = 0;
    std::string operation;

    using BaseLeaderboardRequest::BaseLeaderboardRequest;

    void Fields(FieldVisitor& v) {
        BaseLeaderboardRequest::Fields(v);
        v("score", score);
        v("operation", operation);
    }
};

/// One list of a board.
struct LeaderboardRecords {
    /// When the board is next reset, in Unix seconds; 0 for never.
    std::int64_t next = 0;
    std::vector<BoardPlayer> records;
    /// The player's row has been merged in, and follows the local score from then on. Not on the wire.
    bool followsOwnRow = false;

    const std::vector<BoardPlayer>& GetRecords() const { return records; }

    void Fields(FieldVisitor& v) {
        v("next", next);
        v("records", records);
    }
};

/// A whole board: the world's list and that of the player's country.
struct LeaderboardContainer {
    std::string country;
    std::optional<LeaderboardRecords> global;
    std::optional<LeaderboardRecords> local;

    void Fields(FieldVisitor& v) {
        v("country", country);
        v("global", global);
        v("local", local);
    }
};

}  // namespace sudsway::social
