/*
 * Keeps a chat connection over a web socket and turns incoming frames into typed events. The
 * constructor ties the socket's four signals to the Handle methods; HandleMessage checks and
 * parses a frame, Dispatch chooses the event by its type, and DispatchAck sorts the
 * acknowledgements. Opening the socket starts a drain of the pending messages, and closing,
 * disconnecting or disposing cancels it. Listeners learn of the connection through RaiseStatus and
 * of failures through RaiseError.
 */
#include "social/chat/chat_client.h"

#include "platform/text/strings.h"
#include "social/transport/social_utils.h"

namespace sudsway::social::chat {
namespace {

/// Raises `event` with the payload read as a `Record`, unless there is no payload.
template <typename Record, typename EventArgs>
void RaiseWith(const Event<const EventArgs&>& event, const std::string& channelId, const RawJson& payload) {
    if (const auto record = SocialUtils::Parse<Record>(payload.text)) event.Raise({channelId, *record});
}

/// The first bytes of `text` in hex, enough to tell a frame from something else without quoting it.
std::string LeadingBytes(std::string_view text) {
    // Shorter text gives fewer pairs: "{}" becomes "7B-7D".
    constexpr std::size_t kCount = 10;
    std::vector<std::string> pairs;
    for (const char byte : text.substr(0, kCount))
        pairs.push_back(fmt::format("{:02X}", static_cast<unsigned char>(byte)));
    return Join(pairs, "-");
}

}  // namespace

ChatClient::ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient)
    : webSocketClient_(std::move(webSocketClient)) {
    // Tests the member, because the parameter is empty after the move.
    if (!webSocketClient_) throw std::invalid_argument("webSocketClient");
    webSocketClient_->OnOpen.Subscribe(this, &ChatClient::HandleOpen);
    webSocketClient_->OnClose.Subscribe(this, &ChatClient::HandleClose);
    webSocketClient_->OnError.Subscribe(this, &ChatClient::HandleError);
    webSocketClient_->OnMessage.Subscribe(this, &ChatClient::HandleMessage);
}

// The strings are taken by value, so they stay valid while the task is suspended, whatever the
// caller does with its own. Success is not announced here but in HandleOpen, when the socket
// reports it.
Task<> ChatClient::ConnectAsync(std::string url, std::string authToken) {
    if (url.empty()) throw std::invalid_argument("url");
    if (authToken.empty()) throw std::invalid_argument("authToken");
    kLog.Info("ConnectAsync called with URL: {}", WithoutToken(url));
    if (isOpen()) co_return kLog.Info("Already connected.");
    try {
        const Task<> connecting = webSocketClient_->ConnectAsync(url, {{"Authorization", "Bearer " + authToken}});
        co_await connecting;
    } catch (const std::exception& error) {
        kLog.Error("Connection failed: {}", error.what());
        RaiseError("Connection Failed", error.what());
        RaiseStatus(false, "Connection Exception");
        // The caller gets the failure as well as the listeners, unlike in DisconnectAsync, which
        // ends normally after telling them.
        throw;
    }
}

void ChatClient::AbortConnect() {
    // An open connection is left alone; ending that is the work of DisconnectAsync.
    if (ConnectionState() == WebSocketState::Connecting) webSocketClient_->Abort();
}

Task<> ChatClient::DisconnectAsync() {
    if (isClosedOrClosing()) co_return;
    try {
        const Task<> closing = webSocketClient_->CloseAsync();
        // Cancelled before the wait, so that the drain is not left running while the close is
        // under way.
        drainCts_.Cancel();
        co_await closing;
    } catch (const std::exception& error) {
        kLog.Error("Disconnection error - {}", error.what());
        RaiseError("Disconnection Error", error.what());
        RaiseStatus(false, "Disconnection Exception");
    }
}

void ChatClient::Dispose() {
    if (std::exchange(disposed_, true)) return;
    // Unsubscribing comes first, so the close started below no longer reaches the Handle methods
    // and listeners hear nothing of it.
    webSocketClient_->OnOpen.Unsubscribe(this);
    webSocketClient_->OnClose.Unsubscribe(this);
    webSocketClient_->OnError.Unsubscribe(this);
    webSocketClient_->OnMessage.Unsubscribe(this);
    // Dispose cannot wait for the close, so its task is let go.
    if (!isClosedOrClosing()) webSocketClient_->CloseAsync().Forget();
    drainCts_.Cancel();
    webSocketClient_->Dispose();
    pendingMessages_.clear();
}

bool ChatClient::isClosedOrClosing() const {
    return ConnectionState() == WebSocketState::Closed || ConnectionState() == WebSocketState::Closing;
}

