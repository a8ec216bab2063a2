/*
 * Starts the SDK repeatedly on one data folder, against a server whose answers the test controls,
 * and checks what survives a restart. Boot replaces the app but keeps the folder and the
 * publisher, so saved configuration and unsent events carry over while everything in memory is
 * lost. The last two tests work without the boot scene and look at the calls of Vellum itself.
 */
#include <gmock/gmock.h>

#include "platform/net/http.h"
#include "sdk/boot/vellum_ui.h"
#include "sdk/records/config_response.h"
#include "sdk/remote_config.h"
#include "sdk/transport/request_queue.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "support/test_app.h"

namespace sudsway::sdk {
namespace {

/// Answers every request with `status`, or none when that is 0.
struct Publisher final : IHttpClient {
    int status = 200;
    std::string config = ToJsonText(ConfigResponse{"tag", RemoteParameters{{"speed"}, {"7"}}});
    std::vector<std::string> events;

    Task<HttpResponse> Send(HttpRequest request) override {
        const TaskSource<HttpResponse> reply;
        // The task is returned without a result ever being set, so the caller keeps waiting as it
        // would on a dead connection.
        if (status == 0) return reply.task();
        if (status == 200 && request.url == "/v3/event") {
            // The event is wrapped twice: the body holds a VellumData, whose data is again JSON
            // text. Events are noted only with status 200, so a refused one does not count as
            // arrived.
            events.push_back(FromJsonText<EventData>(FromJsonText<VellumData>(request.body)->data)->type);
        }
        // The same body answers all addresses, so the configuration travels with whichever request
        // asks for it.
        OpenResponse open;
        open.remote_config_json = config;
        const HttpResult result = status < 400 ? HttpResult::Success : HttpResult::ProtocolError;
        reply.SetResult(HttpResponse{.result = result, .status = status, .body = ToJsonText(open)});
        return reply.task();
    }
};

void BuildBoot(Node& scene) {
    scene.AddChild("core").Add<VellumCore>();
    scene.AddChild("controller").Add<VellumUI>();
}

class StartUpTest : public testing::Test {
protected:
    bool Boot() {
        // The old app has to be gone before the next one opens the same folder.
        run.reset();
        run.emplace(AppConfig{.dataDir = folder.path(), .scenes = {{"Boot", BuildBoot}, {"Level", [](Node&) {}}}});
        // Moves the clock of successive starts on by 0, 100, 200 seconds and so forth, so that a
        // restart happens later than the run before it.
        run->clock->unixSeconds += 100 * starts++;
        run->app.Provide<IHttpClient>(publisher);
        run->app.Start();
        // Scene 1 is "Level", so success means that the start got past the boot scene, even with a
        // bad server.
        return run->RunUntil([&] { return run->app.scene().buildIndex() == 1; });
    }

    // Declared before `run`, so it is destroyed after the app that uses it.
    test::TempDir folder;
    std::shared_ptr<Publisher> publisher = std::make_shared<Publisher>();
    std::optional<test::TestApp> run;
    int starts = 0;
};

TEST_F(StartUpTest, TheLastGoodConfigurationOutlastsBadReplies) {
    ASSERT_TRUE(Boot());
    publisher->config = "garbage";
    // Covers a good status with unreadable configuration, an empty success, a server error and no
    // answer. The 7 can then come only from what the first start saved.
    for (const int status : {200, 204, 500, 0}) {
        publisher->status = status;
        ASSERT_TRUE(Boot()) << status;
        EXPECT_EQ(RemoteConfig::GetInstance().GetInt("speed"), 7) << status;
    }
}

TEST_F(StartUpTest, UnsentEventsArriveOnceAfterARestart) {
    publisher->status = 500;
    ASSERT_TRUE(Boot());
    Vellum::Event("failed", 1);
    run->Step(2);
    // The first event has met a refusal by now. The second is still waiting for its answer when
    // the app goes away, so both ways of failing are covered.
    publisher->status = 0;
    Vellum::Event("unanswered", 1);
    run.reset();

    publisher->status = 200;
    // The list of events is kept across both starts. The second start shows that a delivered event
    // is not sent again.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(Boot());
        run->Run(10);
        EXPECT_THAT(publisher->events, testing::Contains("failed").Times(1));
        EXPECT_THAT(publisher->events, testing::Contains("unanswered").Times(1));
    }
}

TEST(VellumTest, IsHarmlessWithoutACore) {
    test::TestApp run;
    Vellum::LevelStarted(1, "1");
    Vellum::LevelCompleted(1, "1", Params::New().Set("floor_id", 2));
    Vellum::Transaction("money", 1, 5, 5, "gate");
    // One log line for each of the three calls, and no crash.
    EXPECT_EQ(run.log.Count("not working"), 3);
}

TEST(VellumTest, AnAdEventBelongsToNoLevel) {
    using namespace std::literals;
    test::TestApp run;
    run.Spawn([](Node& node) { node.Add<VellumCore>(); });
    VellumCore::Instance->openResponse.ad_config.ad_callback_logs = true;
    // A level is under way when the ad event is sent, so the empty level fields below are a
    // deliberate exception and not a lack of data.
    Vellum::LevelStarted(4, "level_4");
    Vellum::AdEventV2("OnInterstitialLoaded", R"({"unit":"a"})");

    const std::vector<VellumRequest>& waiting = VellumCore::Instance->queue().waiting();
    // The level start waits at index 0 and the ad event behind it.
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_TRUE(waiting[1].url.ends_with("/v3/ad_event")) << waiting[1].url;
    const EventData ad = FromJsonText<EventData>(waiting[1].data).value();
    EXPECT_EQ(std::tuple(ad.type, ad.level, ad.level_id, ad.level_time, ad.parameters.customData),
              std::tuple("AdEvent_OnInterstitialLoaded"s, Vellum::kNoLevel, ""s, 0, R"({"unit":"a"})"s));
}

}  // namespace

}  // namespace sudsway::sdk
