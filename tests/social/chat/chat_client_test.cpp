/*
 * Drives the chat client over a fake socket server that can refuse sends, drop the connection and
 * push frames of its own. Messages sent while offline wait in a queue, and most tests check that
 * they arrive once and in order after trouble. Nothing moves until the test app steps, so the
 * order of sends, drops and steps is what sets up a case.
 */
#include "social/chat/chat_client.h"

#include <gmock/gmock.h>

#include "sdk/vellum_log.h"
#include "social/chat/platform_web_socket_client.h"
#include "social/fixtures/fake_web_sockets.h"
#include "support/test_app.h"

namespace sudsway::social::chat {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ChatClientTest : public testing::Test, public Object {
protected:
    const std::shared_ptr<test::FakeWebSockets> server = std::make_shared<test::FakeWebSockets>();
    // Declared before the client, so the client is destroyed while the app still exists.
    test::TestApp t;
    std::unique_ptr<ChatClient> client;
    std::vector<std::string> errors;

    ChatClientTest() {
        // Detailed logging is switched on because the garbage test searches the log for exact
        // lines.
        sdk::VellumLog::UpdateLogLevel(true);
        t.app.Provide<IWebSocketFactory>(server);
        client = std::make_unique<ChatClient>(std::make_unique<PlatformWebSocketClient>());
        client->ErrorOccurred.Subscribe(this, [this](const ErrorEventArgs& error) { errors.push_back(error.Message); });
    }

    void Connect() {
        // The task is not awaited: the following step is what carries the connection through.
        client->ConnectAsync("wss://chat.test/ws", "me").Forget();
        t.Step();
    }

    Task<std::optional<AckPayloadWrapper>> Send(const std::string& text, bool waitForAck = false) {
        return client->SendMessageAsync("team_1", "new_message", ToPayload(NewMessageRequest{text}), waitForAck);
    }

