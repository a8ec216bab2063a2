#pragma once

#include "social/chat/busy_mark.h"
#include "social/chat/chat_client.h"

namespace sudsway::social::chat {

/// Listens on the local player's own channel, and tells TeamService when they are kicked or let into a team.
class PersonalNotificationManager final : public Object {
public:
    /// Starts listening for the local player, unless that is so already. Fails before the first
    /// VellumChat::ConnectAsync.
    static Task<> InitializeAsync();
    static void Dispose();

private:
    explicit PersonalNotificationManager(const std::string& socialId);

    Task<> JoinChannel();
    void HandleStatus(bool isConnected);
    void HandleMessage(const MessageCreatedEventArgs& created) const;

    const std::string personalChannelId_;
    const std::string socialId_;
    BusyMark joining_;
};

}  // namespace sudsway::social::chat
