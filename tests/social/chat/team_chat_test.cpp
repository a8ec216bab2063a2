#include <gmock/gmock.h>

#include "social/fixtures/chat_view.h"
#include "social/fixtures/scripted_chat_test.h"
#include "social/team/team_manager.h"

namespace sudsway::social::chat {
namespace {

using test::ChatView;
using testing::ElementsAre;
using testing::IsEmpty;

Json Wire(const std::string& id, const std::string& kind, const char* details) {
    return {{"id", id}, {"payload_type", kind}, {"payload", {{kind, ParseJson(details).value()}}}};
}

Json Text(const std::string& id, const std::string& text) {
    return {{"id", id}, {"payload_type", "TEXT"}, {"payload", {{"text_message", text}}}};
}

class TeamChatTest : public test::ScriptedChatTest {
protected:
    ChatView view{Open()};
    TeamChatManager& chat = *view.chat;

    std::shared_ptr<TeamChatManager> Open() {
        EXPECT_FALSE(t.Init());
        return t.Await(TeamChatManager::GetCurrentTeamChatAsync());
    }

    void Create(const Json& message) { server->PushFrame("message_created", "team_t1", message); }
    void Update(const Json& message) { server->PushFrame("message_updated", "team_t1", message); }

    /// Acknowledges the action, and gives the type and the payload of its frame.
    std::string Acknowledge(const Task<>& action) {
        t.Step();
        EXPECT_FALSE(action.isDone());
        server->Reply("acked");
        action.result();
        const Json& frame = server->frames.back();
        return frame.at("type").get<std::string>() + DumpJson(frame.at("payload"));
    }

    ChatView::Lines History(const std::vector<Json>& messages) {
        const Task<ChatMessages> page = chat.GetHistoryAsync();
        t.Step();
        server->Reply("acked", {{"payload_type", "History_Delivered"}, {"payload", {{"messages", messages}}}});
        return ChatView::LinesOf(t.Await(page));
    }

