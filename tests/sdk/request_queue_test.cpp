/*
 * Feeds requests to a server that refuses them all and watches the retries. The fixture marks the
 * core as ready and opens a session, then the tests move time forward and read what was posted.
 */
#include "sdk/transport/request_queue.h"

#include <gmock/gmock.h>

#include "platform/net/http.h"
#include "sdk/sessions.h"
#include "sdk/vellum_core.h"
#include "support/test_app.h"

namespace sudsway::sdk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Answers 201, which is not the 200 that counts as delivered.
struct Refuser final : IHttpClient {
    std::vector<std::string> posted;

    Task<HttpResponse> Send(HttpRequest request) override {
        posted.push_back(FromJsonText<VellumData>(request.body)->data);
        const TaskSource<HttpResponse> reply;
        reply.SetResult(HttpResponse::Reply(201));
        return reply.task();
    }
};

class RequestQueueTest : public testing::Test {
protected:
    RequestQueueTest() {
        run.app.Provide<IHttpClient>(server);
        core.sdkIsReady = true;
        core.sessions().StartNew();
    }

    void Add(int count) {
        for (int i = 0; i < count; ++i) core.AddToQueue(VellumRequest::ForPath("/v3/event", std::to_string(i)));
    }

    // Must be declared before `core`, which is spawned from it.
    test::TestApp run;
    std::shared_ptr<Refuser> server = std::make_shared<Refuser>();
    VellumCore& core = run.Spawn().Add<VellumCore>();
};

TEST_F(RequestQueueTest, TheWaitBetweenTriesDoublesAndStartsOver) {
    core.openResponse.internal_config.request_logic_enabled = false;
    Add(1);
    run.Step();
    // The waits grow from 2 to 32 seconds and then start again at 1. Each is pinned to a narrow
    // window: for 8, nothing may arrive by 7.9 seconds and something must by 8.1.
    for (const double wait : {2, 4, 8, 16, 32, 1, 2}) {
        server->posted.clear();
        run.Run(wait - 0.1);
        ASSERT_THAT(server->posted, SizeIs(0)) << wait;
        ASSERT_TRUE(run.RunUntil([&] { return !server->posted.empty(); }, 0.2)) << wait;
    }
}

TEST_F(RequestQueueTest, TheFailedListIsBoundedAndRetriedInBatchesNewestFirst) {
    Add(251);
    run.Run(2.9);
    EXPECT_THAT(core.queue().failed(), SizeIs(250));
    server->posted.clear();
    run.Run(3);
    // Ten requests go out in one batch, counting down. It starts at 249, although the 251 requests
    // run from 0 to 250, so the last one is not among them.
    EXPECT_THAT(server->posted, ElementsAre("249", "248", "247", "246", "245", "244", "243", "242", "241", "240"));
}

}  // namespace
}  // namespace sudsway::sdk
