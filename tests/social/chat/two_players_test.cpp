#include <gmock/gmock.h>

#include "platform/net/beast_web_socket.h"
#include "sdk/vellum_core.h"
#include "social/chat/vellum_chat.h"
#include "social/fixtures/chat_view.h"
#include "social/fixtures/social_client.h"
#include "social/fixtures/stand_in_chat.h"
#include "social/team/team_manager.h"

namespace sudsway::social::chat {
namespace {

using test::ChatView;
using testing::ElementsAre;
using testing::IsEmpty;

class Device : public test::SocialClient {
public:
    Device(test::StandInChat& server, const std::string& userId) : Device(server.Admit(userId), userId) {}

    std::shared_ptr<TeamChatManager> OpenChat() {
        Use();
        return Await(TeamChatManager::GetCurrentTeamChatAsync());
    }

    void Say(const ChatView& view, const std::string& text) {
        Use();
        Await(view.chat->SendTextMessageAsync(text));
    }

    ChatMessages Page(const ChatView& view, int limit, const std::string& before = {}) {
        Use();
        return Await(view.chat->GetHistoryAsync(limit, before));
    }

private:
    Device(const test::StandInBackEnd& backEnd, const std::string& userId) : SocialClient(backEnd, userId) {
        app.Provide<IWebSocketFactory>(std::make_shared<BeastWebSocketFactory>(backEnd.certificate.caFile()));
        EXPECT_FALSE(Init());
    }
};

TEST(TwoPlayersChatTest, TheyMeetTalkThroughAnOutageAndPartWithNothingLostOrDoubled) {
    test::StandInBackEnd backEnd;
    test::StandInChat server(backEnd);
    Device ann(server, "ann");
    const Team team = ann.Await(TeamManager::CreateTeam("Suds", 1, "", TeamType::CLOSED, 0));
    const ChatView annView(ann.OpenChat());
    ann.Say(annView, "anyone here?");

    // Bob asks to join, and Ann answers from the chat.
    Device bob(server, "bob");
    Object bobHost;
    std::vector<std::string> bobNews;
    TeamManager::OnTeamJoined().Subscribe(&bobHost, [&] { bobNews.push_back("joined"); });
    TeamManager::OnPlayerKicked().Subscribe(&bobHost, [&] { bobNews.push_back("kicked"); });
    EXPECT_EQ(bob.OpenChat(), nullptr);
    bob.Await([&] { return server.HasJoined("bob", "player_s-bob"); });
    Team wanted = bob.Await(TeamManager::GetTeam(team.id));
    bob.Await(wanted.JoinAsync());
    ann.Await([&] { return annView.added.size() == 2; });
    EXPECT_THAT(ChatView::LinesOf(ann.Page(annView, 10)), ElementsAre("anyone here?", "asks s-bob"));
    EXPECT_THAT(annView.listed(), ElementsAre("anyone here?", "asks s-bob"));
    ann.Await(team.AcceptJoinRequestAsync("s-bob"));
    ann.Await([&] { return !annView.deleted.empty(); });
    EXPECT_THAT(annView.deleted, ElementsAre("asks s-bob"));
    bob.Await([&] { return !bobNews.empty(); });

    const ChatView bobView(bob.OpenChat());
    bob.Say(bobView, "grüß dich");
    ann.Await([&] { return annView.added.back() == "grüß dich"; });

    // The server drops both. Ann is back first and talks, while Bob's frames wait in the queue.
    server.Drop("ann");
    server.Drop("bob");
    bob.Await([&] { return !bobView.isAvailable; });
    for (const char* text : {"queued 1", "queued 2"}) {
        const RawJson payload = ToPayload(NewMessageRequest{text});
        bob.Await(VellumChat::Client()->SendMessageAsync(TeamChannel(team.id), frame_type::kNewMessage, payload));
    }
    ann.Await([&] { return !annView.isAvailable; });
    ann.Await([&] { return annView.isAvailable; });
    ann.Say(annView, "missed 1");
    ann.Say(annView, "missed 2");
    bob.Await([&] { return bobView.isAvailable; });
    bob.Say(bobView, "back");
    EXPECT_THAT(bobView.added, ElementsAre("grüß dich", "queued 1", "queued 2", "back"));

    // Paging back to the start brings Bob what he missed.
    int pages = 0;
    for (ChatMessages page = bob.Page(bobView, 3); !page.empty(); page = bob.Page(bobView, 3, page.front()->ID))
        ++pages;
    EXPECT_EQ(pages, 3);
    EXPECT_THAT(bobView.listed(), ElementsAre("anyone here?", "accepted s-bob", "grüß dich", "missed 1", "missed 2",
                                              "queued 1", "queued 2", "back"));
    ann.Await([&] { return annView.added.back() == "back"; });
    EXPECT_EQ(annView.listed(), bobView.listed());

    ann.Await(team.KickMemberAsync({.id = "s-bob"}));
    bob.Await([&] { return bobNews.size() == 2; });
    EXPECT_THAT(bobNews, ElementsAre("joined", "kicked"));
    EXPECT_THAT(bobView.listed(), IsEmpty());
    EXPECT_EQ(bob.OpenChat(), nullptr);
    ann.Await([&] { return annView.added.back() == "kicked s-bob"; });
    EXPECT_THAT(annView.added, ElementsAre("anyone here?", "asks s-bob", "accepted s-bob", "grüß dich", "missed 1",
                                           "missed 2", "queued 1", "queued 2", "back", "kicked s-bob"));
    EXPECT_THAT(annView.errors, IsEmpty());

    // The newest capture hears both devices. Every token starts with "eyJ".
    EXPECT_TRUE(bob.log.Contains("Received: message_created"));
    for (const char* secret : {"eyJ", "grüß", "missed 1", "queued 1", "anyone"}) {
        EXPECT_FALSE(ann.log.Contains(secret) || bob.log.Contains(secret)) << secret;
    }
}

TEST(ChatPeerTest, ATokenSignedWithAnotherSecretIsDenied) {
    test::StandInBackEnd backEnd;
    test::StandInChat server(backEnd);
    Device ann(server, "ann");
    sdk::VellumCore::Instance->gameSecret = "another";
    ASSERT_TRUE(ann.Await(VellumChat::ConnectAsync()));

    const auto sending = VellumChat::Client()->SendMessageAsync("player_s-ann", frame_type::kNewMessage,
                                                                ToPayload(NewMessageRequest{"hi"}), true);
    EXPECT_THAT([&] { ann.Await(sending); }, testing::ThrowsMessage<std::exception>(testing::StrEq("not allowed")));
    EXPECT_FALSE(server.HasJoined("ann", "player_s-ann"));
}

}  // namespace
}  // namespace sudsway::social::chat
