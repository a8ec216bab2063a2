#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace sudsway::platform {
class ChannelCounter;
}

namespace sudsway::level {

/// Plays the FeedbackPlayer on its node for as long as dirt keeps coming off.
class FeedbackListener final : public Component {
public:
    /// Empty: every enabled counter.
    std::vector<Ref<ChannelCounter>> counters;
    /// Seconds between two looks at the counters.
    float cd = 0.1f;

private:
    /// After the level has laid its dirt.
    int executionOrder() const override { return 1; }
    void Start() override;
    void Check();
    std::int64_t CountDirt() const;

    std::int64_t prevTotalCounter_ = 0;
};

}  // namespace sudsway::level
