/*
 * Copies profiles between players and board rows, and names their fields for the wire. The
 * FillBaseData overloads differ in what they leave alone: a full player is overwritten, while a
 * row keeps its own score.
 */
#include "social/player/player.h"

#include <algorithm>
#include <limits>

#include "social/team/team_service.h"

namespace sudsway::social {

std::int64_t Player::GetStatValue(std::string_view statMetaId) const {
    // A missing stat and one whose value is 0 look the same to the caller.
    const MemberStat* stat = FindStat(stats, statMetaId);
    return stat ? stat->Value : 0;
}

Task<> Player::UpdateStatAsync(const std::string& statMetaId, StatOp op, std::int64_t val) const {
    return TeamService::UpdatePlayerStatAsync(statMetaId, op, val);
}

void Player::FillBaseData(const Player& other) {
    *this = other;
    // Must follow the assignment, which would otherwise bring the null back.
    if (!profilePicture) profilePicture.emplace();
}

Player Player::Clone() const {
    Player copy;
    // Goes through FillBaseData, so unlike a plain copy the clone has an empty picture where the
    // source has none.
    copy.FillBaseData(*this);
    return copy;
}

void Player::Fields(FieldVisitor& v) {
    v("player_name", playerName);
    v("country", country);
    v("social_id", socialId);
    v("profile_picture", profilePicture);
    v("content", content);
    v("status", status);
    v("badge", badge);
    v("level", level);
    v("server_id", serverId);
    v("team", team);
    v("stats", stats);
}

void TeamInfo::Fields(FieldVisitor& v) {
    v("team_id", teamId);
    v("team_name", teamName);
}

void BoardPlayer::FillBaseData(const Player& player) {
    // A row can't tell "not set" from empty, so both become the empty text.
    playerName = player.playerName.value_or("");
    profilePicture = player.profilePicture.value_or("");
    socialId = player.socialId;
    status = player.status;
    country = player.country;
    badge = player.badge;
    serverId = player.serverId;
}

void BoardPlayer::FillBaseData(const BoardPlayer& boardPlayer) {
    // The assignment below overwrites the score too, so it is set aside: a row with 120 filled
    // from one with 90 stays at 120.
    const int ownScore = score;
    *this = boardPlayer;
    score = ownScore;
}

void BoardPlayer::Fields(FieldVisitor& v) {
    v("player_name", playerName);
    v("country", country);
    v("social_id", socialId);
    v("profile_picture", profilePicture);
    v("status", status);
    v("badge", badge);
    v("score", score);
    v("server_id", serverId);
    v("team_info", teamInfo);
}

int SumOfScores(int score, int added) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, since an int could overflow before the clamp. 2,147,483,600
    // plus 100 gives 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{score} + added, Limits::min(), Limits::max()));
}

}  // namespace sudsway::social
