#pragma once

#include <string>
#include <string_view>

#include "platform/net/http.h"
#include "platform/scene/event.h"

namespace sudsway::social::chat {

enum class WebSocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

constexpr std::string_view NameOf(WebSocketState state) {
    constexpr std::string_view kNames[] = {"Connecting", "Open", "Closing", "Closed"};
    return kNames[static_cast<int>(state)];
}

/// The socket as the chat sees it: whole messages, and one connection after another. Main thread only.
class IWebSocketClient {
public:
    Event<> OnOpen;
    /// With the reason, once for a connection that the client did not end itself.
    Event<const std::string&> OnClose;
    Event<const std::string&> OnError;
    /// With the bytes of one whole message.
    Event<const std::string&> OnMessage;

    virtual ~IWebSocketClient() = default;

    virtual WebSocketState State() const = 0;
    /// Never fails: OnOpen or OnError tells how the attempt ended.
    virtual Task<> ConnectAsync(std::string url, HttpHeaders headers = {}) = 0;
    /// Never fails.
    virtual Task<> CloseAsync() = 0;
    virtual Task<> SendTextAsync(std::string data) = 0;
    /// Gives up the connection, or the attempt at one, with no handshake and no event. The state is then Closed.
    virtual void Abort() = 0;
    /// Releases the connection likewise, for good. The state stays as it is.
    virtual void Dispose() = 0;
};

}  // namespace sudsway::social::chat
