/*
 * Builds requests for a publisher path, decides when a failed one may be tried again, and names
 * the fields under which requests and envelopes are written as JSON.
 */
#include "sdk/transport/vellum_request.h"

#include "sdk/publisher_settings.h"

namespace sudsway::sdk {

VellumRequest VellumRequest::ForPath(std::string_view path, std::string data) {
    return {PublisherSettings::Current().UrlOf(path), std::move(data)};
}

bool VellumRequest::IsDue(std::int64_t now) const {
    constexpr unsigned kBackOffSteps = 6;
    // The wait doubles with tryCount and starts over after six steps: 0 gives 1 second, 5 gives 32
    // seconds, and 6 gives 1 second again.
    const std::int64_t wait = std::int64_t{1000} << (static_cast<unsigned>(tryCount) % kBackOffSteps);
    // An attempt that lies in the future means that the clock was set back.
    return lastTryTS < now - wait || lastTryTS > now;
}

void VellumRequest::Fields(FieldVisitor& v) {
    v("url", url);
    v("data", data);
    v("tryCount", tryCount);
    v("lastTryTS", lastTryTS);
    v("isOffline", isOffline);
    v("statusCode", statusCode);
}

void VellumData::Fields(FieldVisitor& v) {
    v("data", data);
    v("current_session_id", current_session_id);
    v("is_offline", is_offline);
    v("is_fail", is_fail);
}

}  // namespace sudsway::sdk
