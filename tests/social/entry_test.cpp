/*
 * Drives the social client from start-up to its first requests and checks what it sends, stores
 * and logs. The fixture keeps one storage folder and one fake HTTP client across restarts, so a
 * later client meets the data an earlier one wrote and the recorded requests add up. Typically a
 * test sets a reply, calls Init() or a Social method, lets pending work run with Step() or
 * Await(), and then reads the requests or the log. Init() yields an error text, or nothing on
 * success.
 */
#include <gmock/gmock.h>

#include "platform/services/local/local_device.h"
#include "platform/services/web_view.h"
#include "platform/storage/prefs_store.h"
#include "social/fixtures/social_client.h"
#include "social/jwt_helper.h"
#include "social/report_manager.h"
#include "social/social.h"
#include "social/team/team_manager.h"
#include "social/transport/generic_network_manager.h"
#include "social/transport/sdk_core.h"
#include "support/fake_http_client.h"

namespace sudsway::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

class EntryTest : public testing::Test {
protected:
    void Restart() {
        ann.reset();
        ann.emplace(http, folder.path());
    }
    void ServeAnn() {
        http->On("/player", HttpResponse::Reply(200, R"({"social_id":"s-ann","player_name":"Private"})"));
    }

    test::TempDir folder;
    std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>();
    // Declared last because its initialiser reads folder and http, and so that it is destroyed
    // before them.
    std::optional<test::SocialClient> ann{std::in_place, http, folder.path()};
};

TEST_F(EntryTest, OfflineTheClientStartsOnlyOnAStoredPlayer) {
    // Broken JSON counts as no stored player: the start fails for want of a server, and the parse
    // error goes to the log.
    PrefsStore::SetString("SocialDataStorePlayerDataStoreKey", "{");
    EXPECT_EQ(ann->Init(), "Cannot reach the server");
    EXPECT_TRUE(ann->log.Contains("<TournamentDataStoreInternalJson>"));

    ServeAnn();
    EXPECT_FALSE(ann->Init());
    EXPECT_EQ(ann->Init(), "Multiple init requested");

    Restart();
    // The queued reply is used once, ahead of the standing one from ServeAnn(), so this start
    // meets an unreachable server.
    http->Queue("/player", http->fallback);
    EXPECT_FALSE(ann->Init());
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Private");
    EXPECT_FALSE(ann->Init()) << "an offline start may be repeated";
}

TEST_F(EntryTest, AnEmptySuccessKeepsTheStoredPlayer) {
    ServeAnn();
    ASSERT_FALSE(ann->Init());
    Restart();
    // An empty body, a JSON null and a bare 201 are successes that name no player. Each pass needs
    // a restarted client, since a second Init() after an answered one is refused.
    for (const HttpResponse& reply :
         {HttpResponse::Reply(200), HttpResponse::Reply(200, "null"), HttpResponse::Reply(201)}) {
        http->On("/player", reply);
        EXPECT_FALSE(ann->Init());
        test::Outcome saved;
        Social::Instance().UpdatePlayer({}, saved.onSuccess(), {}, {});
        ann->Await(saved.arrived());
        Restart();
        // Read before the new client has started, so the id comes from storage.
        EXPECT_EQ(Social::Instance().GetPlayer().socialId, "s-ann");
    }
}

TEST_F(EntryTest, OtherPlayersAreCachedAndAnIdCannotLeaveItsPlaceInThePath) {
    ServeAnn();
    test::Outcome outcome;
    const auto lookUp = [&](const std::string& id, bool forceRefresh) {
        Social::Instance().GetPlayer(id, outcome.onSuccess(), {}, outcome.onError(), forceRefresh);
        ann->Step(3);
    };
    // An id becomes part of the request path, where an empty or dot segment would lead to another
    // address. These are turned down before a request is made.
    for (const char* id : {"", ".", ".."}) lookUp(id, false);
    EXPECT_THAT(outcome.errors, SizeIs(3));
    EXPECT_THAT(http->requests, IsEmpty());

    // The first look-up fetches, the second is served from the cache and the third is forced to
    // fetch again: three successes from two requests.
    for (const bool forceRefresh : {false, false, true}) lookUp("x", forceRefresh);
    EXPECT_EQ(outcome.successes, 3);
    EXPECT_THAT(http->requests, SizeIs(2));
}

TEST_F(EntryTest, TheEnvironmentChoosesTheHostAndNoHostMeansNoRequest) {
    Social::Instance().Init(SocialConfig(sdk::VellumEnvironment::Development));
    EXPECT_EQ(http->requests.at(0).url, "https://dev.test/proxy/api/v1/player");

    Restart();
    http->On("", HttpResponse::Reply(200, "{}"));
    ann->app.Provide<SocialSettings>(nullptr);
    EXPECT_EQ(ann->Init(), "No social host is set.");
    EXPECT_FALSE(ann->Await(TeamManager::IsUserOnline()));
    // The one request is the Development one from before the restart.
    EXPECT_THAT(http->requests, SizeIs(1));
}

