#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"

namespace sudsway::test {

/// A scripted server. It answers from the first of these that fits the URL: a queued reply, the newest standing rule,
/// `fallback`. A rule fits when the URL contains its text. Replies come in a later frame, and a request whose
/// time-out is shorter than the latency times out.
///
///     const auto http = std::make_shared<FakeHttpClient>();
///     t.app.Provide<IHttpClient>(http);
///     http->On("/time", HttpResponse::Reply(200, "{}"));
class FakeHttpClient final : public IHttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Everything sent so far, oldest first.
    std::vector<HttpRequest> requests;
    HttpResponse fallback = HttpResponse::NoReply("Cannot reach the server");
    /// In unscaled seconds, for the requests sent from now on.
    double latency = 0;

    void On(std::string urlPart, Handler handler);
    void On(std::string urlPart, HttpResponse response);
    /// Answers one request.
    void Queue(std::string urlPart, HttpResponse response);

    std::vector<HttpRequest> RequestsTo(std::string_view urlPart) const;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    HttpResponse Answer(const HttpRequest& request);

    std::deque<std::pair<std::string, Handler>> rules_;
    std::deque<std::pair<std::string, HttpResponse>> queued_;
};

}  // namespace sudsway::test
