/*
 * Runs tweens on a node in simulated time and checks where the node stands and which callbacks
 * came. Each fixture test gets an app and node of its own, starts its tweens, and then reads the
 * transform after Run has moved the clock, after Advance or after CompleteTweens. The curves are
 * checked apart, with no app.
 */
#include <gmock/gmock.h>

#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

class TweenTest : public testing::Test {
protected:
    test::TestApp test;
    Node& node = test.Spawn();

    float x() const { return node.localPosition().x; }
};

TEST(Ease, MatchesTheStandardCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},  {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},  {Ease::OutExpo, 0.1f, 0.5f},         {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f},  {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.76562f},
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    // The number of the curve is printed, since a loop over cases would not otherwise show which
    // one failed.
    for (const auto& [ease, share, eased] : cases) EXPECT_NEAR(Evaluate(ease, share), eased, 1e-4) << int(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLoops) {
    int steps = 0, completions = 0;
    TweenLocalMoveX(node, 2, 1)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete(&node, [&] { ++steps; })
        .OnComplete([&] { ++completions; });
    TweenLocalMoveY(node, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Incremental);
    // Set after the tween is made but before its delay is over, so the relative move must go from
    // 10 to 12.
    node.SetLocalX(10);
    test.Run(1.75);
    // The delay takes 0.5 s and the first loop 1 s, so the yoyo is 0.25 s into its way back: 12 -
    // 0.5.
    EXPECT_NEAR(x(), 11.5f, 1e-3);
    test.Run(1.75);
    EXPECT_EQ(x(), 10);
    // Each incremental loop goes on from the end of the last, so 3.5 loops give 3.5.
    EXPECT_NEAR(node.localPosition().y, 3.5f, 1e-3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FollowsItsOwnClock) {
    Time::SetScale(0);
    TweenLocalMoveX(node, 1, 0.1f);
    TweenLocalMoveY(node, 1, 0.1f).SetUnscaled();
    const Tween manual = TweenLocalMoveZ(node, 1, 1).SetEase(Ease::Linear).SetClock(TweenClock::Manual);
    test.Run(1);
    manual.Advance(0.25f);
    // With time scaled to 0, x stays put, the unscaled y ends, and z moves only by the quarter
    // second handed to Advance.
    EXPECT_EQ(node.localPosition(), Vec3(0, 1, 0.25f));
    EXPECT_EQ(manual.elapsedShare(), 0.25f);
}

TEST_F(TweenTest, IsKilledOrCompletedByTargetOrId) {
    auto owner = std::make_unique<Object>();
    TweenLocalMoveX(node, 5, 1).OnComplete(owner.get(), [] { ADD_FAILURE() << "its owner is gone"; });
    TweenLocalMoveY(node, 5, 1).SetId("lift");
    owner.reset();
    KillTweens("lift");
    CompleteTweens(node);
    // Killing leaves y where it was, while completing puts x at its end, though the callback goes
    // with its owner.
    EXPECT_EQ(node.localPosition(), Vec3(5, 0, 0));
    EXPECT_FALSE(IsTweening(node));
}

TEST_F(TweenTest, AChainRunsInOrderOnEveryLoop) {
    std::vector<float> seen;
    TweenChain(node)
        .Append(TweenLocalMoveX(node, 1, 0.2f))
        .Join(TweenScale(node, 2, 0.3f))
        .AppendCallback([&] { seen.push_back(x() + node.localScale().x); })
        .AppendInterval(0.2f)
        .Append(TweenLocalMoveX(node, 5, 0.5f))
        .AppendCallback([&] { seen.push_back(x()); })
        .SetLoops(2);
    test.Run(1.05);
    // A loop lasts 0.3 + 0.2 + 0.5 = 1 s. Here the second is 0.05 s in, with x back near its
    // start.
    EXPECT_LT(x(), 1);
    test.Run(1);
    EXPECT_THAT(seen, testing::ElementsAre(3, 5, 3, 5));
}

TEST_F(TweenTest, TurnsJumpsAndPunchesEndWhereTheyShould) {
    Node& wheel = test.Spawn().SetLocalEuler({0, 0, 10});
    node.SetLocalEuler({0, 0, 10});
    TweenLocalRotate(node, {0, 0, 350}, 1).SetEase(Ease::Linear);
    TweenLocalRotate(wheel, {0, 0, 350}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    TweenJump(node, {4, 0, 0}, 2, 1, 1);
    TweenPunchScale(node, Vec3{0.5f}, 1, 1);
    test.Run(0.5);
    // The short way from 10 to 350 is 20 degrees back through 0. DeltaAngle takes 0 and 360 as the
    // same.
    EXPECT_NEAR(DeltaAngle(0, node.localEuler().z), 0, 1e-2);
    // Beyond360 goes the long way, with (10 + 350) / 2 at half time.
    EXPECT_NEAR(wheel.localEuler().z, 180, 1e-2);
    EXPECT_NEAR(node.position().y, 2, 1e-3);
    EXPECT_GT(node.localScale().x, 1.2f);
    test.Run(0.5);
    EXPECT_EQ(node.position(), Vec3(4, 0, 0));
    EXPECT_EQ(node.localScale(), Vec3{1});
}

}  // namespace
}  // namespace sudsway::platform
