/*
 * Creates, shares and retires the manager of the player's current team, and keeps its channel
 * joined. GetCurrentTeamChatAsync connects, starts the personal notifications, asks for the team
 * and then reuses or replaces the shared instance. The constructor subscribes to the client and to
 * VellumChat, whose reconnections lead back into JoinChannel. isInitialized_ becomes true only
 * after a join on an open connection, and the actions and history depend on it. Dispose ends the
 * subscriptions first and gives up the shared instance last.
 */
#include "social/chat/team_chat_manager.h"

#include "social/chat/personal_notification_manager.h"
#include "social/chat/vellum_chat.h"
#include "social/social.h"
#include "social/team/team_manager.h"

namespace sudsway::social::chat {
namespace {

using ManagerPtr = std::shared_ptr<TeamChatManager>;

const PerRun<ManagerPtr> instance;
// Lets one GetCurrentTeamChatAsync run at a time, so that two views asking together do not each
// create a manager.
const PerRun<BusyMark> initializing;

/// A manager may be disposed from within one of its own events.
Task<> ReleaseNextFrame(ManagerPtr manager) {
    // The parameter keeps the manager alive for this frame, so an event that is still being raised
    // does not lose its owner.
    co_await NextFrame();
    manager.reset();
}

}  // namespace

Task<ManagerPtr> TeamChatManager::GetCurrentTeamChatAsync() {
    while (initializing->isSet()) co_await NextFrame();
    const auto mark = initializing->Set();
    try {
        if (!VellumChat::IsOpen() && !VellumChat::IsAttemptingReconnection()) {
            const Task<bool> connecting = VellumChat::ConnectAsync();
            co_await connecting;
        }
        // Has to follow the connect, as it fails before the first ConnectAsync.
        const Task<> listening = PersonalNotificationManager::InitializeAsync();
        co_await listening;
        const Task<std::string> asking = TeamManager::GetMyTeamId();
        const std::string teamId = co_await asking;

        const ManagerPtr previous = *instance;
        // A manager for the right team whose join has failed or was lost is not reused but
        // replaced.
        if (previous && previous->teamId_ == teamId && previous->isInitialized_) co_return previous;
        if (teamId.empty()) {
            kLog.Info("Player is not in a team");
            co_return nullptr;
        }
        if (previous) previous->Dispose();
        const Task<> creating = Create(teamId);
        co_await creating;
        // Read again instead of kept from Create, since a kick while joining has set it to null. A
        // failed join is caught in JoinChannel, so the manager may also come back uninitialized.
        co_return *instance;
    } catch (const std::exception& error) {
        kLog.Error("Error in GetCurrentTeamChatAsync: {}", error.what());
        co_return nullptr;
    }
}

Task<> TeamChatManager::Create(std::string teamId) {
    try {
        // It is the current one before it joins, so that a kick in the meantime takes it away again.
        const ManagerPtr manager(new TeamChatManager(teamId));
        *instance = manager;
        // The local pointer keeps the manager alive through the join, even if Dispose takes it out
        // of instance.
        const Task<> joining = manager->JoinChannel();
        co_await joining;
    } catch (const std::exception& error) {
        kLog.Error("Error creating team chat manager: {}", error.what());
        throw;
    }
}

TeamChatManager::TeamChatManager(const std::string& teamId)
    : teamId_(teamId), socialId_(Social::Instance().GetPlayer().socialId), channelId_(TeamChannel(teamId)) {
    kLog.Info("Initializing team chat for team {}", teamId_);
    ChatClient& client = VellumChat::RequireClient();
    // All subscriptions hang on this one object, so resetting listener_ ends them together and no
    // handler is left with a stale this.
    Object* listener = &*listener_;
    client.ConnectionStatusChanged.Subscribe(listener, std::bind_front(&TeamChatManager::HandleClientStatus, this));
    client.ErrorOccurred.Subscribe(
        listener, [this](const ErrorEventArgs& error) { OnChatError.Raise(error.Title, error.Message); });
    client.RequestDenied.Subscribe(listener, std::bind_front(&TeamChatManager::HandleDenial, this));
    client.MessageCreated.Subscribe(listener, std::bind_front(&TeamChatManager::HandleCreated, this));
    client.MessageUpdated.Subscribe(listener, std::bind_front(&TeamChatManager::HandleUpdated, this));
    client.MessageDeleted.Subscribe(listener, std::bind_front(&TeamChatManager::HandleDeleted, this));
    VellumChat::OnConnectionStatusChanged.Subscribe(listener,
                                                    std::bind_front(&TeamChatManager::HandleConnectionStatus, this));
    TeamService::OnDispose.Subscribe(listener, [this] { Dispose(); });
}

Task<> TeamChatManager::JoinChannel() {
    const ChatLog log = channelLog();
    // Create and a connection event can both ask for a join; the second one leaves it to the
    // first.
    if (joining_.isSet()) co_return log.Info("Channel initialization for {} already in progress.", channelId_);
    const auto mark = joining_.Set();

    try {
        if (VellumChat::IsOpen()) {
            log.Info("Attempting to send 'connect' for channel: {}.", channelId_);
            const Task<> sending = VellumChat::RequireClient().JoinChannelAsync(channelId_);
            co_await sending;
            // A disposed manager must not become initialized again or raise events.
            if (isDisposed()) co_return;
        }
        // Asked again, since the connection may have ended while the frame was leaving.
        if (VellumChat::IsOpen()) {
            SetInitialized(true);
            log.Info("Channel 'connect' sent successfully for {}. Marked as initialized.", channelId_);
        } else {
            SetInitialized(false);
            OnChatError.Raise("Connection Error", "Chat service not connected for channel initialization.");
            log.Info("Cannot initialize channel {}, VellumChat is not open. State: {}", channelId_,
                     NameOf(VellumChat::ConnectionState()));
        }
    } catch (const std::exception& error) {
        SetInitialized(false);
        OnChatError.Raise("Initialization Error",
                          fmt::format("Failed to connect to chat channel {}. Reason: {}", channelId_, error.what()));
        log.Error("Failed to send 'connect' for channel {}: {}", channelId_, error.what());
    }
}

void TeamChatManager::SetInitialized(bool isInitialized) {
    // Set before the event, so that a handler can use the channel at once.
    isInitialized_ = isInitialized;
    OnChatAvailableStatusChanged.Raise(isInitialized);
}

void TeamChatManager::HandleConnectionStatus(bool isConnected) {
    const auto tell = [&](std::string_view outcome) {
        channelLog().Info("VellumChat {}. TeamChatManager (channel: {}) {}", isConnected ? "connected" : "disconnected",
                          channelId_, outcome);
    };
    if (!isConnected) {
        tell(isInitialized_ ? "marked as not initialized." : "was already not initialized.");
        // Raised even if the mark was already false, so views may hear the same value twice.
        return SetInitialized(false);
    }
    // A deliberate disconnect raises no status and so leaves the mark, but the server has forgotten the join.
    tell(isInitialized_ ? "was already initialized." : "is not initialized. Attempting to initialize channel.");
    JoinChannel().Forget();
}

void TeamChatManager::HandleClientStatus(const ConnectionStatusEventArgs& status) {
    // A connected client alone never makes the channel usable: connected but not joined still
    // gives false, and a lost connection clears the mark.
    SetInitialized(status.IsConnected && isInitialized_);
}

void TeamChatManager::HandleDenial(const RequestDeniedEventArgs& denial) const {
    // The client reports denials for other channels too, such as the player's own.
    if (denial.ChannelId == channelId_) OnChatError.Raise("Request Denied", denial.DenialInfo.Reason);
}

bool TeamChatManager::CheckConnected() const {
    // Both are needed, because a deliberate disconnect leaves isInitialized_ true.
    if (isInitialized_ && VellumChat::IsOpen()) return true;
    OnChatError.Raise("Connection Error", "Not connected to chat");
    return false;
}

void TeamChatManager::Dispose() {
    // From here on isDisposed() is true, which tells coroutines still waiting to stop when they
    // resume.
    listener_.reset();
    messages_.clear();
    helpedMessageIds_.clear();
    claimedMessageIds_.clear();
    isInitialized_ = false;
    // Only the current manager clears instance, so disposing an older one leaves its successor in
    // place.
    if (instance->get() == this) ReleaseNextFrame(std::exchange(*instance, nullptr)).Forget();
}

}  // namespace sudsway::social::chat
