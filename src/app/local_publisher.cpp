#include "app/local_publisher.h"

#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/text/date_time.h"
#include "platform/text/json.h"
#include "sdk/records/config_response.h"
#include "sdk/records/open_response.h"

namespace sudsway::app {
namespace {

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

Task<HttpResponse> LocalPublisher::Send(HttpRequest request) {
    const bool opens = request.url.ends_with("/v3/open");
    if (received_.size() == kRequestsKept) received_.pop_front();
    received_.push_back(std::move(request));
    return AnswerNextFrame(opens ? OpenReply() : "{}");
}

std::string LocalPublisher::OpenReply() const {
    sdk::RemoteParameters parameters;
    for (const auto& [key, value] : values_) {
        parameters.keys.push_back(key);
        parameters.values.push_back(value);
    }

    sdk::OpenResponse reply;
    reply.user_id = "local-player";
    reply.remote_config_json = ToJsonText(sdk::ConfigResponse{"local", std::move(parameters)});
    return ToJsonText(reply);
}

}  // namespace sudsway::app
