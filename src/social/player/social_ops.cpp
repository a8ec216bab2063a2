#include "social/player/social_ops.h"

namespace sudsway::social {
namespace {

constexpr int kPlayerTimeoutSeconds = 5;

}  // namespace

PlayerUpdateRequest::PlayerUpdateRequest(const Player& player)
    : playerName(player.playerName),
      profilePicture(player.profilePicture),
      content(player.content),
      status(player.status),
      badge(player.badge),
      level(player.level) {}

void PlayerUpdateRequest::Fields(FieldVisitor& v) {
    SocialBaseData::Fields(v);
    v("player_name", playerName);
    v("profile_picture", profilePicture);
    v("content", content);
    v("status", status);
    v("badge", badge);
    v("level", level);
}

Sequence SocialOps::GetPlayer(ReplyCallback<Player> onResponse, RefusalCallback onFailedResponse,
                              ErrorCallback onError) const {
    return Post<Player>(Urls().PlayerEp, PlayerRequest(), RemoteSeconds("social_player_timeout", kPlayerTimeoutSeconds),
                        std::move(onResponse), std::move(onFailedResponse), std::move(onError));
}

Sequence SocialOps::UpdatePlayer(const Player& player, ReplyCallback<Player> onResponseSuccess,
                                 RefusalCallback onFailedResponse, ErrorCallback onError) const {
    return Post<Player>(Urls().PlayerUp, PlayerUpdateRequest(player), kNoTimeout, std::move(onResponseSuccess),
                        std::move(onFailedResponse), std::move(onError));
}

}  // namespace sudsway::social
