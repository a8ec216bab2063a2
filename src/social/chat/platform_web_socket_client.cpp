/*
 * Keeps one connection at a time and turns its life into OnOpen, OnMessage, OnClose and OnError.
 * ConnectAsync replaces the socket and starts a receive loop, which joins parts into messages and
 * ends in HandleCloseAsync unless its token was cancelled. Connecting, sending and closing hold
 * their own reference to the socket and compare it with webSocket_ after a wait: a mismatch means
 * it was released or replaced, so a failure on it raises no event. CloseAsync and Abort cancel the
 * token, so a close asked for here raises no OnClose.
 */
#include "social/chat/platform_web_socket_client.h"

#include "platform/scene/app.h"
#include "social/chat/chat_log.h"

namespace sudsway::social::chat {
namespace {

constexpr ChatLog kLog{"PlatformWebSocketClient"};
constexpr int kNormalClosure = 1000;
constexpr int kMessageTooBig = 1009;
constexpr const char* kCloseDescription = "Client closed connection";
/// The first byte of a ping on the wire.
constexpr char kPingByte = '\x89';

// A code outside the table comes back as its digits: 1001 gives "EndpointUnavailable", 4000 gives
// "4000".
std::string CloseStatusName(int status) {
    static const std::map<int, std::string> kNames = {{1000, "NormalClosure"},
                                                      {1001, "EndpointUnavailable"},
                                                      {1002, "ProtocolError"},
                                                      {1003, "InvalidMessageType"},
                                                      {1005, "Empty"},
                                                      {1007, "InvalidPayloadData"},
                                                      {1008, "PolicyViolation"},
                                                      {1009, "MessageTooBig"},
                                                      {1010, "MandatoryExtension"},
                                                      {1011, "InternalServerError"}};
    const auto name = kNames.find(status);
    return name == kNames.end() ? std::to_string(status) : name->second;
}

// The state is used as an index, so the names must stay in the order of SocketState.
std::string StateName(const IWebSocket* socket) {
    constexpr const char* kNames[] = {"None", "Connecting", "Open", "CloseSent", "CloseReceived", "Closed", "Aborted"};
    return socket ? kNames[static_cast<int>(socket->state())] : "null";
}

std::shared_ptr<IWebSocket> CreateSocket(HttpHeaders headers) {
    return Service<IWebSocketFactory>().Create({.headers = std::move(headers)});
}

}  // namespace

// This first socket is never connected: headers go in when a socket is created, so ConnectAsync
// releases it and makes another.
PlatformWebSocketClient::PlatformWebSocketClient() : webSocket_(CreateSocket({})) {}

Task<> PlatformWebSocketClient::ConnectAsync(std::string url, HttpHeaders headers) {
    kLog.Info("ConnectAsync called with URL: {}", WithoutToken(url));
    if (state_ == WebSocketState::Open || state_ == WebSocketState::Connecting) co_return;
    state_ = WebSocketState::Connecting;
    ReleaseSocket();

    Socket socket;
    try {
        socket = webSocket_ = CreateSocket(std::move(headers));
        const Task<> connecting = socket->Connect(url);
        co_await connecting;
        // The socket was released or replaced during the wait, so state_ now belongs to whoever
        // did that.
        if (socket != webSocket_) co_return;

        state_ = WebSocketState::Open;
        receiveCts_ = CancellationSource();
        // Taken before OnOpen, since a handler may close the connection and even start another:
        // this loop then gets its own cancelled token, not that of the newer one.
        const CancellationToken token = receiveCts_.token();
        OnOpen.Raise();
        ReceiveLoopAsync(socket, token).Forget();
    } catch (const std::exception& error) {
        // When CreateSocket itself throws, both pointers are null and so equal, and that failure
        // is reported too.
        if (socket != webSocket_) co_return;
        kLog.Error("Connection failed: {}", error.what());
        if (socket) socket->Abort();
        state_ = WebSocketState::Closed;
        OnError.Raise(fmt::format("Connection Failed: {}", error.what()));
    }
}

Task<> PlatformWebSocketClient::ReceiveLoopAsync(Socket socket, CancellationToken token) {
    Ending ending{.status = kNormalClosure};
    try {
        const Task<Ending> receiving = ReceiveMessagesAsync(socket, token);
        ending = co_await receiving;
    } catch (const OperationCancelled&) {
        co_return;
    } catch (const WebSocketError& error) {
        ending.reason = fmt::format("WebSocket error: {}", error.what());
        kLog.Info("{}", ending.reason);
    } catch (const std::exception& error) {
        ending.reason = fmt::format("Error: {}", error.what());
        kLog.Error("Error during receive: {}", error.what());
    }
    if (!token.isCancelled()) HandleCloseAsync(socket, ending).Forget();
}

Task<PlatformWebSocketClient::Ending> PlatformWebSocketClient::ReceiveMessagesAsync(Socket socket,
                                                                                    CancellationToken token) {
    std::string message;
    while (!token.isCancelled() && socket->state() == SocketState::Open) {
        const Task<WebSocketPart> receiving = socket->Receive(ReceiveBufferSize, token);
        const WebSocketPart part = co_await receiving;

        if (part.kind == WebSocketPart::Kind::Close) {
            const std::string name = part.closeStatus ? CloseStatusName(*part.closeStatus) : "";
            kLog.Info("Received close frame: {}", name);
            // The peer's code only supplies the reason, with a fixed text when it sent none; the
            // status for our side stays 1000.
            co_return Ending{name.empty() ? "Connection closed by server" : name, kNormalClosure};
        }
        // Further into a message that byte is ordinary UTF-8.
        if (part.kind == WebSocketPart::Kind::Binary && message.empty() && part.bytes.starts_with(kPingByte)) {
            // 0x89 is a UTF-8 continuation byte and cannot begin valid text, so it is looked for
            // only while message is empty.
            kLog.Info("Received ping frame (unexpected)");
            continue;
        }
        // Tested before appending, so the buffer never outgrows 4 << 20 = 4194304 bytes. A message
        // of exactly that size passes; one more byte ends the connection.
        if (message.size() + part.bytes.size() > kMaxMessageBytes) {
            co_return Ending{CloseStatusName(kMessageTooBig), kMessageTooBig};
        }
        message += part.bytes;
        if (part.endOfMessage) {
            // The exchange empties the buffer before the handlers run, so the next message starts
            // from nothing even if one throws.
            kLog.Guard("Error in OnMessage handler: ", [&] { OnMessage.Raise(std::exchange(message, {})); });
        }
    }
    co_return Ending{"Receive loop ended", kNormalClosure};
}

Task<> PlatformWebSocketClient::HandleCloseAsync(Socket socket, Ending ending) {
    // Leaving when the state is already Closed keeps OnClose to one per connection.
    if (std::exchange(state_, WebSocketState::Closed) == WebSocketState::Closed) co_return;
    kLog.Info("Handling connection close: {}", ending.reason);
    kLog.Guard("Error in OnClose handler: ", [&] { OnClose.Raise(ending.reason); });
    // Read after OnClose, because a handler may have reconnected and so aborted this socket.
    if (socket->state() != SocketState::Open) co_return;
    try {
        const Task<> closing = socket->Close(ending.status, kCloseDescription);
        co_await closing;
    } catch (const std::exception& error) {
        kLog.Info("Non-critical error closing WebSocket: {}", error.what());
    }
}

Task<> PlatformWebSocketClient::SendTextAsync(std::string data) {
    const Socket socket = webSocket_;
    // The socket's own state decides here, not state_. This throw lies outside the try, so it
    // raises no OnError.
    if (!socket || socket->state() != SocketState::Open) {
        throw std::logic_error("WebSocket is not open. State: " + StateName(socket.get()));
    }
    try {
        const Task<> sending = socket->SendText(std::move(data));
        co_await sending;
    } catch (const std::exception& error) {
        kLog.Error("Send error: {}", error.what());
        if (socket == webSocket_) OnError.Raise(fmt::format("Send Error: {}", error.what()));
        throw;
    }
}

Task<> PlatformWebSocketClient::CloseAsync() {
    const Socket socket = webSocket_;
    // A missing socket counts as closed, so past the next line socket is not null.
    if (!socket || socket->state() == SocketState::Closed) state_ = WebSocketState::Closed;
    if (state_ == WebSocketState::Closed || state_ == WebSocketState::Closing) co_return;
    state_ = WebSocketState::Closing;

    kLog.Info("Closing WebSocket...");
    // Comes before the close, so that the receive loop ends silently.
    receiveCts_.Cancel();
    try {
        if (socket->state() == SocketState::Open) {
            const Task<> closing = socket->Close(kNormalClosure, kCloseDescription);
            co_await closing;
        }
    } catch (const std::exception& error) {
        kLog.Error("Close error: {}", error.what());
        if (socket == webSocket_) OnError.Raise(fmt::format("Close Error: {}", error.what()));
    }
    // A connect may have overtaken this close.
    if (socket == webSocket_) Abort();
    kLog.Info("CloseAsync finished");
}

void PlatformWebSocketClient::Abort() {
    state_ = WebSocketState::Closed;
    ReleaseSocket();
}

void PlatformWebSocketClient::Dispose() {
    kLog.Info("Dispose called");
    ReleaseSocket();
}

void PlatformWebSocketClient::ReleaseSocket() {
    // Cleared first, so that whatever the cancel or the abort wakes already finds its socket
    // replaced.
    const Socket released = std::exchange(webSocket_, nullptr);
    receiveCts_.Cancel();
    if (released) released->Abort();
}

}  // namespace sudsway::social::chat
