/*
 * Builds signed POST requests and sends them under a time limit of its own. PostSigned serves the
 * request queue, and PostDirect sends a record at once and logs the exchange. Both build the
 * request with Sign and end in SendWithTimeout, which turns a missing client, a failed send or a
 * late reply into an ordinary response, so callers need to handle only HttpResponse.
 */
#include "sdk/transport/transport.h"

#include <fmt/format.h>

#include "platform/scene/app.h"
#include "platform/scene/time.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kTag = "WEB_REQUEST";
constexpr double kClientGraceSeconds = 2;

HttpRequest Sign(VellumCore& core, const VellumRequest& request, double timeoutSeconds) {
    // The flags describe the previous attempt: is_fail is set when that one brought a status, such
    // as 500, and both are false for a new request.
    const VellumData envelope{request.data, core.GetCurrentSession().start_time, request.isOffline,
                              request.statusCode > 0};
    // The body is fixed before the headers, because the signature is computed over exactly this
    // text. Changing the body afterwards would invalidate it.
    HttpRequest post{.method = HttpRequest::Method::Post,
                     .url = request.url,
                     .body = ToJsonText(envelope),
                     .timeoutSeconds = timeoutSeconds};
    // The publisher expects the "gzip" label although the body is plain text.
    post.headers = {{"Content-Type", "application/json"},
                    {"Content-Encoding", "gzip"},
                    {"Authorization", Utils::SignString(post.body, core.gameSecret)},
                    {"GameID", core.gameID}};
    return post;
}

Task<HttpResponse> SendLogged(HttpRequest request) {
    VellumLog::Log(kTag, "URL: " + request.url);
    VellumLog::Log(kTag, "BODY:" + request.body);
    const Task<HttpResponse> exchange = SendWithTimeout(std::move(request));
    HttpResponse response = co_await exchange;
    VellumLog::Log(kTag, fmt::format("RES CODE:{}", response.status));
    VellumLog::Log(kTag, "RES BODY:" + response.body);
    co_return response;
}

}  // namespace

Task<HttpResponse> SendWithTimeout(HttpRequest request) {
    HttpResponse failure;
    auto* client = FindService<IHttpClient>();
    if (!client) {
        failure.error = "There is no network.";
        co_return failure;
    }

    // Unscaled time keeps the deadline independent of the app's time scale. With 30 seconds this
    // wait ends at 30, and the client's own limit lies at 32.
    const double deadline = Time::Unscaled() + request.timeoutSeconds;
    // The client would call its own time-out a connection error, so ours has to come first.
    request.timeoutSeconds += kClientGraceSeconds;
    const Task<HttpResponse> exchange = client->Send(std::move(request));
    const Wait ended = Until([exchange, deadline] { return exchange.isDone() || Time::Unscaled() >= deadline; });
    co_await Wait(ended);
    // The result is read only from a send that ended without failing; a failed one gets the same
    // reply as a time-out.
    if (exchange.isDone() && !exchange.hasFailed()) co_return exchange.result();

    // Not a connection error: the server may well have been reached.
    failure.result = HttpResult::DataProcessingError;
    failure.error = "Request timed out.";
    co_return failure;
}

// Sign reads the request before this returns, so the reference need not stay valid while the reply
// is awaited.
Task<HttpResponse> PostSigned(VellumCore& core, const VellumRequest& request) {
    return SendWithTimeout(Sign(core, request, kRequestTimeoutSeconds));
}

Task<HttpResponse> PostDirect(VellumCore& core, std::string_view path, std::string data, double timeoutSeconds) {
    return SendLogged(Sign(core, VellumRequest::ForPath(path, std::move(data)), timeoutSeconds));
}

}  // namespace sudsway::sdk
