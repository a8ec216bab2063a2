#include <gmock/gmock.h>

#include "platform/net/curl_http_client.h"
#include "sdk/vellum_core.h"
#include "social/exceptions.h"
#include "social/fixtures/social_client.h"
#include "social/honor_wall/honor_wall.h"
#include "social/inbox/inbox_manager.h"
#include "social/leaderboard/leaderboard.h"
#include "social/social.h"
#include "social/team/team_service.h"
#include "social/tournament/tournament_manager.h"

namespace sudsway::social {
namespace {

using test::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

/// One operation that stands for a family.
struct Family {
    // Becomes part of the test's name through PrintTo(), so it must be unique and made of letters,
    // digits and underscores.
    std::string name;
    const char* goodReply;
    /// How it words the refusal with the code 12 and the message "no".
    std::string refusalText;
    /// Empty when it waits for ever.
    std::string timeoutKey;
    std::function<void(Outcome&)> start;
};

void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

/// Reports the task's success, or the error inside its failure.
template <typename T>
Task<> Watch(Task<T> task, Outcome* outcome) {
    try {
        co_await task;
        ++outcome->successes;
    } catch (const ChainedException& error) {
        // The wrapper has a text of its own, so the inner error is rethrown to reach the message
        // the table expects. An exception of another type is not caught here.
        try {
            std::rethrow_exception(error.inner());
        } catch (const std::exception& cause) {
            outcome->errors.push_back(cause.what());
        }
    }
}

void StartInit(Outcome& outcome) {
    // The callbacks are set before Init(), so a result that comes at once is not missed.
    Social::Instance().OnInitializeCallback = outcome.onSuccess();
    Social::Instance().OnInitializeFailedCallback = outcome.onError();
    Social::Instance().Init(SocialConfig(sdk::VellumEnvironment::Production));
}

void StartLeaderboard(Outcome& outcome) {
    // The board has to outlive this call, because a dropped Leaderboard reports nothing. emplace()
    // replaces the board of an earlier call.
    static const PerRun<std::optional<Leaderboard>> board;
    board->emplace(5).Init(outcome.onSuccess(), outcome.onError());
}

// Where an operation has two error callbacks, both lead to the same Outcome, so a failure reported
// twice would break the count of one. The Leaderboard reply carries a score and a global list
// because one body answers both of its requests.
const std::vector<Family> kFamilies = {
    {"Init", R"({"social_id":"a"})", "no", "social_player_timeout", StartInit},
    {"ProfileSave", R"({"social_id":"a"})", "no", "",
     [](Outcome& o) { Social::Instance().UpdatePlayer({}, o.onSuccess(), o.onError(), o.onError()); }},
    {"OtherPlayer", R"({"social_id":"b"})", "no", "",
     [](Outcome& o) { Social::Instance().GetPlayer("b", o.onSuccess(), o.onError(), o.onError()); }},
    {"Team", "[]", "no", "team_base_timeout", [](Outcome& o) { Watch(TeamService::GetTeamsAsync(), &o).Forget(); }},
    {"Inbox", R"({"items":[]})", "Error 12: no", "inbox_base_timeout",
     [](Outcome& o) { Watch(InboxService::GetInboxAsync(), &o).Forget(); }},
    {"HonorWall", "[]", "no", "", [](Outcome& o) { HonorWall::Instance().GetHonors(o.onSuccess(), o.onError()); }},
    {"Tournament", "[]", "Error 12: no", "tournament_base_timeout",
     [](Outcome& o) {
         // The Tournament is a temporary that is gone when this statement ends, and its callbacks
         // still have to arrive.
         Tournament({7, 3}).ListMatches(o.onSuccess(), o.onError());
     }},
    {"TournamentConfig", "{}", "Error 12: no", "",
     [](Outcome& o) { StartOnCore(TournamentManagerOps().GetTournamentInitialConfig(o.onSuccess(), o.onError())); }},
    {"Leaderboard", R"({"score":1,"global":{}})", "no", "", StartLeaderboard},
};

class OutcomeTest : public testing::TestWithParam<Family> {
protected:
    Outcome Ask(const HttpResponse& reply) {
        // One reply for every path, since an operation may make several requests.
        backEnd.On("*", reply);
        Outcome outcome;
        GetParam().start(outcome);
        ann.Await(outcome.arrived());
        return outcome;
    }

