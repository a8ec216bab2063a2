#pragma once

#include "social/player/player.h"
#include "social/transport/generic_response_ops.h"
#include "social/transport/social_base_data.h"

namespace sudsway::social {

struct PlayerRequest : SocialBaseData {};

/// The part of a profile that its player may change.
struct PlayerUpdateRequest : SocialBaseData {
    std::optional<std::string> playerName;
    std::optional<std::string> profilePicture;
    std::optional<std::string> content;
    int status;
    int badge;
    std::int64_t level;

    explicit PlayerUpdateRequest(const Player& player);
    void Fields(FieldVisitor& v);
};

/// The requests about the local player, as routines to start on the core.
class SocialOps : public GenericResponseOps {
public:
    Sequence GetPlayer(ReplyCallback<Player> onResponse, RefusalCallback onFailedResponse, ErrorCallback onError) const;
    Sequence UpdatePlayer(const Player& player, ReplyCallback<Player> onResponseSuccess,
                          RefusalCallback onFailedResponse, ErrorCallback onError) const;
};

}  // namespace sudsway::social
