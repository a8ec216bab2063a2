/*
 * Takes frames to the socket along two paths: directly while it is open, or through
 * pendingMessages_ when it is not or when the socket fails a direct send. SendMessageAsync picks
 * the path and, if asked, lets TransmitAndAwaitAck wait for the answer that names the frame's id.
 * DrainPendingMessages empties the queue from the front while the socket stays open, and direct
 * sends other than joins first wait for it, so that they do not overtake older frames. Both paths
 * end in Transmit.
 */
#include <algorithm>

#include "social/chat/chat_client.h"
#include "social/exceptions.h"

namespace sudsway::social::chat {
namespace {

constexpr double kAckTimeoutSeconds = 10;
constexpr std::size_t kLargeQueue = 50;
constexpr int kMaxSendAttempts = 3;
constexpr double kSecondsBetweenQueuedFrames = 0.05;

std::string Serialize(const ChatFrame& frame) {
    try {
        return ToJsonText(frame);
    } catch (const JsonError&) {
        // The parser's own message would quote the payload.
        throw JsonError("The payload is not valid JSON.");
    }
}

}  // namespace

Task<std::optional<AckPayloadWrapper>> ChatClient::SendMessageAsync(std::string channelId, std::string messageType,
                                                                    RawJson payload, bool waitForAck,
                                                                    CancellationToken token) {
    if (channelId.empty()) throw std::invalid_argument("channelId");
    if (messageType.empty()) throw std::invalid_argument("messageType");
    if (payload.text.empty()) throw std::invalid_argument("payload");
    // Numbered before the first await, so a frame that is queued late still sorts by when it was
    // handed over.
    const PendingChatMessage message{channelId, messageType, payload, messageCount_++};

    try {
        // Only a join may overtake the queue.
        if (isOpen() && isDraining() && messageType != frame_type::kConnect) {
            const Task<> turn = drain_->WithCancellation(token);
            co_await turn;
        }
        // Asked again because the socket may have closed while the drain was awaited.
        if (!isOpen()) {
            Enqueue(message);
        } else if (waitForAck) {
            const Task<AckPayloadWrapper> acknowledged = TransmitAndAwaitAck(message, token);
            co_return co_await acknowledged;
        } else {
            const Task<> sending = Transmit(message, NewUuid());
            co_await sending;
        }
        co_return std::nullopt;
    } catch (const ChatOperationException&) {
        // The server has the frame, so sending it again could double it.
        throw;
    } catch (const JsonError& error) {
        // Not queued, since the same payload would fail again on each attempt.
        kLog.Error("JSON Serialization Error - {}", error.what());
        RaiseError("Serialization Error", error.what());
        throw;
    } catch (const OperationCancelled& cancellation) {
        ReportSendFailure(cancellation);
        throw;
    } catch (const std::exception& error) {
        // The frame is queued and the caller still gets the exception, so a caller that sends it
        // again would double it. The queued copy goes out without anyone waiting for its
        // acknowledgement.
        KeepInOrder(message);
        ReportSendFailure(error);
        throw;
    }
}

Task<> ChatClient::JoinChannelAsync(std::string channelId) {
    const auto sending = SendMessageAsync(channelId, frame_type::kConnect, ToPayload(ConnectRequest()));
    co_await sending;
}

// Not a coroutine: the text is built before the task is returned, so the references are needed
// only during the call, and bad JSON throws here rather than from the task.
Task<> ChatClient::Transmit(const PendingChatMessage& message, const std::string& id) {
    std::string text = Serialize({id, message.type, message.channelId, message.payload});
    kLog.Info("Sending {} to {} with ID: {}", message.type, message.channelId, id);
    return webSocketClient_->SendTextAsync(std::move(text));
}

Task<AckPayloadWrapper> ChatClient::TransmitAndAwaitAck(PendingChatMessage message, CancellationToken token) {
    const std::string id = NewUuid();
    const TaskSource<AckPayloadWrapper> answer;
    // Listens before the frame leaves, so that a fast answer is not missed.
    Object listener;
    MessageAcknowledged.Subscribe(&listener, [&](const MessageAcknowledgedEventArgs& ack) {
        kLog.Info("Received ack for channel {}, client message ID: {}, message ID: {}", ack.ChannelId,
                  ack.AckInfo.SourceEventId, id);
        // Other sends may be waiting on the same event, so both the channel and the id must match.
        if (ack.ChannelId == message.channelId && ack.AckInfo.SourceEventId == id) answer.SetResult(ack.AckInfo);
    });
    RequestDenied.Subscribe(&listener, [&](const RequestDeniedEventArgs& denial) {
        if (denial.ChannelId != message.channelId || denial.DenialInfo.SourceEventId != id) return;
        answer.SetFailure(std::make_exception_ptr(ChatOperationException(denial.DenialInfo.Reason)));
    });

    const Task<> sending = Transmit(message, id);
    co_await sending;

    // The ten seconds start only once the frame has been sent. The linked source also ends the
    // wait when the caller cancels.
    const CancellationSource limit = CancellationSource::Linked(token);
    limit.CancelAfter(kAckTimeoutSeconds);
    try {
        const Task<AckPayloadWrapper> waiting = answer.task().WithCancellation(limit.token());
        const AckPayloadWrapper ack = co_await waiting;
        kLog.Info("Successfully received ack for message ID: {}", id);
        co_return ack;
    } catch (const OperationCancelled&) {
        // Both ends of the wait arrive as OperationCancelled. The caller's own token tells them
        // apart: if it is not cancelled, the time limit has run out.
        if (token.isCancelled()) throw;
        kLog.Error("Acknowledgment timed out for message ID: {}", id);
        kLog.Error("Timeout waiting for acknowledgment for message ID: {}", id);
        throw ChatOperationException("Server acknowledgment timed out");
    }
}

void ChatClient::ReportSendFailure(const std::exception& error) const {
    kLog.Error("Failed to send message - {}", error.what());
    RaiseError("Send Error", error.what());
}

void ChatClient::Enqueue(PendingChatMessage message) {
    kLog.Info("WebSocket not open, message queued: {} to {}", message.type, message.channelId);
    KeepInOrder(std::move(message));
    // Only a log line, not a limit: it first appears with the 51st frame, and nothing is dropped.
    if (pendingMessages_.size() > kLargeQueue) {
        kLog.Info("Pending messages queue is large: {} messages", pendingMessages_.size());
    }
    if (ConnectionState() == WebSocketState::Closed) {
        RaiseError("Send Error", "Not connected to the server. Message queued for delivery after reconnection.");
    }
}

void ChatClient::KeepInOrder(PendingChatMessage message) {
    // The binary search relies on the queue being sorted by number, which inserting here
    // preserves. With 4, 7 and 9 waiting, frame 5 goes in before 7.
    const auto place = std::ranges::upper_bound(pendingMessages_, message.number, {}, &PendingChatMessage::number);
    pendingMessages_.insert(place, std::move(message));
}

Task<> ChatClient::DrainPendingMessages(Task<> start, CancellationToken token) {
    try {
        co_await start;
        while (!pendingMessages_.empty() && isOpen()) {
            // SendWithRetries takes a copy, since an insertion into the deque during the await
            // would invalidate a reference. It returns normally for a dropped frame too, so one
            // bad frame does not hold up the rest.
            const Task<> sending = SendWithRetries(pendingMessages_.front(), token);
            co_await sending;
            if (disposed_) co_return;
            pendingMessages_.pop_front();
            const Task<> pause = Delay(kSecondsBetweenQueuedFrames, token);
            co_await pause;
        }
    } catch (const OperationCancelled&) {
        // The connection has ended. What is left goes out, in order, on the next one.
    }
}

Task<> ChatClient::SendWithRetries(PendingChatMessage message, CancellationToken token) {
    for (int attempt = 1; attempt <= kMaxSendAttempts; ++attempt) {
        kLog.Info("Attempt {}: Sending queued message: {} to {}", attempt, message.type, message.channelId);
        try {
            const Task<> sending = Transmit(message, NewUuid());
            co_await sending;
            co_return;
        } catch (const std::exception& error) {
            ReportSendFailure(error);
            kLog.Error("Retry {} failed: {}", attempt, error.what());
        }
        // Waits 2, 4 and then 8 seconds, the last one before the frame is dropped. This stands
        // outside the try so that a cancelled pause ends the drain instead of counting as a failed
        // attempt.
        const Task<> pause = Delay(1 << attempt, token);
        co_await pause;
    }
    kLog.Error("Message dropped after {} retries: {}", kMaxSendAttempts, message.type);
    RaiseError("Send Error", "Failed to send message after multiple retries.");
}

}  // namespace sudsway::social::chat
