/*
 * Fetches the time from the publisher's server and derives the present from it. Create starts the
 * request, which waits for the SDK, reads the Date header of the reply and notes the startup clock
 * at that moment. NowTime adds the seconds that have passed since, and both the countdown text and
 * the month's end build on it.
 */
#include "core/tamber_time.h"

#include <fmt/core.h>

#include "core/remote_variables.h"
#include "platform/net/http.h"
#include "platform/scene/app.h"
#include "platform/scene/time.h"
#include "sdk/publisher_settings.h"
#include "sdk/transport/transport.h"
#include "sdk/vellum_core.h"

namespace sudsway::core {
namespace {

/// The daily login waits for the answer, so a server that never gives one is treated as one that failed.
constexpr double kTimeoutSeconds = 10;

bool IsSdkReady() {
    return sdk::VellumCore::Instance && sdk::VellumCore::Instance->sdkIsReady;
}

std::optional<DateTime> DateOf(const HttpResponse& response) {
    if (response.result == HttpResult::ConnectionError || response.result == HttpResult::ProtocolError) return {};
    return TryParseUtc(FindHeader(response.headers, "Date").value_or(""));
}

}  // namespace

void TamberTime::Create() {
    Node& node = Scene::Current().root().AddChild("TamberTime");
    node.KeepAcrossScenes();
    Instance = &node.Add<TamberTime>();
    Instance->GetUniversalTime();
}

void TamberTime::GetUniversalTime(std::function<void()> OnComplete) {
    // Until the new answer is in, NowTime goes back to the device's time.
    IsResultComplete = false;
    StartSequence(RequestTime(std::move(OnComplete)));
}

Sequence TamberTime::RequestTime(std::function<void()> OnComplete) {
    co_await Until(IsSdkReady);
    const auto reply = sdk::SendWithTimeout(
        {.url = sdk::PublisherSettings::Current().UrlOf("/v2/time"), .timeoutSeconds = kTimeoutSeconds});
    const HttpResponse response = co_await reply;

    // A failed request or an unreadable date puts the device's time in as the base. The request
    // still counts as complete, so whoever waits for it can go on.
    nowDateTime_ = DateOf(response).value_or(DateTime::UtcNow());
    // Belongs to the date above: if that is 12:00:00 and this is 30, NowTime gives 12:01:00 at
    // second 90.
    requestCompletedTime_ = Time::SinceStartup();
    IsResultComplete = true;
    if (OnComplete) OnComplete();
}

DateTime TamberTime::NowTime(bool isLocalTime) {
    if (!Instance || !Instance->IsResultComplete || RemoteVariables::battlePassTestMode()) return DateTime::UtcNow();
    const DateTime now = Instance->nowDateTime_.AddSeconds(Time::SinceStartup() - Instance->requestCompletedTime_);
    return isLocalTime ? now.ToLocal() : now;
}

std::string TamberTime::GetFormattedTimeUntil(DateTime target) {
    const TimeSpan span = target - NowTime(false);
    if (span <= TimeSpan()) return "0:00";
    // Smaller units are dropped, not rounded: 1 day, 2 hours and 59 minutes give "1d 2h", and 2
    // hours and 59 minutes give "2h".
    if (span.days() >= 1) return fmt::format("{0}d {1}h", span.days(), span.hours());
    if (span.hours() >= 1) return fmt::format("{0}h", span.hours());
    return fmt::format("{0}:{1:02}", span.minutes(), span.seconds());
}

DateTime TamberTime::EndTimeForMonth() {
    const DateTime now = NowTime(false);
    return {now.year(), now.month() + 1, 1, 12};
}

}  // namespace sudsway::core
