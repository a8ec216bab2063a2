#include "social/transport/generic_network_manager.h"

#include <fmt/format.h>

#include "platform/scene/app.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"
#include "social/transport/sdk_core.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "WEB_REQUEST";

HttpRequest::Method MethodFor(const std::string& body, bool isPut) {
    if (isPut) return HttpRequest::Method::Put;
    return body.empty() ? HttpRequest::Method::Get : HttpRequest::Method::Post;
}

/// Bodies hold personal data, and these lines become breadcrumbs, so only lengths are told.
void LogExchange(const HttpRequest& request, const HttpResponse& response) {
    sdk::VellumLog::Log(kTag, "URL: " + request.url);
    sdk::VellumLog::Log(kTag, fmt::format("BODY:{} bytes", request.body.size()));
    sdk::VellumLog::Log(kTag, fmt::format("RES CODE:{}", response.status));
    sdk::VellumLog::Log(kTag, fmt::format("RES BODY:{} bytes", response.body.size()));
}

/// The tables build such a URL when no host is set. An HTTP client would take the first folder of the path for the
/// host, and a server that answers every URL would call a bare "https://" healthy.
bool NamesNoHost(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.starts_with(kScheme) && url.find_first_not_of("/?#", kScheme.size()) != kScheme.size();
}

Task<HttpResponse> FailNextFrame(std::string error) {
    co_await NextFrame();
    co_return HttpResponse::NoReply(std::move(error));
}

}  // namespace

Task<HttpResponse> SendToBackEnd(HttpRequest request) {
    auto* client = FindService<IHttpClient>();
    if (!client) return FailNextFrame("There is no network.");
    if (NamesNoHost(request.url)) return FailNextFrame("No social host is set.");
    return client->Send(std::move(request));
}

SignedExchange::SignedExchange() : gameId_(RequireCore().gameID), gameSecret_(RequireCore().gameSecret) {}

HttpRequest SignedExchange::Sign(std::string url, std::string body, int timeout, bool isPut) const {
    const auto method = MethodFor(body, isPut);
    HttpRequest request{.method = method,
                        .url = std::move(url),
                        .body = std::move(body),
                        .timeoutSeconds = static_cast<double>(timeout)};
    // The back end expects the "gzip" label although the body is plain text.
    request.headers = {{"Content-Type", "application/json"},
                       {"Content-Encoding", "gzip"},
                       {"Authorization", sdk::Utils::SignString(request.body, gameSecret_)},
                       {"GameID", gameId_}};
    return request;
}

Sequence SignedExchange::Run(HttpRequest request, Callback<const HttpResponse&> onAccepted, ErrorCallback onError,
                             RefusalCallback onFailedResponse) {
    const Task<HttpResponse> exchange = SendToBackEnd(request);
    const HttpResponse response = co_await exchange;
    LogExchange(request, response);
    if (response.result == HttpResult::Success) {
        onAccepted(response);
    } else if (response.result == HttpResult::ProtocolError) {
        Notify(onFailedResponse, response);
    } else {
        Notify(onError, response.error);
    }
}

}  // namespace sudsway::social
