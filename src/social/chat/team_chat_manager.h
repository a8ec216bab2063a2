#pragma once

#include <set>

#include "social/chat/busy_mark.h"
#include "social/chat/chat_client.h"
#include "social/chat/chat_message.h"

namespace sudsway::social::chat {

/// The channel of the local player's team, for a chat view: its messages in display order, the team's actions and its
/// history. Failures come through OnChatError; a task fails only by being cancelled.
///
/// A manager is disposed, and falls silent, when the player is kicked or a newer manager replaces it.
class TeamChatManager final : public Object {
public:
    Event<const ChatMessagePtr&> OnNewMessage;
    /// The message may be a new object with the id of a known one.
    Event<const ChatMessagePtr&> OnMessageUpdate;
    Event<const ChatMessagePtr&> OnMessageDelete;
    /// With whether the channel can be used. The same value may come several times in a row.
    Event<bool> OnChatAvailableStatusChanged;
    /// With a title and a message.
    Event<const std::string&, const std::string&> OnChatError;

    /// Connects when need be, and gives the manager of the player's team: a new one unless the last one is still on
    /// that team's channel. Null without a team, and after a failure.
    static Task<std::shared_ptr<TeamChatManager>> GetCurrentTeamChatAsync();

    /// In the order of their ids, with the join requests last.
    const ChatMessages& Messages() const { return messages_; }

    /// A page of older messages, followed by the pending join requests when the player may answer them. They join
    /// Messages without OnNewMessage. Empty while another page is loading; cancelled when none comes in ten seconds.
    Task<ChatMessages> GetHistoryAsync(int limit = HistoryRequest::kDefaultLimit, std::string fromMessageId = {},
                                       CancellationToken token = {});

    // These complete when the server has answered. What they bring about arrives through the events.
    Task<> SendTextMessageAsync(std::string text, CancellationToken token = {});
    Task<> RequestHelpAsync(int requested, CancellationToken token = {});
    Task<> GrantRewardAsync(int maxReceiver, std::optional<std::string> rewardId, CancellationToken token = {});
    Task<> SendHelpAsync(std::string targetMessageId, CancellationToken token = {});
    Task<> ClaimRewardAsync(std::string targetMessageId, CancellationToken token = {});

private:
    struct Action;

    static constexpr ChatLog kLog{"TeamChatManager"};

    explicit TeamChatManager(const std::string& teamId);

    ChatLog channelLog() const { return {channelId_}; }
    bool isDisposed() const { return !listener_; }

    // The channel's life.
    static Task<> Create(std::string teamId);
    Task<> JoinChannel();
    void SetInitialized(bool isInitialized);
    void HandleConnectionStatus(bool isConnected);
    void HandleClientStatus(const ConnectionStatusEventArgs& status);
    void HandleDenial(const RequestDeniedEventArgs& denial) const;
    /// False, after an error event, when the channel cannot be used.
    bool CheckConnected() const;
    void Dispose();

    // The messages.
    void HandleCreated(const MessageCreatedEventArgs& created);
    void HandleUpdated(const MessageUpdatedEventArgs& updated);
    void HandleDeleted(const MessageDeletedEventArgs& deleted);
    void Add(const ChatMessagePtr& message);
    void Replace(const ChatMessagePtr& message);
    void Remove(ChatMessagePtr message);
    void ReportMembership(const ChatMessage& message);
    ChatMessagePtr Convert(const MessageContentPayload& wire) const;
    /// Marks what the player has helped or claimed.
    void ApplyMarks(ChatMessage& message) const;
    ChatMessagePtr Find(const std::string& id) const;
    /// Lists the message in its place, without an event.
    void Insert(ChatMessagePtr message);

    // The actions.
    /// True when the server acknowledged the frame.
    Task<bool> Perform(Action action, bool isValid, RawJson payload, CancellationToken token);
    /// Helps or claims one message, and marks it once the server has acknowledged that.
    Task<> ActOnMessage(Action action, std::string targetMessageId, ChatMessageType mark, CancellationToken token);
    void ShowMark(const std::string& messageId, ChatMessageType type);

    // History and join requests.
    Task<ChatMessages> RequestPage(int limit, std::string fromMessageId, CancellationToken token);
    /// Lists those that are new, and puts the listed item in place of a join request that is known.
    void Merge(ChatMessages& messages);
    /// Nothing when the player may not answer them.
    Task<std::optional<std::vector<TeamMember>>> GetPendingRequests() const;
    Task<ChatMessages> FetchJoinRequests() const;
    Task<> RefreshJoinRequests();
    ChatMessagePtr FindJoinRequest(const std::string& socialId) const;

    const std::string teamId_;
    const std::string socialId_;
    const std::string channelId_;
    ChatMessages messages_;
    std::set<std::string> helpedMessageIds_;
    std::set<std::string> claimedMessageIds_;
    /// The channel was joined on the current connection.
    bool isInitialized_ = false;
    BusyMark loadingHistory_;
    BusyMark joining_;
    /// Owns the subscriptions. Empty once disposed.
    std::optional<Object> listener_{std::in_place};
};

}  // namespace sudsway::social::chat