void ChatClient::RaiseStatus(bool isConnected, const std::string& reason) const {
    kLog.Guard("Error in ConnectionStatusChanged handler: ", [&] {
        ConnectionStatusChanged.Raise({isConnected, reason});
    });
}

void ChatClient::RaiseError(const std::string& title, const std::string& message) const {
    kLog.Guard("Error in ErrorOccurred handler: ", [&] { ErrorOccurred.Raise({title, message}); });
}

void ChatClient::HandleOpen() {
    // The drain exists before the listeners are told, so that what they send waits behind the queue. It starts after
    // them, so that the channels are joined and the server takes the queued frames.
    const TaskSource<> announced;
    if (!isDraining()) {
        drainCts_ = CancellationSource();
        drain_ = DrainPendingMessages(announced.task(), drainCts_.token());
    }
    RaiseStatus(true, "");
    // The drain was given this task to wait on; leaving without a result would hold the queued
    // messages back.
    announced.SetResult();
}

void ChatClient::HandleClose(const std::string& reason) {
    drainCts_.Cancel();
    RaiseStatus(false, reason);
}

void ChatClient::HandleError(const std::string& error) {
    RaiseError("WebSocket Error", error);
    // When the socket is already closed or closing, HandleClose tells of the loss, and a status
    // here would announce it twice.
    if (!isClosedOrClosing()) RaiseStatus(false, "WebSocket Error Occurred");
}

void ChatClient::HandleMessage(const std::string& text) {
    if (text.empty()) return kLog.Error("Received empty message");
    kLog.Info("Received message bytes (first 10): {}", LeadingBytes(text));
    // A cheap test before parsing. It is strict about the ends: a frame followed by a line break
    // is turned away too. The log gets the size and not the text, and listeners are not told.
    if (!text.starts_with('{') || !text.ends_with('}')) {
        return kLog.Error("Received non-JSON message: {} bytes", text.size());
    }
    try {
        const auto frame = SocialUtils::Parse<IncomingMessageWrapper>(text);
        if (!frame) return kLog.Error("Received message with invalid format");
        if (frame->Type.empty()) return kLog.Error("Received message with missing type");
        if (frame->Channel.empty()) return kLog.Error("Received message with missing channel");
        kLog.Info("Received: {}, {} bytes", frame->Type, text.size());
        // Guarded apart from the parsing, so that a failure in handling is logged with the type of
        // the frame.
        kLog.Guard(fmt::format("Error processing message of type {}: ", frame->Type), [&] { Dispatch(*frame); });
    } catch (const JsonError& error) {
        kLog.Error("JSON Deserialization Error - {}", error.what());
        RaiseError("Message Parse Error", error.what());
    } catch (const std::exception& error) {
        kLog.Error("Error handling received message - {}", error.what());
        RaiseError("Message Handling Error", error.what());
    }
}

void ChatClient::Dispatch(const IncomingMessageWrapper& frame) const {
    // Lower-casing lets "Message_Created" match as well.
    const std::string type = ToLower(frame.Type);
    if (type == "message_created") {
        RaiseWith<MessageContentPayload>(MessageCreated, frame.Channel, frame.Payload);
    } else if (type == "message_updated") {
        RaiseWith<MessageContentPayload>(MessageUpdated, frame.Channel, frame.Payload);
    } else if (type == "message_deleted") {
        RaiseWith<DeletedMessagePayload>(MessageDeleted, frame.Channel, frame.Payload);
    } else if (type == "denied") {
        RaiseWith<DeniedPayload>(RequestDenied, frame.Channel, frame.Payload);
    } else if (type == "acked") {
        // An acknowledgement is nested: its payload names a type of its own and carries a second
        // payload, which DispatchAck looks into.
        if (const auto ack = SocialUtils::Parse<AckPayloadWrapper>(frame.Payload.text))
            DispatchAck(frame.Channel, *ack);
    } else {
        // An unknown type is logged and passed over, not treated as an error.
        kLog.Info("Received unhandled message type: {}", frame.Type);
    }
}

void ChatClient::DispatchAck(const std::string& channelId, const AckPayloadWrapper& ack) const {
    // Message history arrives inside an acknowledgement, so it is taken out here and raised as
    // HistoryReceived, without MessageAcknowledged. Other acknowledgements are passed on whole,
    // and the listener reads their PayloadType.
    if (EqualsIgnoringCase(ack.PayloadType, "history_delivered")) {
        return RaiseWith<HistoryDeliveredPayload>(HistoryReceived, channelId, ack.Payload);
    }
    kLog.Guard("Error invoking MessageAcknowledged: ", [&] { MessageAcknowledged.Raise({channelId, ack}); });
}

}  // namespace sudsway::social::chat
