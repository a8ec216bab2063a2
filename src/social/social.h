#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/per_run.h"
#include "social/callbacks.h"
#include "social/player/player.h"
#include "social/social_config.h"

namespace sudsway::social {

class SocialInternal;

/// The entry to the social client, and the keeper of the local player. The SDK's core must be running.
class Social {
public:
    Callback<> OnInitializeCallback;
    ErrorCallback OnInitializeFailedCallback;

    static Social& Instance();
    ~Social();

    /// Production until Init says otherwise.
    const social::SocialConfig& SocialConfig() const;

    /// Fetches the local player. When the server cannot be reached, a stored player is enough to start on.
    void Init(const social::SocialConfig& socialConfig);

    /// A copy of the local player, who is empty until one has been fetched or stored.
    Player GetPlayer();
    /// Another player's profile, which is remembered for the run. `onFailed` is for a refusal.
    void GetPlayer(const std::string& socialId, Callback<const std::optional<Player>&> response, ErrorCallback onFailed,
                   ErrorCallback onError, bool forceRefresh = false);
    /// Saves the profile on the server, whose answer becomes the local player.
    void UpdatePlayer(const Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed, ErrorCallback onError);

private:
    friend class PerRun<Social>;

    Social();

    void OnInitialized();

    std::unique_ptr<SocialInternal> internal_;
};

}  // namespace sudsway::social
