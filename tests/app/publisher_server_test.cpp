// The whole game against a real server.

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "app/posted.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/tamber_time.h"
#include "platform/storage/files.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"
#include "playtest/session.h"
#include "sdk/records/config_response.h"
#include "sdk/transport/request_queue.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "support/loopback_http_server.h"

namespace sudsway::app {
namespace {

using namespace std::chrono_literals;
using core::RemoteVariables;
using testing::SizeIs;

// A distinctive text, so that a search through logs and files can tell whether it leaked.
constexpr char kSecret[] = "a-secret-of-the-test";
constexpr int kBuiltInFrequency = 60;
// Differs from the built-in value, so one number tells whether the game plays on served or on
// default settings.
constexpr int kServedFrequency = 77;

enum class Mood { Well, Hangs, Fails, NoContent, Garbage };

std::string OpenReply() {
    sdk::OpenResponse reply;
    reply.user_id = "player-9";
    reply.hash = "first";
    // The configuration travels as JSON text inside a JSON string. Its parameters are two parallel
    // lists, in which the first key belongs to the first value, here 77.
    reply.remote_config_json =
        ToJsonText(sdk::ConfigResponse{"blue", sdk::RemoteParameters{{"interstitial_freq", "vellum_logs_enabled"},
                                                                     {std::to_string(kServedFrequency), "true"}}});
    return ToJsonText(reply);
}

void CheckSignatureAndEnvelope(const HttpRequest& post) {
    // The signature is recomputed from the body as readable JSON, although the request is marked
    // as gzip, so it covers the uncompressed text. The expression below also expects the record to
    // be an escaped string inside the envelope and the session id to be nonzero.
    EXPECT_EQ(FindHeader(post.headers, "Authorization"), ToHex(HmacSha256(kSecret, post.body))) << post.url;
    EXPECT_EQ(FindHeader(post.headers, "GameID"), "sudsway");
    EXPECT_EQ(FindHeader(post.headers, "Content-Type"), "application/json");
    EXPECT_EQ(FindHeader(post.headers, "Content-Encoding"), "gzip");
    EXPECT_THAT(post.body,
                testing::MatchesRegex(R"(\{"data":"\{\\"platform\\":\\"android\\",.*\}",)"
                                      R"("current_session_id":[1-9][0-9]+,"is_offline":[a-z]+,"is_fail":[a-z]+\})"));
}

class PublisherServerTest : public testing::Test {
protected:
    PublisherServerTest() {
        const Json settings{{"api_url", server.url()}, {"game_secret", kSecret}, {"log_services", true}};
        WriteFileAtomically(settingsFolder.path() / "settings.json", DumpJson(settings));
        // The session is built last because its settings file needs the address of the running
        // server.
        session.emplace(playtest::Options{data.path(), settingsFolder.path() / "settings.json"});
    }
    // This body runs before the members are destroyed. Changing the mood releases a handler still
    // looping in Hangs, which would otherwise never return.
    ~PublisherServerTest() override { mood = Mood::Well; }

    // Called by the server for each request, apart from the game's own loop. Signatures are
    // checked in every mood, but only requests answered in Well are recorded as accepted.
    HttpResponse Answer(const HttpRequest& request) {
        if (request.method == HttpRequest::Method::Post) CheckSignatureAndEnvelope(request);
        switch (mood) {
            case Mood::Hangs:
                while (mood == Mood::Hangs) std::this_thread::sleep_for(1ms);
                // Once the mood changes, a request that was left hanging ends as a server error
                // and is not counted as accepted.
                [[fallthrough]];
            case Mood::Fails: return HttpResponse::Reply(500, "sorry");
            case Mood::NoContent: return HttpResponse::Reply(204);
            case Mood::Garbage: return HttpResponse::Reply(200, "<html>\xff{[");
            case Mood::Well: break;
        }
        // Taken only after the mood is settled, so a hanging request never holds the lock that
        // Accepted() needs.
        const std::scoped_lock lock(mutex_);
        accepted_.push_back(request);
        return HttpResponse::Reply(200, request.url == "/v3/open" ? OpenReply() : "{}",
                                   {{"Date", "Sat, 20 Dec 2031 10:00:00 GMT"}});
    }

    std::vector<HttpRequest> Accepted() {
        // Returns a copy made under the lock, since the server can add requests while a test reads
        // the list.
        const std::scoped_lock lock(mutex_);
        return accepted_;
    }

