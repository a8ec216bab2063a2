/*
 * Plays a mixed list of haptic and custom feedbacks on one component and counts what gets through
 * to a local haptic device and a callback.
 */
#include "platform/services/feedback_player.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

TEST(FeedbackPlayer, PlaysWhatIsSwitchedOn) {
    test::TestApp t;
    const auto device = std::make_shared<LocalHapticDevice>();
    t.app.Provide<IHapticDevice>(device);
    int sparkles = 0;
    auto& player = t.Spawn().Add<FeedbackPlayer>();
    player.Add("light", HapticPreset::LightImpact).Add("heavy", HapticPreset::HeavyImpact);
    player.Add("sparkle", [&](Node&, Vec3) { ++sparkles; });

    player.SetFeedbackActive("heavy", false);
    player.PlayFeedbacks();
    Haptics::SetEnabled(false);
    // With haptics off the second round adds no pulse, yet the callback still runs, so one pulse
    // meets two sparkles.
    player.PlayFeedbacks();

    EXPECT_EQ(device->pulses, 1);
    EXPECT_EQ(device->lastPreset, HapticPreset::LightImpact);
    EXPECT_EQ(sparkles, 2);
}

}  // namespace
}  // namespace sudsway::platform