TEST_F(EntryTest, TheEnvelopeIsSignedAndItsLogTellsNoSecret) {
    ServeAnn();
    StartOnCore(
        GenericNetworkManager<Player>().PostWithResponseSocial("https://api.test/player", R"({"a":1})", {}, {}, 0));
    ann->Step(3);
    // ElementsAre also fixes the order of the headers and admits no further one.
    EXPECT_THAT(http->requests.at(0).headers,
                ElementsAre(Pair("Content-Type", "application/json"), Pair("Content-Encoding", "gzip"),
                            Pair("Authorization", "55906277beda56e4e3b6cb5d8ece2f904cdcf72ed16cdda7a7efaf8af1615c4f"),
                            Pair("GameID", "sudsway-test")));
    std::vector<std::string> lines = ann->log.lines();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("<WEB_REQUEST>"); });
    // Sizes stand in for contents: {"a":1} is 7 bytes and the reply from ServeAnn() is 45.
    EXPECT_THAT(lines, ElementsAre("<WEB_REQUEST> URL: https://api.test/player", "<WEB_REQUEST> BODY:7 bytes",
                                   "<WEB_REQUEST> RES CODE:200", "<WEB_REQUEST> RES BODY:45 bytes"));
}

TEST(EnvelopeTest, APutArrivesWithItsBody) {
    test::StandInBackEnd backEnd;
    test::SocialClient ann(backEnd);
    // The last argument asks for a PUT. No callback is passed, so the test learns of the reply
    // from the log.
    StartOnCore(
        GenericNetworkManager<Player>().PostWithResponseSocial("https://" + backEnd.hosts.api, "{}", {}, {}, 0, true));
    ann.Await([&] { return ann.log.Contains("RES CODE"); });
    EXPECT_EQ(backEnd.requests().at(0).method, HttpRequest::Method::Put);
    EXPECT_EQ(backEnd.requests().at(0).body, "{}");
}

// The expected tokens were computed outside this program, with basenc and Python's hmac.
TEST_F(EntryTest, TheTokenMatchesAnIndependentOneAlsoWhenItExpiresPast2038) {
    EXPECT_EQ(JwtHelper::GenerateJwtToken("u1", "g1", "secret"),
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
              "eyJzdWIiOiJ1MSIsImlzcyI6ImcxIiwiaWF0IjoxNzczMTQ0MDAwLCJleHAiOjE4MDQyNDgwMDB9."
              "8-65QlP0B6_Gg5DGPMMiyVoXAEqthkYGMnoo7rvOqy4");
    // Still below 2^31 - 1 = 2'147'483'647, so the current time fits a signed 32-bit number, while
    // an expiry more than 7'483'647 seconds later does not.
    ann->clock->unixSeconds = 2'140'000'000;
    EXPECT_EQ(JwtHelper::GenerateJwtToken("u\"1", "g1", "secret", "s1"),
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
              "eyJzdWIiOiJ1XCIxIiwiaXNzIjoiZzEiLCJpYXQiOjIxNDAwMDAwMDAsImV4cCI6MjE3MTEwNDAwMCwic29jaWFsX2lkIjoiczEifQ."
              "IRjcQPvreAUnOajJMR5UjG0J_k-7qjIX4y5mVWB-IZ8");
    EXPECT_THROW(JwtHelper::GenerateJwtToken("", "g1", "secret"), std::invalid_argument);
}

struct PageRecorder final : IWebView {
    std::vector<std::string> urls;

    void Open(WebPage page) override { urls.push_back(page.url); }
    void Close() override {}
};

TEST_F(EntryTest, AReportOpensItsPageWithThePlayersToken) {
    const auto device = std::make_shared<LocalDevice>();
    const auto pages = std::make_shared<PageRecorder>();
    ann->app.Provide<IDevice>(device);
    ann->app.Provide<IWebView>(pages);
    ServeAnn();
    ASSERT_FALSE(ann->Init());

    // The empty team id is logged and opens no page, so the single browser call belongs to
    // ReportPlayer().
    ReportManager::ReportTeam("");
    ReportManager::ReportPlayer("s-bob");
    EXPECT_THAT(device->calls(), ElementsAre("OpenInBrowser https://reports.test/report_server/report"));
    EXPECT_TRUE(ann->log.Contains("Event: team_report_null_id"));
    EXPECT_TRUE(ann->log.Contains("Event: player_reported"));

    // The flags take effect without another Init(): the address moves to the dev host and the page
    // goes to the web view.
    ann->Remote("vellum_report_dev_enabled", "true");
    ann->Remote("vellum_report_webview_enabled", "true");
    ReportManager::ReportMessage("m 1&x");
    ann->Step(2);
    // A space becomes + and & becomes %26, since a bare & would end the parameter. The token comes
    // last, so cutting off this prefix leaves just the token.
    const std::string page =
        "https://dev-reports.test/report_server/report?message_id=m+1%26x&channel=&type=message&token=";
    ASSERT_THAT(pages->urls, ElementsAre(StartsWith(page)));
    const std::string token = pages->urls[0].substr(page.size());
    EXPECT_EQ(test::StandInBackEnd::CheckToken(token, ann->clock->unixSeconds), "s-ann");
    EXPECT_FALSE(test::StandInBackEnd::CheckToken(token + "x", ann->clock->unixSeconds));
    EXPECT_FALSE(ann->log.Contains(token));
}

}  // namespace

}  // namespace sudsway::social
