#pragma once

#include <map>
#include <mutex>

#include "platform/scene/main_thread.h"
#include "platform/services/ad_mediation.h"

namespace sudsway::ads {

class AdContext;
class RevenueForwardingUtils;

/// Tells everyone who counts it of the revenue of each impression. That arrives on any thread: the attribution SDK
/// hears of it there and then, and the others on the main thread.
class ImpressionReporter final : public Object {
public:
    explicit ImpressionReporter(AdContext& context) : context_(context) {}

    void Configure();
    void Listen();

    /// Keeps what is known of a show until its revenue comes.
    void Prepare(const std::string& adUnitId, EventParameters parameters);
    void Drop(const std::string& adUnitId);

private:
    // On any thread.
    void OnImpressionTrackedEvent(AdFormat format, const AdInfo& ad);
    EventParameters TakeParameters(AdFormat format, const std::string& adUnitId);

    void LogRevenue(AdFormat format, const AdInfo& ad, bool isReplacement);

    AdContext& context_;
    RevenueForwardingUtils* revenueForwardingUtils_ = nullptr;
    const MainThreadQueue mainThread_ = MainThreadQueue::Current();
    std::string revenueSource_;
    /// What is posted to the main thread may hold no Ref, so it finds the reporter through this.
    static inline StaticRef<ImpressionReporter> listening_;

    std::mutex mutex_;
    std::map<std::string, EventParameters> adRevenueParameters_;
    /// Last, so that it ends before anything that the other thread uses.
    RevenueEvent::Subscription subscription_;
};

}  // namespace sudsway::ads
