#include <gmock/gmock.h>

#include "platform/net/beast_web_socket.h"
#include "social/chat/platform_web_socket_client.h"
#include "support/loopback_socket_server.h"

namespace sudsway::social::chat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

class WebSocketClientTest : public testing::Test, public Object {
protected:
    test::TestCertificate certificate;
    test::LoopbackSocketServer server{&certificate};
    test::TestApp t;
    std::unique_ptr<PlatformWebSocketClient> socket;
    std::vector<std::string> messages, closes, errors;

    WebSocketClientTest() {
        t.app.Provide<IWebSocketFactory>(std::make_shared<BeastWebSocketFactory>(certificate.caFile()));
        socket = std::make_unique<PlatformWebSocketClient>();
        socket->OnMessage.Subscribe(this, [this](const std::string& bytes) { messages.push_back(bytes); });
        socket->OnClose.Subscribe(this, [this](const std::string& reason) { closes.push_back(reason); });
        socket->OnError.Subscribe(this, [this](const std::string& error) { errors.push_back(error); });
    }

    void Await(const Task<>& task) {
        ASSERT_TRUE(t.RunInRealTimeUntil([&] { return task.isDone(); }));
        task.result();
    }
};

TEST_F(WebSocketClientTest, DeliversWholeMessagesUpToTheLimitAndClosesWith1009PastIt) {
    Await(socket->ConnectAsync(server.url()));
    const std::string largest(PlatformWebSocketClient::kMaxMessageBytes, 'a');
    const std::string notAPing = "a" + std::string(20000, '\x89');
    server.SendText(largest);
    server.SendBinary("\x89ping");
    server.SendBinary(notAPing);
    server.SendText(largest + "a");

    ASSERT_TRUE(t.RunInRealTimeUntil([&] { return server.record().closeStatus.has_value(); }));
    EXPECT_EQ(server.record().closeStatus, 1009);
    EXPECT_TRUE(messages == std::vector({largest, notAPing}));
    EXPECT_THAT(closes, ElementsAre("MessageTooBig"));
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, ReportsTheEndOfEachConnectionOnce) {
    const std::function<void()> endings[] = {[&] { server.Close(1001); }, [&] { server.Close(4000); },
                                             [&] { server.Close(std::nullopt); }, [&] { server.Drop(); }};
    for (const auto& end : endings) {
        Await(socket->ConnectAsync(server.url()));
        ASSERT_EQ(socket->State(), WebSocketState::Open);
        end();
        ASSERT_TRUE(t.RunInRealTimeUntil([&] { return socket->State() == WebSocketState::Closed; }));
    }
    EXPECT_THAT(closes, ElementsAre("EndpointUnavailable", "4000", "Connection closed by server",
                                    StartsWith("WebSocket error: ")));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebSocketClientTest, ItsOwnCloseIsSilentAndSparesAConnectionThatOvertakesIt) {
    const auto send = [&] { Await(socket->SendTextAsync("hello")); };
    EXPECT_THAT(send, ThrowsMessage<std::logic_error>(StrEq("WebSocket is not open. State: None")));

    Await(socket->ConnectAsync(server.url()));
    Await(socket->CloseAsync());
    ASSERT_TRUE(t.RunInRealTimeUntil([&] { return server.record().closeStatus == 1000; }));
    EXPECT_THAT(send, ThrowsMessage<std::logic_error>(StrEq("WebSocket is not open. State: null")));

    Await(socket->ConnectAsync(server.url()));
    socket->CloseAsync().Forget();
    Await(socket->ConnectAsync(server.url()));
    send();
    EXPECT_TRUE(t.RunInRealTimeUntil([&] { return !server.record().messages.empty(); }));
    EXPECT_THAT(closes, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebSocketClientTest, AnUntrustedServerIsAFailedConnect) {
    const test::TestCertificate stranger;
    const test::LoopbackSocketServer impostor(&stranger);
    Await(socket->ConnectAsync(impostor.url()));
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    EXPECT_THAT(errors, ElementsAre(StartsWith("Connection Failed: ")));
    EXPECT_THAT(impostor.record().handshakes, IsEmpty());
}

}  // namespace
}  // namespace sudsway::social::chat
