/*
 * Polls the dirt counters at a fixed interval and plays the feedback when their summed alpha count
 * differs from that of the look before.
 */
#include "level/dirt/feedback_listener.h"

#include "platform/effects/paint.h"
#include "platform/services/feedback_player.h"

namespace sudsway::level {

void FeedbackListener::Start() {
    // Without this first sum, the dirt that is already laid would pass for a change at the first
    // check.
    prevTotalCounter_ = CountDirt();
    node().Require<FeedbackPlayer>().SetFeedbackActive("haptic_ios", false);
    InvokeRepeating("Check", cd, cd, [this] { Check(); });
}

void FeedbackListener::Check() {
    const std::int64_t count = CountDirt();
    if (std::exchange(prevTotalCounter_, count) != count) node().Require<FeedbackPlayer>().PlayFeedbacks();
}

std::int64_t FeedbackListener::CountDirt() const {
    std::int64_t count = 0;
    for (const Ref<ChannelCounter>& counter : counters.empty() ? ChannelCounter::Enabled() : counters) {
        if (counter) count += counter->Count(ChannelCounter::Channel::Alpha);
    }
    return count;
}

}  // namespace sudsway::level
