/*
 * Keeps notifications sorted by delivery time and passes due ones to showBanner_ from a sequence
 * that polls the clock. The constructor loads the saved schedule and, if a notification opened the
 * app, takes the due one as the opener. RegisterChannel starts the polling, Schedule inserts in
 * order and TakeDue removes what is due. Both changes are followed by Save, which writes only the
 * entries marked `reschedule`.
 */
#include "platform/services/local/local_notifications.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/text/json_record.h"

namespace sudsway::platform {
namespace {

constexpr std::string_view kScheduleFile = "local_notifications.json";
constexpr float kSecondsBetweenChecks = 0.5f;

struct SavedNotification : Notification {
    void Fields(FieldVisitor& v) {
        v("channel", channel);
        v("title", title);
        v("body", body);
        v("data", data);
        // Fields serves both directions, so the time passes through a local: writing takes its
        // value from here, and reading overwrites it before it is turned back into deliveryTime.
        std::int64_t time = deliveryTime.ToUnixMilliseconds();
        v("time", time);
        deliveryTime = DateTime::FromUnixMilliseconds(time);
        v("reschedule", reschedule);
    }
};

}  // namespace

LocalNotifications::LocalNotifications(std::function<void(const Notification&)> showBanner, bool openedByOne)
    : CallRecord("notifications"), showBanner_(std::move(showBanner)) {
    // Must come before TakeDue, which searches schedule_. Without `openedByOne`, overdue entries
    // stay there until delivery starts.
    Load();
    if (openedByOne) opener_ = TakeDue();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record("RegisterChannel " + channel.id, {{"name", channel.name}, {"description", channel.description}});
    // A second channel must not start a second loop, as both would take from the same schedule.
    if (!delivery_.isRunning()) delivery_ = StartSequence(*this, Deliver());
}

void LocalNotifications::Schedule(Notification notification) {
    Record("Schedule " + notification.data);
    // With some slack, because the clock has moved on since the caller read it.
    if (notification.deliveryTime <= DateTime::UtcNow().AddSeconds(kSecondsBetweenChecks)) return;
    // upper_bound needs the schedule sorted, and places a new entry after those of equal time, so
    // these keep the order in which they were scheduled.
    const auto later = std::ranges::upper_bound(schedule_, notification.deliveryTime, {}, &Notification::deliveryTime);
    schedule_.insert(later, std::move(notification));
    Save();
}

std::optional<Notification> LocalNotifications::TakeDue() {
    const auto notDue = std::ranges::upper_bound(schedule_, DateTime::UtcNow(), {}, &Notification::deliveryTime);
    if (notDue == schedule_.begin()) return std::nullopt;
    // A copy, because erase_if moves and destroys elements of the schedule while the lambda still
    // compares with it.
    const Notification latest = *std::prev(notDue);
    // If "A" at 10:00, "B" at 10:05 and "A" at 10:10 are all due, the later "A" is returned and
    // both go; "B" stays for the next call.
    std::erase_if(schedule_, [&latest](const Notification& each) {
        return each.deliveryTime <= latest.deliveryTime && each.title == latest.title;
    });
    Save();
    return latest;
}

Sequence LocalNotifications::Deliver() {
    while (true) {
        co_await RealSeconds(kSecondsBetweenChecks);
        if (const std::optional<Notification> due = TakeDue()) {
            showBanner_(*due);
            // The check interval follows this wait, so the next banner comes 3 + 0.5 = 3.5 seconds
            // later at the earliest.
            co_await RealSeconds(kBannerSeconds);
        }
    }
}

void LocalNotifications::Load() {
    try {
        const std::string text = DataFiles::Read(kScheduleFile).value_or("[]");
        if (const auto saved = FromJsonText<std::vector<SavedNotification>>(text)) {
            schedule_.assign(saved->begin(), saved->end());
            // Both searches by upper_bound rely on ascending times, whatever order the file holds.
            std::ranges::stable_sort(schedule_, {}, &Notification::deliveryTime);
        } else {
            Log::Warning("The scheduled notifications are damaged and are dropped");
        }
    } catch (const FileError& error) {
        Log::Warning("The scheduled notifications cannot be read: {}", error.what());
    }
}

void LocalNotifications::Save() const {
    std::vector<SavedNotification> kept;
    for (const Notification& each : schedule_) {
        if (each.reschedule) kept.push_back({each});
    }
    try {
        DataFiles::Write(kScheduleFile, ToJsonText(kept));
    } catch (const FileError& error) {
        Log::Warning("The scheduled notifications cannot be kept: {}", error.what());
    }
}

}  // namespace sudsway::platform
