#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/task.h"
#include "platform/text/json_record.h"

namespace sudsway::sdk {

inline constexpr std::int64_t kMillisecondsPerMinute = 60'000;

/// A milestone that the publisher defines: its token is sent once, when its condition first holds.
struct DynamicEvent {
    std::string token;
    /// For ExpressionParser.
    std::string condition;

    void Fields(FieldVisitor& v) {
        v("token", token);
        v("condition", condition);
    }
};

/// Tells the attribution SDK of milestones. Their tokens are in the PublisherSettings, as "sdk_interstitial_10",
/// "sdk_rewarded_25", "sdk_revenue_5", "sdk_level_100" or "sdk_minutes_30".
class TamberEventUtils final : public Object {
public:
    static TamberEventUtils& GetInstance();

    // Each counts one more watched ad.
    void SendInterstitialEvents();
    void SendRewardedEvents();
    /// `revenue` is that of one impression.
    void SendRevenueEvents(float revenue);
    void SendLevelEvents(int level);
    /// Sends each milestone once, when the total has passed it.
    void SendTimeSpendEvents(std::int64_t minutes);

    Task<> FetchDynamicEvents();
    void CheckDynamicEvents();

private:
    void SendMilestone(std::string_view kind, int count, std::span<const int> milestones);
    void SendToken(std::string_view token);
    void SendTokenOnce(const std::string& token);

    std::vector<DynamicEvent> dynamicEvents_;
    bool loggedDisabled_ = false;
    /// The real session in which the conditions were last checked.
    std::int64_t checkedSession_ = 0;
};

}  // namespace sudsway::sdk
