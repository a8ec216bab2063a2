/*
 * Runs web sockets made by a factory against a loopback server living in the test itself, with and
 * without TLS. The fixture's helpers start a connect, receive or close task and run the test app
 * until it is done, so a failure surfaces as an exception from the awaited task. The cases follow
 * one connection through its life: handshake, split messages, orderly close, cancellation, a
 * dropped line and destruction halfway.
 */
#include <gtest/gtest.h>

#include "platform/net/beast_web_socket.h"
#include "platform/text/strings.h"
#include "support/loopback_socket_server.h"

namespace sudsway::platform {
namespace {

using test::LoopbackSocketServer;
using test::TestCertificate;
using Kind = WebSocketPart::Kind;

std::vector<std::string> Echo(const std::string& message) {
    return {message};
}

class WebSocket : public testing::Test {
protected:
    // Keeps the app running in real time until the task is done, then hands out its result, which
    // rethrows a failure. That is why tests can wrap this call in EXPECT_THROW.
    template <typename T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(t.RunInRealTimeUntil([&] { return task.isDone(); }));
        return task.result();
    }

    // Replaces the previous socket, so a test may connect repeatedly. The factory is read at each
    // call, which lets a test swap it beforehand.
    void Connect(const std::string& url) {
        socket = factory.Create({.headers = {{"Authorization", "Bearer b"}}});
        Await(socket->Connect(url));
    }

    WebSocketPart Receive() { return Await(socket->Receive(8192, {})); }

    // Members are built in this order and destroyed in reverse: the certificate must exist before
    // the server and factory that use it, and the socket goes first.
    test::TestApp t;
    TestCertificate certificate;
    LoopbackSocketServer server{&certificate, Echo};
    BeastWebSocketFactory factory{certificate.caFile()};
    std::unique_ptr<IWebSocket> socket;
};

TEST_F(WebSocket, TalksWithAndWithoutTls) {
    LoopbackSocketServer plain(nullptr, Echo);
    for (LoopbackSocketServer* peer : {&server, &plain}) {
        Connect(peer->url() + "/ws?token=a%20b");
        // The query must arrive as written, with %20 still encoded.
        EXPECT_EQ(peer->record().handshakes.at(0).url, "/ws?token=a%20b");
        EXPECT_EQ(FindHeader(peer->record().handshakes.at(0).headers, "authorization"), "Bearer b");

        // At 8192 bytes a receive, 20000 bytes need at least three parts. The empty message must
        // still yield a part that ends it.
        const std::vector<std::string> messages{std::string(20000, 'x'), "", "last"};
        // None of these sends is awaited, so the socket itself has to keep their order.
        for (const std::string& message : messages) socket->SendText(message).Forget();
        std::vector<std::string> echoed(1);
        // The last element is the message still being gathered. Three finished messages make the
        // size four, which ends the loop and leaves one empty element to remove.
        while (echoed.size() <= messages.size()) {
            const WebSocketPart part = Receive();
            EXPECT_LE(part.bytes.size(), 8192u);
            echoed.back() += part.bytes;
            if (part.endOfMessage) echoed.emplace_back();
        }
        echoed.pop_back();
        EXPECT_EQ(echoed, messages);

        Await(socket->Close(1000, "Done"));
        EXPECT_EQ(socket->state(), SocketState::Closed);
        EXPECT_TRUE(t.RunInRealTimeUntil([&] { return peer->record().closeStatus == 1000; }));
        EXPECT_THROW(Await(socket->SendText("late")), WebSocketError);
    }
    EXPECT_EQ(server.record().serverName, "localhost");
}

TEST_F(WebSocket, RefusesAWrongAuthorityAWrongHostAndABadUrl) {
    const TestCertificate stranger("DNS:elsewhere.example");
    LoopbackSocketServer wrongHost(&stranger);
    // From here on only the stranger's authority is trusted. The fixture's server therefore fails
    // on its authority, and wrongHost fails on its name, by host name as well as by address.
    factory = BeastWebSocketFactory(stranger.caFile());
    for (const std::string& url : {server.url(), wrongHost.url(), ReplaceAll(wrongHost.url(), "localhost", "127.0.0.1"),
                                   std::string("https://localhost"), std::string("not a url")}) {
        EXPECT_THROW(Connect(url), WebSocketError) << url;
        EXPECT_EQ(socket->state(), SocketState::Closed);
    }
    // Refusal comes before the HTTP handshake, so the bearer header never reaches either server.
    EXPECT_TRUE(server.record().handshakes.empty() && wrongHost.record().handshakes.empty());
}

TEST_F(WebSocket, EverythingSentBeforeThePeerClosesArrives) {
    // The empty optional stands for a close that carries no status.
    for (const std::optional<int> status : {std::optional(1001), std::optional<int>()}) {
        Connect(ReplaceAll(server.url(), "localhost", "127.0.0.1"));
        // More than the socket reads ahead.
        constexpr int kMessages = 600;
        for (int i = 0; i < kMessages; ++i) server.SendBinary(std::to_string(i));
        server.Close(status);
        for (int i = 0; i < kMessages; ++i) {
            const WebSocketPart part = Receive();
            ASSERT_EQ(part.kind, Kind::Binary);
            ASSERT_EQ(part.bytes, std::to_string(i));
        }
        // An orderly close arrives as a part of its own after the data, not as an exception.
        const WebSocketPart close = Receive();
        EXPECT_EQ(close.kind, Kind::Close);
        EXPECT_EQ(close.closeStatus, status);
        EXPECT_EQ(socket->state(), SocketState::Closed);
    }
}

TEST_F(WebSocket, ACancelledReceiveLosesNothingAndADropIsAnError) {
    Connect(server.url());
    const CancellationSource cancellation;
    const auto abandoned = socket->Receive(10, cancellation.token());
    cancellation.Cancel();
    // The result is read without running the app, so cancelling must finish the task at once.
    EXPECT_THROW(abandoned.result(), OperationCancelled);
    server.SendText("kept");
    server.Drop();
    // Text sent before the drop is still delivered; only the next receive fails.
    EXPECT_EQ(Receive().bytes, "kept");
    EXPECT_THROW(Receive(), WebSocketError);
    EXPECT_EQ(socket->state(), SocketState::Aborted);
}

Task<> DestroyOnMessage(std::unique_ptr<IWebSocket>* socket) {
    const auto receiving = (*socket)->Receive(10, {});
    // The socket is destroyed by the code that resumes from its own receive, while the finished
    // task is still held in this frame.
    co_await receiving;
    socket->reset();
}

TEST_F(WebSocket, MayBeDestroyedAtAnyMoment) {
    Connect(server.url());
    server.SendText("bye");
    Await(DestroyOnMessage(&socket));
    EXPECT_TRUE(t.RunInRealTimeUntil([&] { return server.record().endedConnections == 1; }));

    Connect(server.url());
    const auto receiving = socket->Receive(10, {});
    // A receive still pending must end with an error instead of waiting forever.
    socket.reset();
    EXPECT_THROW(Await(receiving), WebSocketError);

    // Factory and socket are temporaries that die at the end of this statement, leaving only the
    // task.
    const auto connecting = BeastWebSocketFactory().Create({})->Connect(server.url());
    EXPECT_THROW(Await(connecting), WebSocketError);
}

}  // namespace
}  // namespace sudsway::platform
