/*
 * Starts and ends sessions as the app gains and loses focus, and keeps the total time spent across
 * runs in a file. Losing focus writes the new total, queues the session and monitoring records,
 * then saves the request queue. Gaining focus reads the total back through StartNew, decides
 * whether the absence was long enough for a real session, and only then switches sending on again.
 */
#include "sdk/sessions.h"

#include <algorithm>
#include <limits>

#include "platform/services/device.h"
#include "sdk/meta_data_utils.h"
#include "sdk/monitoring_utils.h"
#include "sdk/player_storage.h"
#include "sdk/tamber_event_utils.h"
#include "sdk/transport/request_queue.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kTag = "APP STATE";
/// Keeps sums from overflowing whatever the file holds.
constexpr std::int64_t kLongestTimeSpent = std::numeric_limits<std::int64_t>::max() / 2;

}  // namespace

SessionData& Sessions::Current() {
    if (currentSession_) return *currentSession_;
    VellumLog::LogError("SESSION", "Current session was null when accessed");
    return StartNew();
}

SessionData& Sessions::StartNew() {
    // A missing or unreadable file counts as 0, and a negative number is raised to 0. The upper
    // bound of half the range leaves the other half for the current session's length.
    timeSpend_ = std::clamp<std::int64_t>(Utils::ReadLongFromFile(files::kTimeSpend, 0), 0, kLongestTimeSpent);
    SessionData& session = currentSession_.emplace();
    session.start_time = Utils::Timestamp();
    return session;
}

std::int64_t Sessions::TotalTimeSpent() const {
    if (!currentSession_) return timeSpend_;
    // If the clock was set back during the session, the difference is negative and counts as 0, so
    // the total never drops below the stored one.
    return timeSpend_ + std::max<std::int64_t>(Utils::Timestamp() - currentSession_->start_time, 0);
}

void Sessions::OnFocusLost() {
    VellumLog::Log(kTag, "Focus Lost - Flow Start");
    if (!currentSession_) StartNew();

    // timeSpend_ itself is left alone: the session stays in place, and adding its length here
    // would count it twice in a later TotalTimeSpent.
    const std::int64_t timeSpent = TotalTimeSpent();
    Utils::SaveToFile(files::kTimeSpend, std::to_string(timeSpent));
    TamberEventUtils::GetInstance().SendTimeSpendEvents(timeSpent / kMillisecondsPerMinute);

    MonitoringUtils& monitoring = MonitoringUtils::GetInstance();
    monitoring.sessionEndBatteryLevel = IDevice::Current().BatteryLevel();
    focusLostTime_ = Utils::Timestamp();
    RequestQueue& queue = core_.queue();
    queue.processQueues = false;

    currentSession_->end_time = focusLostTime_;
    core_.Queue("/v3/session", *currentSession_);
    MonitoringData readings;
    monitoring.Report(readings);
    core_.Queue("/v3/monitoring", std::move(readings));

    // Before Init there is no secret to sign with, so the requests only go to the file.
    if (core_.realSessionId != 0) queue.ProcessQueues(true);
    // This has to follow the sending above, because it empties the waiting and failed lists.
    // Requests still awaiting a reply are written too.
    queue.SaveQueues();
    core_.storage().Save();
    VellumLog::Log(kTag, "Focus Lost Flow End");
}

void Sessions::OnFocusGained() {
    // Listeners run before StartNew, so the session they find through Current is still the
    // previous one, if there is any.
    FocusGained.Raise();
    const SessionData& session = StartNew();
    VellumLog::LogCustomKey("total_time_spent", std::to_string(timeSpend_));

    // Milliseconds become seconds: lost at 1,000,000 and regained at 1,045,000 gives 45. In a new
    // run focusLostTime_ is still 0, so the result is the time since 1970, which exceeds any
    // ordinary interval and makes the first focus count as a real session.
    const double secondsAway = static_cast<double>(session.start_time - focusLostTime_) / 1000;
    if (secondsAway > core_.openResponse.internal_config.focus_interval) CountRealSession();

    VellumLog::Log(kTag, "Focus Gained");
    core_.queue().RebuildQueue();
    core_.queue().processQueues = true;
    if (const auto link = IDevice::Current().TakeLaunchLink()) core_.OnDeepLink(*link);
}

void Sessions::CountRealSession() {
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    counters.CountSession();
    // The start time doubles as the identifier. It is nonzero from here on, which OnFocusLost
    // tests before it sends, and its change tells TamberEventUtils that a new real session has
    // begun.
    core_.realSessionId = currentSession_->start_time;
    core_.eventOrder = 0;
    VellumLog::LogCustomKey("current_session_count", std::to_string(counters.GetTotalSessionCount()));
}

}  // namespace sudsway::sdk
