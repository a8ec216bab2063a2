#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/web_socket.h"

namespace sudsway::platform {

class SocketThread;

/// Real websockets, "ws" and "wss", on Boost.Beast. They share one thread, which starts with the first connection.
///
/// A socket stays Open until Receive has handed over everything that arrived before the connection ended, and is
/// Closed as soon as it hands over the peer's close. Cancelling a Receive loses nothing and leaves the socket open.
class BeastWebSocketFactory final : public IWebSocketFactory {
public:
    /// `caFile` holds the certificate authorities to trust. Empty: the system's.
    explicit BeastWebSocketFactory(std::filesystem::path caFile = {});

    std::unique_ptr<IWebSocket> Create(WebSocketOptions options) override;

private:
    std::shared_ptr<SocketThread> thread_;
};

}  // namespace sudsway::platform