    void SetTeam(TeamMemberRole ownRole, const std::vector<std::string>& requesters) {
        const TeamMemberResponse me{.PlayerInfo = PlayerInfo(), .Role = static_cast<int>(ownRole), .SocialId = "me"};
        http->On("/team/detail",
                 HttpResponse::Reply(200, ToJsonText(TeamResponse{.TeamId = "t1", .TeamMembers = {me}})));
        JoinRequestsResponse pending;
        for (const std::string& id : requesters) pending.push_back({.PlayerInfo = PlayerInfo(), .SocialId = id});
        http->On("/team/join_requests", HttpResponse::Reply(200, ToJsonText(pending)));
    }
};

TEST_F(TeamChatTest, EachActionSendsItsFrameAndBadInputSendsNone) {
    EXPECT_EQ(Acknowledge(chat.SendTextMessageAsync("hi")), R"(new_message{"body":"hi"})");
    EXPECT_THAT(DumpJson(server->frames.back()),
                testing::MatchesRegex(R"(\{"id":"[0-9a-f-]{36}","type":"new_message","channel":"team_t1","payload.*)"));
    EXPECT_EQ(Acknowledge(chat.RequestHelpAsync(5)), R"(request_help{"requested":5})");
    EXPECT_EQ(Acknowledge(chat.GrantRewardAsync(3, "gem")), R"(grant_reward{"max_receiver":3,"reward_id":"gem"})");
    EXPECT_EQ(Acknowledge(chat.GrantRewardAsync(3, std::nullopt)), R"(grant_reward{"max_receiver":3})");
    EXPECT_EQ(Acknowledge(chat.SendHelpAsync("m1")), R"(send_help{"target_message_id":"m1"})");
    EXPECT_EQ(Acknowledge(chat.ClaimRewardAsync("m2")), R"(claim_reward{"target_message_id":"m2"})");
    EXPECT_THAT(view.errors, IsEmpty());

    server->frames.clear();
    for (const Task<>& action : {chat.SendTextMessageAsync(" \n"), chat.RequestHelpAsync(0),
                                 chat.GrantRewardAsync(0, "gem"), chat.SendHelpAsync(""), chat.ClaimRewardAsync("")}) {
        t.Await(action);
    }
    EXPECT_THAT(view.errors, testing::AllOf(testing::SizeIs(5), testing::Each(testing::StartsWith("Input Error: "))));
    EXPECT_THAT(server->frames, IsEmpty());
}

TEST_F(TeamChatTest, ADenialEndsAnActionAtOnceAndOnlyACancellationReachesTheCaller) {
    Create(Wire("m1", "reward", "{}"));
    const Task<> denied = chat.ClaimRewardAsync("m1");
    t.Step();
    server->Reply("denied", {{"reason", "all gone"}});
    EXPECT_NO_THROW(denied.result());
    EXPECT_THAT(view.errors,
                ElementsAre("Request Denied: all gone", "Send Error: Failed to claim reward. Reason: all gone"));
    EXPECT_FALSE(chat.Messages().at(0)->As<RewardMessage>()->IsClaimedByMe());

    const CancellationSource source;
    const Task<> cancelled = chat.SendTextMessageAsync("hi", source.token());
    t.Step();
    source.Cancel();
    EXPECT_THROW(cancelled.result(), OperationCancelled);
}

TEST_F(TeamChatTest, MarksOutliveUpdatesAndWaitForTheirMessage) {
    Create(Wire("m1", "help_request", R"({"requested":5})"));
    Acknowledge(chat.SendHelpAsync("m1"));
    Update(Wire("m1", "help_request", R"({"requested":5,"received":1,"senders":["me"]})"));
    const auto* help = chat.Messages().at(0)->As<HelpMessage>();
    EXPECT_TRUE(help->IsHelpedByMe());
    EXPECT_EQ(std::tie(help->Max, help->Received, help->Senders.at(0)), std::tuple(5, 1, "me"));
    EXPECT_THAT(view.updated, ElementsAre("m1", "m1"));

    Acknowledge(chat.ClaimRewardAsync("m2"));
    History({Wire("m2", "reward", R"({"reward_id":"gem"})")});
    EXPECT_TRUE(chat.Messages().at(1)->As<RewardMessage>()->IsClaimedByMe());
}

TEST_F(TeamChatTest, TheListIsInTheOrderOfIdsWithEachMessageOnce) {
    Json fromAdmin = Text("m3", "third");
    fromAdmin.update({{"sender", "system-admin"}, {"sender_name", "Sam"}});
    Create(fromAdmin);
    Create(Text("m1", "first"));
    Create(Text("m1", "again"));
    Create(Wire("m4", "poll", "{}"));
    Create(Wire("m5", "kick", "null"));
    server->PushFrame("message_created", "team_t2", Text("m6", "elsewhere"));
    Update(Text("m2", "second"));
    EXPECT_THAT(view.listed(), ElementsAre("first", "second", "third"));
    EXPECT_THAT(view.added, ElementsAre("third", "first"));
    EXPECT_EQ(chat.Messages().front()->Sender.name, "Unknown");
    EXPECT_EQ(chat.Messages().back()->Sender.name, "system-admin");

    server->PushFrame("message_deleted", "team_t1", {{"id", "m2"}});
    EXPECT_THAT(view.deleted, ElementsAre("second"));
    EXPECT_THAT(view.listed(), ElementsAre("first", "third"));
}

TEST_F(TeamChatTest, OtherMembersComingsAndGoingsReachTheHost) {
    std::vector<std::string> news;
    TeamManager::OnMemberJoined().Subscribe(this, [&](const auto& m) { news.push_back("+" + m.TargetSocialId); });
    TeamManager::OnMemberLeft().Subscribe(this, [&](const auto& m) { news.push_back("-" + m.SocialId); });
    TeamManager::OnMemberRoleUpdated().Subscribe(
        this, [&](const auto& m) { news.push_back(fmt::format("{} {}>{}", m.TargetSocialId, m.OldRole, m.NewRole)); });
    Create(Wire("m1", "join_accept", R"({"target_social_id":"me"})"));
    Create(Wire("m2", "join_accept", R"({"social_id":"me","target_social_id":"bob"})"));
    Create(Wire("m3", "member_role_updated", R"({"target_social_id":"bob","old_role":1,"new_role":2})"));
    Create(Wire("m4", "member_left", R"({"social_id":"bob"})"));
    EXPECT_THAT(news, ElementsAre("+bob", "bob 1>2", "-bob"));
    EXPECT_TRUE(chat.Messages().at(0)->As<JoinAcceptMessage>()->AutoAccepted());
    EXPECT_FALSE(chat.Messages().at(1)->As<JoinAcceptMessage>()->AutoAccepted());
}

TEST_F(TeamChatTest, JoinRequestsComeFromTheTeamAndShowLastAndOnceToThoseWhoMayAnswer) {
    const std::vector<Json> page = {Text("z1", "hi"), Wire("z2", "join_request", R"({"social_id":"old"})")};
    SetTeam(TeamMemberRole::MEMBER, {"bob"});
    EXPECT_THAT(History(page), ElementsAre("hi"));

    SetTeam(TeamMemberRole::COLEADER, {"bob"});
    EXPECT_THAT(History(page), ElementsAre("hi", "asks bob"));
    t.clock->unixSeconds += 1;
    EXPECT_THAT(History(page), ElementsAre("hi", "asks bob"));
    EXPECT_THAT(view.listed(), ElementsAre("hi", "asks bob"));

    SetTeam(TeamMemberRole::COLEADER, {"cy"});
    Create(Wire("z3", "join_reject", "{}"));
    Update(Wire("z4", "join_request", R"({"social_id":"cy"})"));
    t.Run(1);
    EXPECT_THAT(view.deleted, ElementsAre("asks bob"));
    EXPECT_THAT(view.added, ElementsAre("z3", "asks cy"));
    EXPECT_THAT(view.listed(), ElementsAre("hi", "z3", "asks cy"));
}

TEST_F(TeamChatTest, AnUnansweredHistoryRequestIsCancelledAndMakesRoomForTheNext) {
    const Task<ChatMessages> unanswered = chat.GetHistoryAsync();
    EXPECT_THAT(chat.GetHistoryAsync().result(), IsEmpty());
    t.Run(9.9);
    EXPECT_THAT(DumpJson(server->frames.back().at("payload")),
                testing::StartsWith(R"({"from_message_id":"","limit":100,"request_id":")"));
    EXPECT_FALSE(unanswered.isDone());
    t.Run(0.2);
    EXPECT_THROW(unanswered.result(), OperationCancelled);
    EXPECT_THAT(History({Text("m1", "hi")}), ElementsAre("hi"));
    EXPECT_THAT(view.added, IsEmpty());
}

TEST_F(TeamChatTest, AReplacedManagerFallsSilent) {
    SetTeam(TeamMemberRole::LEADER, {"bob"});
    SetPlayer("me", "t2");
    const auto asking = TeamChatManager::GetCurrentTeamChatAsync();
    Create(Wire("m1", "join_request", "{}"));
    const ChatView next(t.Await(asking));
    Create(Text("m2", "old team"));
    server->PushFrame("message_created", "team_t2", Text("m3", "new team"));
    TakeJoins();
    server->Drop();
    t.Run(3);

    EXPECT_THAT(view.added, IsEmpty());
    EXPECT_THAT(next.added, ElementsAre("new team"));
    EXPECT_THAT(TakeJoins(), ElementsAre("player_me", "team_t2", "player_me"));
}

}  // namespace
}  // namespace sudsway::social::chat
