/*
 * Builds a list of haptic presets and callbacks and plays its active entries in list order. Both
 * Add overloads return the player, so calls can be chained, and new entries start active.
 */
#include "platform/services/feedback_player.h"

#include "platform/scene/node.h"

namespace sudsway::platform {

FeedbackPlayer& FeedbackPlayer::Add(std::string label, HapticPreset preset) {
    feedbacks.push_back({std::move(label), preset});
    return *this;
}

FeedbackPlayer& FeedbackPlayer::Add(std::string label, Callback callback) {
    feedbacks.push_back({std::move(label), std::move(callback)});
    return *this;
}

void FeedbackPlayer::SetFeedbackActive(std::string_view label, bool active) {
    for (Feedback& feedback : feedbacks) {
        if (feedback.label == label) feedback.active = active;
    }
}

void FeedbackPlayer::PlayFeedbacks() {
    PlayFeedbacks(node().position());
}

void FeedbackPlayer::PlayFeedbacks(Vec3 position) {
    // A copy, because a callback may change the list.
    for (const Feedback& feedback : std::vector(feedbacks)) {
        // The flag is the copy's, so an entry that a callback switches off during this run still
        // plays, and falls silent from the next run on.
        if (!feedback.active) continue;
        if (const auto* preset = std::get_if<HapticPreset>(&feedback.effect)) {
            Haptics::Play(*preset);
        } else {
            std::get<Callback>(feedback.effect)(node(), position);
        }
    }
}

}  // namespace sudsway::platform
