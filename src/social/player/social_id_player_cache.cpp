/*
 * Looks up a profile by social id, first in the map and then on the server. Only a reply that
 * reaches `keep` is stored; after a refusal or an error the map is unchanged, so an older entry
 * survives a failed refresh and an unknown id is asked for again.
 */
#include "social/player/social_id_player_cache.h"

#include "platform/text/strings.h"
#include "sdk/vellum_log.h"
#include "social/player/social_ops.h"

namespace sudsway::social {
namespace {

/// Escaping leaves these as they are, and each would lead to another endpoint.
bool ChangesThePath(std::string_view id) {
    return id.empty() || id == "." || id == "..";
}

}  // namespace

void SocialIdPlayerCache::GetPlayer(const std::string& socialId, Callback<const std::optional<Player>&> onResponse,
                                    ErrorCallback onFailed, ErrorCallback onError, bool forceRefresh) {
    const auto fail = [onError](const std::string& error) {
        sdk::VellumLog::LogError("Social", error);
        Notify(onError, error);
    };
    if (ChangesThePath(socialId)) return fail("The social id is not valid.");

    const auto cached = cachedPlayers_.find(socialId);
    // The test is for the entry, not for a player in it, so a stored "no such player" answers too.
    if (!forceRefresh && cached != cachedPlayers_.end()) return Notify(onResponse, cached->second);

    const auto keep = [this, socialId, onResponse](const GenericResponse<Player>& reply) {
        // Stored before the callback, which can then ask for the same id and be answered from the
        // map.
        cachedPlayers_[socialId] = reply.data;
        Notify(onResponse, reply.data);
    };
    const std::string url = ReplaceAll(Urls().GetPlayerWithSocialIDEp, "{socialId}", UrlEscape(socialId));
    StartOnCore(Post<Player>(url, PlayerRequest(), kNoTimeout, keep, MessageTo(std::move(onFailed)), fail));
}

}  // namespace sudsway::social
