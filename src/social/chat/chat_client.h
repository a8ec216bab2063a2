#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "social/chat/chat_frames.h"
#include "social/chat/chat_log.h"
#include "social/chat/chat_records.h"
#include "social/chat/web_socket_client.h"

namespace sudsway::social::chat {

struct ConnectionStatusEventArgs {
    bool IsConnected = false;
    std::string Reason;
};

struct ErrorEventArgs {
    std::string Title;
    std::string Message;
};

struct MessageCreatedEventArgs {
    std::string ChannelId;
    MessageContentPayload Message;
};

using MessageUpdatedEventArgs = MessageCreatedEventArgs;

struct MessageDeletedEventArgs {
    std::string ChannelId;
    DeletedMessagePayload DeletionInfo;
};

struct HistoryReceivedEventArgs {
    std::string ChannelId;
    HistoryDeliveredPayload History;
};

struct MessageAcknowledgedEventArgs {
    std::string ChannelId;
    AckPayloadWrapper AckInfo;
};

struct RequestDeniedEventArgs {
    std::string ChannelId;
    DeniedPayload DenialInfo;
};

/// Speaks the chat's frames over one socket: sends them, waits for their acknowledgement, keeps those that cannot
/// leave until the socket opens again, and turns what arrives into events.
class ChatClient final : public Object {
public:
    Event<const ConnectionStatusEventArgs&> ConnectionStatusChanged;
    Event<const ErrorEventArgs&> ErrorOccurred;
    Event<const MessageCreatedEventArgs&> MessageCreated;
    Event<const MessageUpdatedEventArgs&> MessageUpdated;
    Event<const MessageDeletedEventArgs&> MessageDeleted;
    Event<const HistoryReceivedEventArgs&> HistoryReceived;
    Event<const MessageAcknowledgedEventArgs&> MessageAcknowledged;
    Event<const RequestDeniedEventArgs&> RequestDenied;

    /// Throws std::invalid_argument without a socket.
    explicit ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient);

    WebSocketState ConnectionState() const { return webSocketClient_->State(); }

    /// Completes when the attempt has ended; ConnectionStatusChanged tells of success.
    Task<> ConnectAsync(std::string url, std::string authToken);
    /// Gives up an attempt that is still under way.
    void AbortConnect();
    Task<> DisconnectAsync();

    /// The acknowledgement when one was waited for; nothing otherwise, or when the frame had to be queued.
    /// Fails with ChatOperationException when the server refuses the frame or leaves it unanswered. After a failure of
    /// the socket the frame is queued as well.
    Task<std::optional<AckPayloadWrapper>> SendMessageAsync(std::string channelId, std::string messageType,
                                                            RawJson payload, bool waitForAck = false,
                                                            CancellationToken token = {});
    /// Asks for the frames of a channel, for as long as this connection lasts.
    Task<> JoinChannelAsync(std::string channelId);

    void Dispose();

private:
    /// A frame without its id, since every send takes a new one.
    struct PendingChatMessage {
        std::string channelId;
        std::string type;
        RawJson payload;
        /// Counts up in the order that the frames were handed over.
        std::uint64_t number;
    };

    static constexpr ChatLog kLog{"ChatClient"};

    bool isOpen() const { return ConnectionState() == WebSocketState::Open; }
    bool isClosedOrClosing() const;
    void RaiseStatus(bool isConnected, const std::string& reason) const;
    void RaiseError(const std::string& title, const std::string& message) const;

    void HandleOpen();
    void HandleClose(const std::string& reason);
    void HandleError(const std::string& error);
    void HandleMessage(const std::string& text);
    void Dispatch(const IncomingMessageWrapper& frame) const;
    void DispatchAck(const std::string& channelId, const AckPayloadWrapper& ack) const;

    Task<> Transmit(const PendingChatMessage& message, const std::string& id);
    Task<AckPayloadWrapper> TransmitAndAwaitAck(PendingChatMessage message, CancellationToken token);
    void ReportSendFailure(const std::exception& error) const;

    void Enqueue(PendingChatMessage message);
    /// Queues the frame ahead of those handed over after it, since a send may take a while to fail.
    void KeepInOrder(PendingChatMessage message);
    bool isDraining() const { return drain_ && !drain_->isDone(); }
    Task<> DrainPendingMessages(Task<> start, CancellationToken token);
    Task<> SendWithRetries(PendingChatMessage message, CancellationToken token);

    const std::unique_ptr<IWebSocketClient> webSocketClient_;
    bool disposed_ = false;
    /// A frame stays at the front until it has left or is dropped.
    std::deque<PendingChatMessage> pendingMessages_;
    std::uint64_t messageCount_ = 0;
    /// Never fails.
    std::optional<Task<>> drain_;
    CancellationSource drainCts_;
};

}  // namespace sudsway::social::chat
