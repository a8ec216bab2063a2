#pragma once

#include "social/chat/chat_client.h"

namespace sudsway::social::chat {

/// The one chat connection of the run. Once it has been open, it comes back by itself after a loss, with growing
/// delays, until five attempts in a row have failed. The App must provide an IWebSocketFactory.
class VellumChat {
public:
    static constexpr int MaxReconnectionAttempts = 5;
    static constexpr int ReconnectionBaseDelayMs = 2000;
    static constexpr int ReconnectionMaxDelayMs = 30000;

    /// With whether the connection is now open.
    static inline StaticEvent<bool> OnConnectionStatusChanged;

    /// Null until the first ConnectAsync.
    static ChatClient* Client();
    /// Throws ConnectionException in place of null.
    static ChatClient& RequireClient();
    static WebSocketState ConnectionState();
    static bool IsOpen() { return ConnectionState() == WebSocketState::Open; }
    static bool IsInitialized() { return Client() != nullptr; }
    static bool IsAttemptingReconnection();

    /// Connects as the local player and joins their personal channel. Never fails: it logs, and gives false.
    static Task<bool> ConnectAsync();
};

}  // namespace sudsway::social::chat
