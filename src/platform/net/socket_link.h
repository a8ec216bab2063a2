#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/web_socket.h"

// The half of a websocket that lives on the network thread. Private to the platform; socket_link.cpp is the one
// file that includes Beast.

namespace sudsway::platform {

struct SocketAddress {
    bool isSecure = false;
    /// As in the URL, so an IPv6 address has its brackets.
    std::string host;
    std::string port;
    /// The path and the query.
    std::string target;
};

/// Hears from a link on the main thread. An empty `error` is success.
class ISocketListener {
public:
    virtual ~ISocketListener() = default;

    virtual void OnConnected(const std::string& error) = 0;
    /// Once for each Send, in order.
    virtual void OnSent(const std::string& error) = 0;
    /// A close is the last part.
    virtual void OnReceived(WebSocketPart part) = 0;
    /// Nothing more will be received.
    virtual void OnLost(const std::string& error) = 0;
    /// Answers Close.
    virtual void OnClosed(const std::string& error) = 0;
};

/// One connection. Its operations return at once and are carried out on the network thread.
class ISocketLink {
public:
    virtual ~ISocketLink() = default;

    virtual void Send(std::string text) = 0;
    /// One received part has been used up. Reading pauses while too many are not.
    virtual void Acknowledge() = 0;
    /// After the sends that came before it.
    virtual void Close(int status, std::string description) = 0;
    virtual void Abort() = 0;
};

/// The thread that the links of one factory share. It must outlive them.
class SocketThread {
public:
    explicit SocketThread(std::filesystem::path caFile);
    ~SocketThread();

    std::shared_ptr<ISocketLink> Connect(SocketAddress address, WebSocketOptions options,
                                         std::weak_ptr<ISocketListener> listener);

private:
    struct Loop;

    std::filesystem::path caFile_;
    std::unique_ptr<Loop> loop_;
};

}  // namespace sudsway::platform
