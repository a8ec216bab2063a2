#pragma once

#include <functional>
#include <vector>

#include "platform/scene/sequence.h"
#include "platform/services/local/call_record.h"
#include "platform/services/notifications.h"

namespace sudsway::platform {

/// Keeps the schedule in the data folder and shows what falls due in the window, from when the first channel is
/// registered.
class LocalNotifications final : public Object, public INotifications, public CallRecord {
public:
    /// How long a banner has before the next may come.
    static constexpr float kBannerSeconds = 3;

    /// With `openedByOne`, the player is taken to have tapped the latest that fell due while the app was closed.
    LocalNotifications(std::function<void(const Notification&)> showBanner, bool openedByOne);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(Notification notification) override;
    std::optional<Notification> OpenedBy() override { return opener_; }

private:
    /// The latest one that is due. It stands for the earlier ones that say the same.
    std::optional<Notification> TakeDue();
    Sequence Deliver();
    void Load();
    void Save() const;

    std::function<void(const Notification&)> showBanner_;
    /// The earliest first.
    std::vector<Notification> schedule_;
    std::optional<Notification> opener_;
    SequenceHandle delivery_;
};

}  // namespace sudsway::platform
