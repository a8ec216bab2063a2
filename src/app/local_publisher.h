#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/net/http.h"

namespace sudsway::app {

/// Answers the publisher's HTTP interface in process: it serves assets/publisher/remote_config.json, tells the time and
/// accepts events. It may outlive an App and serve the next.
///
/// A key that begins with "open." is not a remote value but the path of a member of the open reply. That is how to
/// see the pop-ups which the default game never shows:
///
///     open.compliance.tos.required true           likewise vppa, and after either ccpa and gdpr_ad_consent
///     open.compliance.blocked.is_blocked true
///     open.internal_config.min_app_version 99.0
///     open.user_country DE                        the consent platform's question
class LocalPublisher final : public IHttpClient {
public:
    static constexpr std::size_t kRequestsKept = 200;

    LocalPublisher();

    /// Serves this value too, from the next start of the game.
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    /// Withdraws every value, so that the built-in defaults apply from the next start.
    void Clear();

    /// The latest requests, oldest first.
    const std::deque<HttpRequest>& received() const { return received_; }

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    std::string ReplyTo(std::string_view path) const;
    std::string OpenReply() const;

    /// A withdrawn value is served as null, since the game keeps its saved copy of a key that is merely left out.
    std::map<std::string, std::optional<std::string>> values_;
    std::deque<HttpRequest> received_;
};

}  // namespace sudsway::app
