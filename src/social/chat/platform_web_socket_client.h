#pragma once

#include "platform/net/web_socket.h"
#include "social/chat/web_socket_client.h"

namespace sudsway::social::chat {

/// The chat's socket over the App's IWebSocketFactory. Each connection has a platform socket of its own, and whatever
/// is still under way on a replaced one ends without an event.
class PlatformWebSocketClient final : public Object, public IWebSocketClient {
public:
    static constexpr std::size_t ReceiveBufferSize = 8192;
    /// A longer incoming message closes the connection with status 1009.
    static constexpr std::size_t kMaxMessageBytes = 4 << 20;

    /// Throws when the App has no websockets.
    PlatformWebSocketClient();

    WebSocketState State() const override { return state_; }
    Task<> ConnectAsync(std::string url, HttpHeaders headers = {}) override;
    Task<> CloseAsync() override;
    Task<> SendTextAsync(std::string data) override;
    void Abort() override;
    void Dispose() override;

private:
    using Socket = std::shared_ptr<IWebSocket>;

    /// Why a connection ended, and the status to close it with should it still be open.
    struct Ending {
        std::string reason;
        int status;
    };

    Task<> ReceiveLoopAsync(Socket socket, CancellationToken token);
    Task<Ending> ReceiveMessagesAsync(Socket socket, CancellationToken token);
    Task<> HandleCloseAsync(Socket socket, Ending ending);
    void ReleaseSocket();

    Socket webSocket_;
    WebSocketState state_ = WebSocketState::Closed;
    CancellationSource receiveCts_;
};

}  // namespace sudsway::social::chat
