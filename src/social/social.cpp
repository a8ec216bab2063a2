#include "social/social.h"

#include "sdk/remote_config.h"
#include "social/chat/team_chat_manager.h"
#include "social/chat/vellum_chat.h"
#include "social/player/social_internal.h"

namespace sudsway::social {

Social::Social() : internal_(std::make_unique<SocialInternal>()) {}

Social::~Social() = default;

Social& Social::Instance() {
    static const PerRun<Social> instance;
    return *instance;
}

const SocialConfig& Social::SocialConfig() const {
    return internal_->SocialConfig();
}

void Social::Init(const social::SocialConfig& socialConfig) {
    internal_->Init(
        socialConfig, [this] { OnInitialized(); },
        [this](const std::string& error) { Notify(OnInitializeFailedCallback, error); });
}

void Social::OnInitialized() {
    const sdk::RemoteConfig& remote = sdk::RemoteConfig::GetInstance();
    if (remote.GetBool("vellum_team_chat_enabled")) {
        chat::TeamChatManager::GetCurrentTeamChatAsync().Forget();
    } else if (remote.GetBool("vellum_chat_enabled")) {
        chat::VellumChat::ConnectAsync().Forget();
    }
    Notify(OnInitializeCallback);
}

Player Social::GetPlayer() {
    return internal_->GetPlayer();
}

void Social::GetPlayer(const std::string& socialId, Callback<const std::optional<Player>&> response,
                       ErrorCallback onFailed, ErrorCallback onError, bool forceRefresh) {
    internal_->GetPlayer(socialId, std::move(response), std::move(onFailed), std::move(onError), forceRefresh);
}

void Social::UpdatePlayer(const Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed,
                          ErrorCallback onError) {
    internal_->UpdatePlayer(newPlayer, std::move(onSuccess), std::move(onFailed), std::move(onError));
}

}  // namespace sudsway::social
