/*
 * Plays an HTTP server in memory, on the app's own frames and time. Send records the request and
 * settles its reply at once through Answer, then Arrive holds that reply back until it is due.
 * Rules are searched newest first and queued replies oldest first, so a later rule hides an
 * earlier one with the same text.
 */
#include "support/fake_http_client.h"

#include <algorithm>

#include "platform/scene/time.h"
#include "platform/text/strings.h"

namespace sudsway::test {
namespace {

Task<HttpResponse> Arrive(HttpResponse response, double seconds) {
    const double due = Time::Unscaled() + seconds;
    // Even with `seconds` at 0 the loop waits for another frame, so no reply comes in the frame
    // that began the wait.
    const auto sentIn = Time::FrameCount();
    while (Time::FrameCount() == sentIn || Time::Unscaled() < due) co_await NextFrame();
    co_return response;
}

}  // namespace

void FakeHttpClient::On(std::string urlPart, Handler handler) {
    rules_.emplace_front(std::move(urlPart), std::move(handler));
}

void FakeHttpClient::On(std::string urlPart, HttpResponse response) {
    On(std::move(urlPart), [response](const HttpRequest&) { return response; });
}

void FakeHttpClient::Queue(std::string urlPart, HttpResponse response) {
    queued_.emplace_back(std::move(urlPart), std::move(response));
}

std::vector<HttpRequest> FakeHttpClient::RequestsTo(std::string_view urlPart) const {
    std::vector<HttpRequest> matching = requests;
    std::erase_if(matching, [&](const HttpRequest& request) { return !Contains(request.url, urlPart); });
    return matching;
}

Task<HttpResponse> FakeHttpClient::Send(HttpRequest request) {
    requests.push_back(request);
    // A time-out of 0 or less sets no limit. With a latency of 10, a time-out of 5 fails after 5
    // seconds and uses up no queued reply, while one of 10 still gets its answer.
    if (request.timeoutSeconds > 0 && request.timeoutSeconds < latency) {
        return Arrive(HttpResponse::NoReply("Timeout was reached"), request.timeoutSeconds);
    }
    return Arrive(Answer(request), latency);
}

HttpResponse FakeHttpClient::Answer(const HttpRequest& request) {
    const auto fits = [&](const auto& entry) { return Contains(request.url, entry.first); };
    if (const auto once = std::ranges::find_if(queued_, fits); once != queued_.end()) {
        HttpResponse response = std::move(once->second);
        queued_.erase(once);
        return response;
    }
    const auto rule = std::ranges::find_if(rules_, fits);
    return rule == rules_.end() ? fallback : rule->second(request);
}

}  // namespace sudsway::test
