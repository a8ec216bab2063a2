#pragma once

#include "platform/scene/component.h"
#include "platform/services/ad_mediation.h"

namespace sudsway::ads {

/// Tells a video platform's attribution SDK of ad revenue, holding it back until that SDK has started.
class VideoAttributionManager final : public Component {
public:
    /// Only the first call of a run counts.
    static void Init();

private:
    void StartSdk();
    void OnStarted(bool success, int code, const std::string& message);
    void OnRevenuePaid(const AdInfo& ad);

    enum class State { Starting, Initialized, Failed };

    static inline StaticRef<VideoAttributionManager> instance_;
    State state_ = State::Starting;
    std::vector<EventParameters> pendingEvents_;
    RevenueEvent::Subscription subscription_;
};

}  // namespace sudsway::ads