    // Lists the bodies of the frames the server took, in order. A repeated message would show up
    // twice.
    std::vector<std::string> SentTexts() const {
        std::vector<std::string> texts;
        for (const Json& frame : server->frames) texts.push_back(frame.at("payload").at("body"));
        return texts;
    }
};

TEST_F(ChatClientTest, TheQueueKeepsItsOrderThroughAFailedSendAndALostConnection) {
    for (const char* text : {"1", "2", "3", "4"}) Send(text).Forget();
    EXPECT_THAT(errors, Contains("Not connected to the server. Message queued for delivery after reconnection."));
    // The first attempt at "1" is refused, so the rest of the queue must wait for its retry
    // instead of overtaking it.
    server->failingSends = 1;
    Connect();
    Send("5").Forget();
    ASSERT_TRUE(t.RunUntil([&] { return server->frames.size() == 2; }));

    server->Drop();
    Send("6").Forget();
    errors.clear();
    t.Run(60);
    // Time spent offline must not use up the retries of a queued message, or "6" would be given up
    // with an error.
    EXPECT_THAT(errors, IsEmpty());

    // This time the connection ends with a frame on its way.
    Connect();
    server->Drop();
    t.Run(60);
    Connect();
    t.Run(1);
    EXPECT_THAT(SentTexts(), ElementsAre("1", "2", "3", "4", "5", "6"));
}

TEST_F(ChatClientTest, AFrameKeepsItsPlaceWhenItFailsLateOrIsSentTheMomentTheSocketOpens) {
    Connect();
    // The first is known to have failed only after the second has been queued.
    const auto cutOff = Send("1");
    server->Drop();
    Send("2").Forget();
    // The failure of "1" comes to light here, when "2" is already queued. It has to go back in
    // front of "2", not behind it.
    t.Step();
    EXPECT_TRUE(cutOff.hasFailed());

    // Sends from inside the status event, at the moment the queue is about to be emptied. "3" must
    // still line up behind the two older messages.
    client->ConnectionStatusChanged.Subscribe(this, [this] { Send("3").Forget(); });
    Connect();
    t.Run(1);
    EXPECT_THAT(SentTexts(), ElementsAre("1", "2", "3"));
}

TEST_F(ChatClientTest, AQueuedFrameIsDroppedAfterThreeFailures) {
    Send("doomed").Forget();
    Send("next").Forget();
    server->failingSends = 3;
    Connect();
    // The waits after the three failures are 2, 4 and 8 seconds. Until these 14 seconds are over,
    // "next" stays blocked behind the doomed message.
    t.Run(2 + 4 + 8);
    EXPECT_THAT(SentTexts(), IsEmpty());
    t.Run(1);
    EXPECT_THAT(SentTexts(), ElementsAre("next"));
    EXPECT_THAT(errors, Contains("Failed to send message after multiple retries."));
}

TEST_F(ChatClientTest, AFailedSendGoesOutOnTheNextConnectionButAnUnansweredOneDoesNot) {
    Connect();
    const auto unanswered = Send("unanswered", true);
    t.Step();
    const Json id = server->frames.back().at("id");
    // None of the three replies may settle the send: the first has the right id on the wrong
    // channel, the others the right channel but a different id.
    server->PushFrame("acked", "team_2", {{"source_event_id", id}});
    server->PushFrame("acked", "team_1", {{"source_event_id", "another"}});
    server->PushFrame("denied", "team_1", {{"source_event_id", "another"}});
    t.Run(9.9);
    EXPECT_FALSE(unanswered.isDone());
    // Brings the wait from 9.9 to 10.1 seconds, across the ten-second limit for an acknowledgment.
    t.Run(0.2);
    EXPECT_THAT([&] { unanswered.result(); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("Server acknowledgment timed out")));

    const auto cutOff = Send("cut off", true);
    server->Drop();
    t.Step();
    // The caller learns of the failure, yet the message still goes out after reconnecting. The
    // unanswered one had reached the server, so sending it again would have duplicated it.
    EXPECT_TRUE(cutOff.hasFailed());
    Connect();
    t.Run(1);
    EXPECT_THAT(SentTexts(), ElementsAre("unanswered", "cut off"));
}

TEST_F(ChatClientTest, GarbageIsLoggedWithoutItsTextAndTheNextFrameStillArrives) {
    Connect();
    std::vector<std::string> deleted;
    client->MessageDeleted.Subscribe(this, [&](const auto& event) { deleted.push_back(event.DeletionInfo.Id); });
    const std::pair<const char*, const char*> cases[] = {
        {"", "Received empty message"},
        {R"(["private"])", "Received non-JSON message"},
        {R"({"private})", "JSON Deserialization Error"},
        {"{}", "missing type"},
        {R"({"type":"acked"})", "missing channel"},
        {R"({"type":"typing","channel":"c"})", "Received unhandled message type: typing"},
        {R"({"type":"message_deleted","channel":"c","payload":{"id":["private"]}})", "Error processing message"},
    };
    for (const auto& [text, line] : cases) {
        server->PushText(text);
        EXPECT_TRUE(t.log.Contains(line)) << text;
    }
    // Enough to tell a frame from garbage, and no more.
    EXPECT_TRUE(t.log.Contains("Received message bytes (first 10): 5B-22-70-72-69-76-61-74-65-22"));
    // A deletion without a payload raises no event. The next frame does, although its type is in
    // capitals and it carries an unknown field.
    server->PushFrame("message_deleted", "c", nullptr);
    server->PushFrame("MESSAGE_DELETED", "c", {{"id", "m1"}, {"unknown", 1}});

    EXPECT_THAT(deleted, ElementsAre("m1"));
    // Of all the bad frames, only the one with broken JSON is passed on as an error. The rest are
    // merely logged.
    EXPECT_THAT(errors, ElementsAre("The text is not valid JSON."));
    EXPECT_FALSE(t.log.Contains("private"));
}

TEST_F(ChatClientTest, DisposingInTheMiddleOfTheQueueSendsNoMore) {
    Send("1").Forget();
    Send("2").Forget();
    Connect();
    errors.clear();
    client->Dispose();
    // Thirty seconds is longer than the retry waits seen above, so a send left running after
    // Dispose would show.
    t.Run(30);
    EXPECT_THAT(SentTexts(), IsEmpty());
    EXPECT_NE(server->state(), SocketState::Open);
}

}  // namespace
}  // namespace sudsway::social::chat
