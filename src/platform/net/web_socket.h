#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/net/http.h"
#include "platform/scene/task.h"

namespace sudsway::platform {

/// A failure of the connection or of the websocket protocol.
class WebSocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class SocketState { None, Connecting, Open, CloseSent, CloseReceived, Closed, Aborted };

struct WebSocketOptions {
    HttpHeaders headers;
    int receiveBufferSize = 65536;
    int sendBufferSize = 65536;
    /// 0: no keep-alive frames.
    double keepAliveSeconds = 0;
};

/// A piece of an incoming message.
struct WebSocketPart {
    enum class Kind { Text, Binary, Close };

    Kind kind = Kind::Text;
    std::string bytes;
    bool endOfMessage = true;
    std::optional<int> closeStatus;
};

/// One client connection. Its tasks complete on the main thread or fail with WebSocketError.
/// Destroying it aborts the connection.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    virtual SocketState state() const = 0;
    virtual Task<> Connect(std::string url) = 0;
    /// Sends may overlap; they leave in order.
    virtual Task<> SendText(std::string text) = 0;
    /// One receive at a time.
    virtual Task<WebSocketPart> Receive(std::size_t maxBytes, CancellationToken token) = 0;
    virtual Task<> Close(int status, std::string description) = 0;
    /// Drops the connection without a handshake and fails whatever is pending.
    virtual void Abort() = 0;
};

/// Makes websockets, a service of the App.
class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;

    virtual std::unique_ptr<IWebSocket> Create(WebSocketOptions options) = 0;
};

}  // namespace sudsway::platform