    /// Slows the frames down, so that the game's time-outs leave a busy machine time to answer.
    void RunUntil(const std::function<bool()>& condition) {
        const auto paced = [&] {
            // A hanging server has no answer to wait for, so the frames then run at full speed
            // toward the game's own time-out.
            if (mood != Mood::Hangs) std::this_thread::sleep_for(4ms);
            return condition();
        };
        session->Until(paced, "the server", 60);
    }

    /// Starts the game anew, some time after the last run, and runs it into the level scene.
    void Start() {
        // The first call in a test quits a session that was never launched; later calls end the
        // running one, so the same helper serves first starts and restarts.
        session->Quit();
        session->JumpClock(60);
        session->Launch();
        RunUntil([&] { return session->app().scene().buildIndex() != core::kBootScene; });
    }

    void AwaitEvent(std::string_view type) {
        RunUntil([&] { return !test::PostedEvents(Accepted(), type).empty(); });
    }

private:
    std::mutex mutex_;
    std::vector<HttpRequest> accepted_;

protected:
    test::LogCapture log;
    test::TempDir settingsFolder, data;
    std::atomic<Mood> mood = Mood::Well;
    // Declared after the lock, the list and the mood that its handler uses, so it is destroyed
    // before them. The session comes last and is gone before the server is.
    test::LoopbackHttpServer server{[this](const HttpRequest& request) { return Answer(request); }};
    std::optional<playtest::Session> session;
};

TEST_F(PublisherServerTest, TheOpenReplyReachesTheGameAndTheHeaderOfWhatFollows) {
    Start();
    EXPECT_EQ(RemoteVariables::interstitial_freq(), kServedFrequency);

    AwaitEvent("open_request");
    const sdk::EventData event = test::PostedEvents(Accepted(), "open_request").front();
    EXPECT_EQ(event.user_id, "player-9");
    EXPECT_EQ(event.user_tag, "blue");
    EXPECT_THAT(event.parameters.intVals, testing::ElementsAre(testing::Pair("is_using_remote_config", 1)));

    // The second start sends back the hash and user id saved from the first reply, while the first
    // had no hash to send. The install time must stay the same.
    Start();
    const auto opens = test::PostedTo<sdk::OpenData>(Accepted(), "/v3/open");
    ASSERT_THAT(opens, SizeIs(2));
    EXPECT_EQ(opens[0].hash, std::nullopt);
    EXPECT_EQ(opens[1].hash, "first");
    EXPECT_EQ(opens[1].user_id, "player-9");
    EXPECT_EQ(opens[1].install_time, opens[0].install_time);
}

class BadServerTest : public PublisherServerTest, public testing::WithParamInterface<Mood> {};

TEST_P(BadServerTest, AFirstStartPlaysOnTheDefaults) {
    mood = GetParam();
    Start();
    // With no saved reply to fall back on, the game still has to reach the level, using the
    // built-in 60.
    EXPECT_EQ(RemoteVariables::interstitial_freq(), kBuiltInFrequency);
    EXPECT_TRUE(log.Contains("Remote Config Loaded"));
}

TEST_P(BadServerTest, ALaterStartPlaysOnTheSavedReply) {
    // A good first start saves a reply; the mood changes only afterwards, so the second start has
    // something to fall back on.
    Start();
    mood = GetParam();
    Start();
    EXPECT_EQ(RemoteVariables::interstitial_freq(), kServedFrequency);
    EXPECT_EQ(sdk::VellumCore::Instance->openResponse.hash, "first");

    // A reply of 204 confirms that the saved configuration is current. The other moods count as
    // failures: they log the fallback event and also lead to a request for /v4/user.
    const bool isUnchanged = GetParam() == Mood::NoContent;
    EXPECT_EQ(log.Count("<EVENT> Event: hashed_open_response"), isUnchanged ? 1 : 0);
    EXPECT_EQ(log.Count("<EVENT> Event: fallback_open_response"), isUnchanged ? 0 : 1);
    EXPECT_EQ(log.Contains("URL: " + server.url() + "/v4/user"), !isUnchanged);
}

std::string NameOf(const testing::TestParamInfo<Mood>& info) {
    // Picked by position, so this order must match the list of moods in the instantiation below.
    return std::array{"Hangs", "Fails", "NoContent", "Garbage"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(, BadServerTest, testing::Values(Mood::Hangs, Mood::Fails, Mood::NoContent, Mood::Garbage),
                         NameOf);

TEST_F(PublisherServerTest, EventsMadeWhileItIsDownArriveOnceAfterARestart) {
    mood = Mood::Fails;
    Start();
    sdk::Vellum::Event("while_down", 4);
    // Waits until the event was tried and put among the failed requests; quitting earlier would
    // not test how failures are kept.
    RunUntil([] {
        return std::ranges::any_of(sdk::VellumCore::Instance->queue().failed(),
                                   [](const auto& request) { return Contains(request.data, "while_down"); });
    });
    // The window loses the focus before it is closed.
    session->app().SetPaused(true);
    session->Quit();

    mood = Mood::Well;
    Start();
    // The event has to leave the saved queue, not merely be sent. The value() call throws if the
    // queue file does not exist.
    RunUntil([&] { return !Contains(DataFiles::Read("VELLUM_DATA_QUEUE_").value(), "while_down"); });
    // One more start would send the event again if anything still remembered it. The later event
    // and the empty failure list show that the queue has been worked through.
    Start();
    sdk::Vellum::Event("later", 4);
    AwaitEvent("later");
    RunUntil([] { return sdk::VellumCore::Instance->queue().failed().empty(); });

    std::vector<HttpRequest> arrivals = Accepted();
    std::erase_if(arrivals, [](const HttpRequest& request) { return !Contains(request.body, "while_down"); });
    ASSERT_THAT(arrivals, SizeIs(1));
    // The resent envelope is marked as a repeat of a failed request.
    EXPECT_TRUE(FromJsonText<sdk::VellumData>(arrivals[0].body)->is_fail);
}

TEST_F(PublisherServerTest, TheSecretAndTheSignaturesReachNoLogAndNoFile) {
    Start();
    // A failing start adds the log lines and saved requests that failures produce, which are also
    // places where a secret could end up.
    mood = Mood::Fails;
    Start();
    session->Quit();
    // These two must hold first: if request bodies were not logged at all, the search below would
    // pass without proving anything.
    ASSERT_TRUE(log.Contains("<WEB_REQUEST> BODY:"));
    ASSERT_TRUE(log.Contains("INFO|WEB_REQUEST|BODY:")) << "the crash reporter's breadcrumbs";

    std::string traces = Join(log.lines(), "\n");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        traces += ReadFile(entry.path()).value_or("");
    }
    EXPECT_FALSE(Contains(traces, kSecret));
    // Uses the server's own list, because Accepted() leaves out requests answered while the server
    // was failing. Requests without a signature are passed over.
    for (const HttpRequest& request : server.requests()) {
        const std::optional<std::string> signature = FindHeader(request.headers, "Authorization");
        EXPECT_FALSE(signature && Contains(traces, *signature)) << request.url;
    }
}

TEST_F(PublisherServerTest, TheGamesClockFollowsTheDateHeaderAndNotTheDevice) {
    using core::TamberTime;
    session->Launch();
    // Until the server has answered, the game's clock shows the device's time.
    EXPECT_EQ(TamberTime::NowTime(false), DateTime::UtcNow());
    RunUntil([] { return TamberTime::Instance->IsResultComplete; });

    // Moving the device's date by five days must change nothing. Only the running time counts, so
    // 60.25 seconds after 10:00:00 the clock reads 10:01:00.
    session->clock().unixSeconds += 5 * 86'400;
    session->JumpClock(60.25);
    EXPECT_EQ(FormatHttpDate(TamberTime::NowTime(false)), "Sat, 20 Dec 2031 10:01:00 GMT");
    EXPECT_EQ(TamberTime::EndTimeForMonth(), DateTime(2032, 1, 1, 12));

    // Smaller units are cut off, not rounded: 26.5 hours give "1d 2h" and 130 minutes give "2h".
    // Under an hour it shows minutes and seconds, so 545 is 9 * 60 + 5, and a time already past
    // stays at zero.
    const std::pair<double, std::string_view> countdowns[] = {
        {26.5 * 3600, "1d 2h"}, {130 * 60, "2h"}, {545, "9:05"}, {59, "0:59"}, {-1, "0:00"}};
    for (const auto& [seconds, text] : countdowns) {
        EXPECT_EQ(TamberTime::GetFormattedTimeUntil(TamberTime::NowTime(false).AddSeconds(seconds)), text);
    }

    mood = Mood::Fails;
    TamberTime::Instance->GetUniversalTime();
    RunUntil([] { return TamberTime::Instance->IsResultComplete; });
    // When a new request fails, the clock goes back to the device's time. Only the dates are
    // compared, so a small difference in seconds does not matter.
    EXPECT_EQ(FormatDate(TamberTime::NowTime(false)), FormatDate(DateTime::UtcNow()));
}

}  // namespace
}  // namespace sudsway::app
