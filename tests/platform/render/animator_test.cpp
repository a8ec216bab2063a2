/*
 * Plays clips that move a single hand node and reads its x position to tell which clip is in
 * charge. Each clip has its own range, so a value shows whether it plays alone or is blending with
 * another. Clips change through triggers, switches or a direct call.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace sudsway::platform {
namespace {

class AnimatorTest : public testing::Test {
protected:
    // Idle goes from 0 to 1, Wave holds 10 and Rest ends at -5. Only Wave names a clip to follow
    // it.
    AnimatorTest() {
        animator.clips = {
            {.name = "Idle", .loop = true, .tracks = {{hand, {{0, Vec3{0}}, {1, Vec3{1, 0, 0}}}}}},
            {.name = "Wave", .duration = 0.5f, .tracks = {{hand, {{0, Vec3{10, 0, 0}}}}}, .next = "Idle"},
            {.name = "Rest", .duration = 0.5f, .tracks = {{hand, {{0, Vec3{0}}, {0.5f, Vec3{-5, 0, 0}}}}}},
        };
        animator.switches = {{"Tired", "Rest", "Idle"}};
    }

    float x() const { return hand.localPosition().x; }

    test::TestApp game;
    Node& hand = game.Spawn();
    Animator& animator = game.Spawn().Add<Animator>();
};

TEST_F(AnimatorTest, LoopsTheFirstClipAndBlendsThroughATriggeredOne) {
    game.Run(1.25);
    // The second round of Idle is a quarter through.
    EXPECT_NEAR(x(), 0.25f, 0.01f);

    animator.SetTrigger("Wave");
    game.Step(3);
    // After three frames the hand is between Idle and Wave, so neither end value may show yet.
    EXPECT_GT(x(), 1);
    EXPECT_LT(x(), 9);
    game.Run(0.2);
    EXPECT_EQ(x(), 10);
    game.Run(0.5);
    EXPECT_EQ(animator.currentClip(), "Idle");
    EXPECT_LT(x(), 1);
}

TEST_F(AnimatorTest, ASwitchSetEveryFrameRunsItsClipOnceAndThenLetsGo) {
    // Setting the switch again each frame must not restart Rest, or it would never reach -5.
    for (int frame = 0; frame < 40; ++frame) {
        animator.SetBool("Tired", true);
        game.Step();
    }
    EXPECT_EQ(x(), -5);
    hand.SetLocalX(3);
    game.Step();
    // Once Rest is over the animator stops writing, so a position set by hand stays.
    EXPECT_EQ(x(), 3);
}

TEST_F(AnimatorTest, SurvivesUnknownNamesAndDestroyedTargets) {
    animator.Play("Wave", true);
    // No frame has run yet: this call applies the pose at once.
    EXPECT_EQ(x(), 10);
    animator.SetTrigger("Dance");
    EXPECT_TRUE(game.log.Contains("Dance"));
    hand.Destroy();
    game.Run(1);
    EXPECT_EQ(animator.currentClip(), "Wave");
}

}  // namespace
}  // namespace sudsway::platform
