#include <gmock/gmock.h>

#include "social/chat/vellum_chat.h"
#include "social/fixtures/chat_view.h"
#include "social/fixtures/scripted_chat_test.h"

namespace sudsway::social::chat {
namespace {

using Answer = test::FakeWebSockets::Answer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using ChatConnectionTest = test::ScriptedChatTest;

TEST_F(ChatConnectionTest, StaysOffWithoutASwitchAndWithoutAPlayer) {
    EXPECT_FALSE(t.Await(VellumChat::ConnectAsync()));
    ASSERT_FALSE(t.Init());
    t.Run(1);
    EXPECT_THAT(server->attempts, IsEmpty());
}

TEST_F(ChatConnectionTest, TheChatSwitchConnectsAsThePlayer) {
    SetPlayer("a&b c", "t1");
    t.Remote("vellum_chat_enabled", "true");
    ASSERT_FALSE(t.Init());
    t.Run(1);
    EXPECT_TRUE(t.Await(VellumChat::ConnectAsync()));

    ASSERT_EQ(server->attempts.size(), 1u);
    EXPECT_THAT(server->attempts[0].url,
                StartsWith("wss://chat.test/chat_server/api/v1/ws/vs?social_id=a%26b%20c&token=eyJ"));
    EXPECT_EQ(FindHeader(server->attempts[0].headers, "Authorization"), "Bearer a&b c");
    EXPECT_THAT(TakeJoins(), ElementsAre("player_a&b c"));
}

TEST_F(ChatConnectionTest, TheTeamSwitchJoinsBothChannelsAndEachReconnectionJoinsThemAgain) {
    t.Remote("vellum_chat_enabled", "true");
    t.Remote("vellum_team_chat_enabled", "true");
    ASSERT_FALSE(t.Init());
    t.Run(1);
    EXPECT_THAT(TakeJoins(), ElementsAre("player_me", "player_me", "team_t1"));

    // The second loss comes the moment that the socket has opened.
    server->Drop();
    t.Await(VellumChat::IsOpen);
    server->Drop();
    t.Run(3);
    EXPECT_TRUE(VellumChat::IsOpen());
    EXPECT_THAT(TakeJoins(), testing::IsSupersetOf({"player_me", "team_t1"}));
    EXPECT_EQ(server->attempts.size(), 3u);
}

TEST_F(ChatConnectionTest, GivesUpAfterFiveAttemptsUntilTheChatIsAskedForAgain) {
    ASSERT_FALSE(t.Init());
    const test::ChatView view(t.Await(TeamChatManager::GetCurrentTeamChatAsync()));
    server->answer = Answer::Refuse;
    server->Drop();
    t.Run(200);
    EXPECT_FALSE(view.isAvailable);
    EXPECT_FALSE(VellumChat::IsAttemptingReconnection());

    // Each failure takes the 15 seconds of the time-out.
    const double gaps[] = {2, 15 + 4, 15 + 8, 15 + 16, 15 + 30};
    ASSERT_EQ(server->attempts.size(), 1 + std::size(gaps));
    for (std::size_t i = 0; i < std::size(gaps); ++i) {
        EXPECT_NEAR(server->attempts[i + 1].time - server->attempts[i].time, gaps[i], 0.2);
    }

    server->answer = Answer::Accept;
    EXPECT_EQ(t.Await(TeamChatManager::GetCurrentTeamChatAsync()), view.chat);
    EXPECT_TRUE(view.isAvailable);
}

TEST_F(ChatConnectionTest, AConnectThatTimesOutIsAbortedAndTheNextOneStartsAfresh) {
    ASSERT_FALSE(t.Init());
    server->answer = Answer::Hang;
    const test::ChatView view(t.Await(TeamChatManager::GetCurrentTeamChatAsync()));
    EXPECT_EQ(server->state(), SocketState::Aborted);
    EXPECT_EQ(VellumChat::ConnectionState(), WebSocketState::Closed);
    t.Await(view.chat->SendTextMessageAsync("hello"));
    EXPECT_THAT(view.errors, ElementsAre("Connection Error: Not connected to chat"));

    server->answer = Answer::Accept;
    const auto first = TeamChatManager::GetCurrentTeamChatAsync();
    const auto second = TeamChatManager::GetCurrentTeamChatAsync();
    EXPECT_EQ(t.Await(first), view.chat);
    EXPECT_EQ(t.Await(second), view.chat);
    EXPECT_TRUE(VellumChat::IsOpen());
    EXPECT_EQ(server->attempts.size(), 2u);
}

}  // namespace
}  // namespace sudsway::social::chat
