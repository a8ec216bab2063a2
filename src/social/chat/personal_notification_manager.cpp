/*
 * Keeps the current player joined to their personal channel and turns the kick and join_accept
 * messages from it into TeamService triggers. InitializeAsync holds one manager per social id and
 * replaces it when the player changes. The manager joins at once if the socket is open, and again
 * whenever the connection is reported open.
 */
#include "social/chat/personal_notification_manager.h"

#include "platform/text/strings.h"
#include "social/chat/vellum_chat.h"
#include "social/social.h"
#include "social/team/team_service.h"

namespace sudsway::social::chat {
namespace {

constexpr ChatLog kLog{"PersonalNotificationManager"};

const PerRun<std::unique_ptr<PersonalNotificationManager>> instance;

}  // namespace

Task<> PersonalNotificationManager::InitializeAsync() {
    const std::string socialId = Social::Instance().GetPlayer().socialId;
    if (socialId.empty()) co_return kLog.Info("No social ID available");
    std::unique_ptr<PersonalNotificationManager>& current = *instance;
    // The same player keeps the manager; joining again after a lost connection is left to
    // HandleStatus.
    if (current && current->socialId_ == socialId) co_return;

    Dispose();
    current.reset(new PersonalNotificationManager(socialId));
    const Task<> joining = current->JoinChannel();
    co_await joining;
}

void PersonalNotificationManager::Dispose() {
    // The instance is already null when the old manager is destroyed. Without a manager this does
    // nothing.
    if (std::exchange(*instance, nullptr)) kLog.Info("Disposed");
}

PersonalNotificationManager::PersonalNotificationManager(const std::string& socialId)
    : personalChannelId_(PersonalChannel(socialId)), socialId_(socialId) {
    VellumChat::RequireClient().MessageCreated.Subscribe(this, &PersonalNotificationManager::HandleMessage);
    VellumChat::OnConnectionStatusChanged.Subscribe(this, &PersonalNotificationManager::HandleStatus);
    kLog.Info("Created for user: {}", socialId_);
}

Task<> PersonalNotificationManager::JoinChannel() {
    if (joining_.isSet()) co_return;
    const auto mark = joining_.Set();
    // The client would queue a join sent now, and HandleStatus would send a second one on opening.
    if (!VellumChat::IsOpen()) co_return kLog.Info("VellumChat not connected, will retry on connection");
    try {
        const Task<> sending = VellumChat::RequireClient().JoinChannelAsync(personalChannelId_);
        co_await sending;
        kLog.Info("Connected to personal channel: {}", personalChannelId_);
    } catch (const std::exception& error) {
        // The error stops here, so a failed join does not make InitializeAsync fail.
        kLog.Error("Failed to connect: {}", error.what());
    }
}

void PersonalNotificationManager::HandleStatus(bool isConnected) {
    if (!isConnected) return kLog.Info("VellumChat disconnected");
    kLog.Info("VellumChat reconnected, reconnecting personal channel");
    JoinChannel().Forget();
}

void PersonalNotificationManager::HandleMessage(const MessageCreatedEventArgs& created) const {
    // The client raises this event for other channels too, such as the team's.
    if (created.ChannelId != personalChannelId_) return;
    const std::string kind = ToLower(created.Message.PayloadType);
    if (kind == "kick") {
        kLog.Info("Received kick notification");
        TeamService::TriggerDispose();
        TeamService::TriggerPlayerKicked();
    } else if (kind == "join_accept") {
        kLog.Info("Received join_accept notification");
        TeamService::TriggerTeamJoined();
    }
}

}  // namespace sudsway::social::chat