    test::StandInBackEnd backEnd;
    test::SocialClient ann{backEnd};
};

TEST_P(OutcomeTest, RefusalAndGarbageAreErrorsThatDoNotBarALaterSuccess) {
    const Outcome refused = Ask(test::Refusal(409, 12, "no"));
    EXPECT_THAT(refused.errors, ElementsAre(GetParam().refusalText));
    EXPECT_EQ(refused.successes, 0);

    // Broken JSON, valid JSON of the wrong type, and a gateway error with an unreadable body. None
    // of the three may put the body's words into the log.
    for (const HttpResponse& garbage :
         {HttpResponse::Reply(200, R"({"private words)"), HttpResponse::Reply(200, R"("private words")"),
          HttpResponse::Reply(502, R"("private words)")}) {
        const Outcome failed = Ask(garbage);
        EXPECT_EQ(failed.errors.size(), 1u) << garbage.body;
        EXPECT_EQ(failed.successes, 0) << garbage.body;
    }
    EXPECT_FALSE(ann.log.Contains("private words"));

    // Comes last on the same client, to show that the failures before it left nothing behind that
    // blocks the operation.
    const Outcome answered = Ask(HttpResponse::Reply(200, GetParam().goodReply));
    EXPECT_THAT(answered.errors, IsEmpty());
    EXPECT_EQ(answered.successes, 1);
}

TEST_P(OutcomeTest, SilenceEndsInAnErrorAtTheTimeOutOrWhenTheServerGivesUp) {
    const std::string& timeoutKey = GetParam().timeoutKey;
    if (!timeoutKey.empty()) ann.Remote(timeoutKey, "1");
    backEnd.SetSilent(true);
    Outcome outcome;
    GetParam().start(outcome);
    // Makes sure the request is out before the silence is judged. The outcome is part of the
    // condition because a time-out may come first.
    ann.Await([&] { return !backEnd.requests().empty() || outcome.arrived()(); });

    // Without a time-out the operation must still be waiting after 60 seconds. Ending the silence
    // then releases the 503, whose empty body reads as "Error code is null".
    if (timeoutKey.empty()) {
        backEnd.On("*", HttpResponse::Reply(503));
        ann.Run(60);
        EXPECT_FALSE(outcome.arrived()());
        backEnd.SetSilent(false);
    }
    ann.Await(outcome.arrived());
    EXPECT_THAT(outcome.errors, ElementsAre(testing::HasSubstr(timeoutKey.empty() ? "Error code is null" : "Timeout")));
    EXPECT_EQ(outcome.successes, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, OutcomeTest, testing::ValuesIn(kFamilies), testing::PrintToStringParamName());

TEST(PeerTest, AWrongSecretIsRefusedAndAnUntrustedServerIsToldNothing) {
    test::StandInBackEnd backEnd;
    test::SocialClient ann(backEnd);
    sdk::VellumCore::Instance->gameSecret = "another";
    EXPECT_EQ(ann.Init(), "bad signature");

    // The client now accepts a different authority than the one behind the back end's certificate.
    // The TLS handshake fails before the request is sent, so the back end still counts the single
    // request from above.
    const test::TestCertificate otherAuthority;
    ann.app.Provide<IHttpClient>(
        std::make_shared<CurlHttpClient>(HttpClientOptions{.caFile = otherAuthority.caFile()}));
    EXPECT_TRUE(ann.Init());
    EXPECT_EQ(backEnd.requests().size(), 1u);
}

TEST(InboxAndHonorWallTest, ListsAreReadAndTheInboxManagerNeverFails) {
    test::StandInBackEnd backEnd;
    test::SocialClient ann(backEnd);
    backEnd.On("/inbox/get", R"({"items":[{"id":4,"metadata":"hi","sender_player_info":{"player_name":"Bob"}}]})");
    const InboxItem item = ann.Await(InboxManager::GetInbox()).at(0);
    EXPECT_EQ(std::tie(item.Id, item.Metadata, item.SenderPlayerInfo.value().PlayerName), std::tuple(4, "hi", "Bob"));

    // 5'000'000'000 does not fit in 32 bits, so a narrower field would show here.
    backEnd.On("/honorwall", R"([{"id":2,"player_name":"Bob","unlocked_at":5000000000}])");
    HonorWallResponse honors;
    HonorWall::Instance().GetHonors([&](const HonorWallResponse& list) { honors = list; }, {});
    ann.Await([&] { return !honors.empty(); });
    EXPECT_EQ(std::tie(honors[0].player_name, honors[0].unlocked_at), std::tuple("Bob", 5'000'000'000));

    // This reply must also win over the one set for /inbox/get, or the last GetInbox() would find
    // item 4 again.
    backEnd.On("*", HttpResponse::Reply(201));
    EXPECT_TRUE(ann.Await(InboxManager::MarkAsRead(4)));
    backEnd.On("*", HttpResponse::Reply(500));
    EXPECT_FALSE(ann.Await(InboxManager::MarkAsRead(4)));
    // A failed fetch looks the same as an empty inbox to the caller.
    EXPECT_THAT(ann.Await(InboxManager::GetInbox()), IsEmpty());
}

}  // namespace

}  // namespace sudsway::social
