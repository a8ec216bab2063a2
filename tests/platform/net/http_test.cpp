/*
 * Runs the curl client against small servers on the loopback interface, with and without TLS, and
 * then tries the scripted fake. Requests are tasks that finish while a test game runs in real
 * time, and failures come back as a result to compare, not as an exception. The server keeps the
 * requests it received, so the tests can also show that a refused one did not arrive.
 */
#include <future>

#include <gtest/gtest.h>

#include "platform/net/curl_http_client.h"
#include "support/fake_http_client.h"
#include "support/loopback_http_server.h"

namespace sudsway::platform {
namespace {

using test::LoopbackHttpServer;
using test::TestCertificate;

// Sends back the body and the path, so a test can see from the reply what the server was given.
HttpResponse Echo(const HttpRequest& request) {
    return HttpResponse::Reply(request.url == "/missing" ? 404 : 200, request.body, {{"X-Path", request.url}});
}

class Http : public testing::Test {
protected:
    HttpResponse Await(const Task<HttpResponse>& task) {
        // Holds even for a request that is refused outright: Send returns an open task, and the
        // result follows later.
        EXPECT_FALSE(task.isDone());
        EXPECT_TRUE(t.RunInRealTimeUntil([&] { return task.isDone(); }));
        return task.result();
    }

    test::TestApp t;
    TestCertificate certificate;
    // Declared after the certificate because it is built from that file. The reply limit lies
    // between the 50,000 and 200,000 byte bodies used below.
    CurlHttpClient client{{.caFile = certificate.caFile(), .maxReplyBytes = 100'000}};
};

TEST_F(Http, RequestsRunSideBySideOverTls) {
    LoopbackHttpServer server(Echo, &certificate);
    // Zero bytes would be cut off at once if the body were handled as a C string anywhere on the
    // way.
    const std::string body(50'000, '\0');
    // Left open while the next request is sent and awaited, so the two overlap.
    const auto missing = client.Send({.url = server.url() + "/missing"});
    const HttpResponse reply = Await(client.Send({.method = HttpRequest::Method::Post,
                                                  .url = server.url() + "/a?b=1",
                                                  .headers = {{"Sign", "s"}, {"Content-Type", "text/plain"}},
                                                  .body = body}));
    EXPECT_EQ(reply.result, HttpResult::Success) << reply.error;
    EXPECT_EQ(reply.body, body);
    // Sent as X-Path and found in lower case, since header names ignore case.
    EXPECT_EQ(FindHeader(reply.headers, "x-path"), "/a?b=1");

    ASSERT_TRUE(t.RunInRealTimeUntil([&] { return missing.isDone(); }));
    // A 404 counts as an error but keeps its status for the caller.
    EXPECT_EQ(missing.result().result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.result().status, 404);
    for (const HttpRequest& request : server.requests()) {
        // Only the POST set this header, so finding it on the other request would mean that one
        // request leaks into the next.
        EXPECT_EQ(FindHeader(request.headers, "Sign") == "s", request.method == HttpRequest::Method::Post);
    }
}

TEST_F(Http, RefusesAWrongAuthorityAndAWrongHost) {
    const TestCertificate stranger("DNS:elsewhere.example");
    LoopbackHttpServer rightHost(Echo, &certificate);
    LoopbackHttpServer wrongHost(Echo, &stranger);
    CurlHttpClient trustsStranger({.caFile = stranger.caFile()});
    CurlHttpClient trustsSystem;
    // The host name is right here, but this client trusts a different authority; the next one has
    // only the system's own.
    EXPECT_EQ(Await(trustsStranger.Send({.url = rightHost.url()})).result, HttpResult::ConnectionError);
    EXPECT_EQ(Await(trustsSystem.Send({.url = rightHost.url()})).result, HttpResult::ConnectionError);
    // Now the authority is trusted, but the certificate names another host.
    EXPECT_EQ(Await(trustsStranger.Send({.url = wrongHost.url()})).result, HttpResult::ConnectionError);
    // The connection fails before any request is sent, so neither server has seen one.
    EXPECT_TRUE(rightHost.requests().empty() && wrongHost.requests().empty());
}

TEST_F(Http, RefusesUnsafeRequestsAndOverlongReplies) {
    LoopbackHttpServer plain(Echo);
    const auto redirect = [&](const HttpRequest&) { return HttpResponse::Reply(302, "", {{"Location", plain.url()}}); };
    LoopbackHttpServer downgrading(redirect, &certificate);
    // In turn: a local file, a header value whose line break would start a second header, a
    // redirect from TLS to plain HTTP, and an empty address.
    for (const HttpRequest& request : {HttpRequest{.url = "file://" + certificate.caFile().string()},
                                       HttpRequest{.url = plain.url(), .headers = {{"A", "b\r\nInjected: c"}}},
                                       HttpRequest{.url = downgrading.url()}, HttpRequest{}}) {
        EXPECT_EQ(Await(client.Send(request)).result, HttpResult::ConnectionError) << request.url;
    }
    // Has to come before the large request, which does reach this server.
    EXPECT_TRUE(plain.requests().empty());

    const HttpRequest large{.method = HttpRequest::Method::Post,
                            .url = plain.url(),
                            .headers = {{"Content-Type", "text/plain"}},
                            .body = std::string(200'000, 'x')};
    // The echo of 200,000 bytes exceeds the limit of 100,000.
    EXPECT_EQ(Await(client.Send(large)).result, HttpResult::DataProcessingError);
}

TEST_F(Http, ASilentServerHoldsUpNothing) {
    std::promise<void> release;
    // The future is shared so that the handler can wait on it for more than one request.
    LoopbackHttpServer server([released = release.get_future().share()](const HttpRequest&) {
        released.wait();
        return HttpResponse::Reply(200);
    });
    // The client is gone at the end of this statement with its request unanswered. That must not
    // block, and the task simply stays open.
    const auto dropped = CurlHttpClient().Send({.url = server.url()});
    EXPECT_EQ(Await(client.Send({.url = server.url(), .timeoutSeconds = 0.1})).result, HttpResult::ConnectionError);
    EXPECT_FALSE(dropped.isDone());
    // Frees the waiting handlers before the server is destroyed at the end of the test.
    release.set_value();
}

TEST_F(Http, TheFakeFollowsItsScript) {
    test::FakeHttpClient fake;
    fake.On("/a", HttpResponse::Reply(200));
    fake.Queue("/a", HttpResponse::Reply(500));
    // The queued reply is used up first, then the standing one repeats: 500, 200, 200.
    for (const int status : {500, 200, 200}) EXPECT_EQ(Await(fake.Send({.url = "x/a"})).status, status);
    // A latency far beyond the 0.05 second limit makes the fake time out as the real client does.
    fake.latency = 10;
    EXPECT_EQ(Await(fake.Send({.url = "x/a", .timeoutSeconds = 0.05})).result, HttpResult::ConnectionError);
}

}  // namespace
}  // namespace sudsway::platform
