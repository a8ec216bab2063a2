#pragma once

#include <deque>
#include <map>

#include "platform/net/http.h"

namespace sudsway::app {

/// Answers the publisher's HTTP interface in process: it serves assets/publisher/remote_config.json, tells the time and
/// accepts events. It may outlive an App and serve the next.
class LocalPublisher final : public IHttpClient {
public:
    static constexpr std::size_t kRequestsKept = 200;

    LocalPublisher();

    /// Serves this value too, from the next start of the game.
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    /// Serves no values, so that the built-in defaults apply.
    void Clear() { values_.clear(); }

    /// The latest requests, oldest first.
    const std::deque<HttpRequest>& received() const { return received_; }

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    std::string OpenReply() const;

    std::map<std::string, std::string> values_;
    std::deque<HttpRequest> received_;
};

}  // namespace sudsway::app
