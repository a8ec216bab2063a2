#pragma once

#include "social/player/social_data_store.h"
#include "social/player/social_id_player_cache.h"
#include "social/player/social_ops.h"
#include "social/social_config.h"

namespace sudsway::social {

/// What stands behind Social: the configuration, and the local player with its stored copy.
class SocialInternal : public SocialDataStore {
public:
    const social::SocialConfig& SocialConfig() const { return config_; }
    /// Whether the server has answered an Init. A start on the stored player does not count, so it may be repeated.
    bool IsInitialized() const { return isInitialized_; }

    void Init(const social::SocialConfig& socialConfig, Callback<> onSuccess, ErrorCallback onError);

    Player GetPlayer() { return GetPlayerAsync().Clone(); }
    /// The local player itself, with no request.
    const Player& GetPlayerAsync();
    void GetPlayer(const std::string& socialId, Callback<const std::optional<Player>&> response, ErrorCallback onFailed,
                   ErrorCallback onError, bool forceRefresh = false);
    void UpdatePlayer(const Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed, ErrorCallback onError);

private:
    /// A reply without a player changes nothing.
    void SetPlayer(const std::optional<Player>& player);
    void StartOffline(const std::string& error, const Callback<>& onSuccess, const ErrorCallback& onError);

    social::SocialConfig config_{sdk::VellumEnvironment::Production};
    SocialOps socialOps_;
    SocialIdPlayerCache playerCache_;
    bool isInitialized_ = false;
    /// Nothing until it is first read or written.
    std::optional<Player> player_;
};

}  // namespace sudsway::social
