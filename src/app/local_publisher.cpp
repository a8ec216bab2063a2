/*
 * Plays the publisher's server inside the process. The constructor fills a map of values from the
 * asset file, and Set and Clear change that map. Send picks a reply by the request's path, keeps
 * the request for inspection and delivers the reply a frame later. The open reply is built afresh
 * from the map each time, so a changed value shows in the next one.
 */
#include "app/local_publisher.h"

#include "platform/log.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/text/date_time.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"
#include "sdk/records/config_response.h"
#include "sdk/records/open_response.h"

namespace sudsway::app {
namespace {

constexpr std::string_view kReplyPrefix = "open.";

/// A member that is not a text takes `text` as JSON.
void SetMember(Json& reply, std::string_view path, const std::string& text) {
    // Walks down one name at a time: "compliance.tos.required" goes through compliance and tos to
    // required. Checking each name first means that an unknown path is logged and adds nothing to
    // the reply. At the end, the text true becomes a JSON boolean when the member was one, and a
    // text that does not parse is stored as it is.
    Json* member = &reply;
    for (const std::string& name : Split(path, '.')) {
        if (!member->contains(name)) return Log::Error("The open reply has no member {}.", path);
        member = &(*member)[name];
    }
    *member = member->is_string() ? Json(text) : ParseJson(text).value_or(Json(text));
}

// The body is taken by value because the coroutine is suspended for a frame and must own what it
// sends.
Task<HttpResponse> AnswerNextFrame(std::string body) {
    co_await NextFrame();
    HttpResponse response{.result = HttpResult::Success, .status = 200, .body = std::move(body)};
    response.headers.emplace_back("Date", FormatHttpDate(DateTime::UtcNow()));
    co_return response;
}

}  // namespace

LocalPublisher::LocalPublisher() {
    const std::filesystem::path file = AssetPath("publisher/remote_config.json");
    const std::optional<Json> json = ParseJson(ReadFile(file).value_or(""));
    if (!json || !json->is_object()) throw std::runtime_error("cannot read " + file.string());
    // Every remote value is a text, but the file is easier to edit with numbers and lists as they are.
    for (const auto& [key, value] : json->items())
        Set(key, value.is_string() ? value.get<std::string>() : DumpJson(value));
}

// The keys stay in the map without a value, since OpenReply can serve null only for a key that it
// still finds.
void LocalPublisher::Clear() {
    for (auto& [key, value] : values_) value.reset();
}

Task<HttpResponse> LocalPublisher::Send(HttpRequest request) {
    // The reply comes first, because the request is moved into the list below.
    std::string reply = ReplyTo(request.url);
    if (received_.size() == kRequestsKept) received_.pop_front();
    received_.push_back(std::move(request));
    return AnswerNextFrame(std::move(reply));
}

// The whole text is compared, so a path with a query string falls through to the empty object.
std::string LocalPublisher::ReplyTo(std::string_view path) const {
    if (path == "/v3/open" || path == "/v4/user") return OpenReply();
    if (path == "/v3/settings") {
        return ToJsonText(sdk::SettingsResponse{{{"Sharing my data", "CCPA"},
                                                 {"Personalised ads", "GDPR_AD_CONSENT"},
                                                 {"Request my data", "DATA_REQUEST"}}});
    }
    if (path == "/v3/pin") {
        return ToJsonText(
            sdk::PinResponse{"All of your data is on this device. None has been sent away.", "not needed"});
    }
    return "{}";
}

std::string LocalPublisher::OpenReply() const {
    sdk::OpenResponse defaults;
    defaults.user_id = "local-player";
    Json reply = ToJson(defaults);

    sdk::RemoteParameters parameters;
    for (const auto& [key, value] : values_) {
        if (!key.starts_with(kReplyPrefix)) {
            // The two lists are parallel: a withdrawn value is still pushed, or the values after
            // it would slide to the wrong keys.
            parameters.keys.push_back(key);
            parameters.values.push_back(value);
        } else if (value) {
            SetMember(reply, key.substr(kReplyPrefix.size()), *value);
        }
    }
    reply["remote_config_json"] = ToJsonText(sdk::ConfigResponse{"local", std::move(parameters)});
    return DumpJson(reply);
}

}  // namespace sudsway::app
