#pragma once

#include <map>

#include "social/player/player.h"
#include "social/transport/generic_response_ops.h"

namespace sudsway::social {

/// Other players' profiles by social id, kept for the run. An answer of "no such player" is kept too.
class SocialIdPlayerCache : public GenericResponseOps {
public:
    /// Answers within the call when it can.
    void GetPlayer(const std::string& socialId, Callback<const std::optional<Player>&> onResponse,
                   ErrorCallback onFailed, ErrorCallback onError, bool forceRefresh = false);

private:
    std::map<std::string, std::optional<Player>> cachedPlayers_;
};

}  // namespace sudsway::social
