#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http.h"
#include "support/test_certificate.h"

namespace sudsway::test {

/// A real websocket server on a free port of this machine: "wss" when it is given a certificate, else "ws".
/// It talks to its newest client. Any thread may call it.
class LoopbackSocketServer {
public:
    /// Runs on the server's thread for each message, and returns the texts to send back.
    using Responder = std::function<std::vector<std::string>(const std::string& message)>;

    /// What the server has seen so far.
    struct Record {
        /// The `url` of each is its path and query.
        std::vector<HttpRequest> handshakes;
        /// The name that the newest client asked for in its TLS greeting.
        std::string serverName;
        std::vector<std::string> messages;
        /// Of the last closing handshake that a client began.
        std::optional<int> closeStatus;
        int endedConnections = 0;
    };

    explicit LoopbackSocketServer(const TestCertificate* certificate = nullptr, Responder responder = {});
    ~LoopbackSocketServer();

    /// Such as "wss://localhost:40123", with no slash at the end.
    std::string url() const;
    Record record() const;

    // These take effect in the order of the calls.
    void SendText(std::string text);
    void SendBinary(std::string bytes);
    void Close(std::optional<int> status);
    /// Hangs up without a closing handshake.
    void Drop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sudsway::test
