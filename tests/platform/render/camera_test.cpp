/*
 * Checks projection and the blending between virtual cameras that follow a runner. Virtual cameras
 * describe where to look from, the brain chooses one of them at each step, and the real camera's
 * node is moved accordingly. Positions are mostly read relative to the runner, so a camera that
 * falls behind shows as a changed offset.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

class CameraTest : public testing::Test {
protected:
    // Each call spawns a new virtual camera, and among equal priorities the latest one wins, so
    // the order of calls matters.
    VirtualCamera& Follow(Vec3 offset) {
        auto& added = game.Spawn().Add<VirtualCamera>();
        added.follow = runner;
        added.followOffset = offset;
        return added;
    }

    Vec3 Offset() const { return camera.node().position() - runner.position(); }

    test::TestApp game;
    Node& runner = game.Spawn();
    Camera& camera = game.Spawn().Add<Camera>();
    CameraBrain& brain = camera.node().Add<CameraBrain>();
};

TEST_F(CameraTest, ProjectsBothWaysAndATallerScreenSeesTheSameWidth) {
    camera.node().SetPosition({1, 5, -8}).SetEuler({20, 10, 0});
    const Vec3 point{4, 0, 9};
    const Vec3 onScreen = camera.WorldToScreen(point);
    const Ray ray = camera.ScreenToRay(onScreen);
    // Going to the screen and back must give the direction from the camera to the same point.
    EXPECT_LT(glm::distance(ray.direction, glm::normalize(point - ray.origin)), 1e-4f);
    // A point behind the camera is told apart by its negative depth.
    EXPECT_LT(camera.WorldToScreen({1, 5, -20}).z, 0);

    Screen::FitTo({900, 2100});
    EXPECT_NEAR(camera.WorldToScreen(point).x, onScreen.x, 0.01f);
    // Scaled to the same width, the taller screen gains height above and below, and the point
    // moves up by half of that gain.
    EXPECT_NEAR(camera.WorldToScreen(point).y, onScreen.y + 300, 0.01f);
}

TEST_F(CameraTest, BlendsKeepUpWithARunnerEvenWhenInterrupted) {
    VirtualCamera& running = Follow({0, 4, -8});
    VirtualCamera& washing = Follow({0, 10, -8});
    washing.fieldOfView = 40;
    washing.SetEnabled(false);
    // The first camera is taken at once, with nothing to blend from.
    game.Step();
    EXPECT_FALSE(brain.isBlending());

    // Leaves exactly one camera enabled and checks every frame. The runner moves 0.2 a frame, so
    // the depth may be off by at most about one frame of movement, and the height may not jump
    // when a blend is interrupted.
    const auto runWith = [&](VirtualCamera& chosen, int frames) {
        running.SetEnabled(&chosen == &running);
        washing.SetEnabled(&chosen == &washing);
        for (int i = 0; i < frames; ++i) {
            const float height = Offset().y;
            runner.Translate({0, 0, 0.2f});
            game.Step();
            ASSERT_NEAR(Offset().z, -8, 0.21f);
            ASSERT_NEAR(Offset().y, height, 0.3f);
        }
    };
    runWith(washing, 18);
    // Halfway between heights 4 and 10. The next call turns back from here, not from a finished
    // blend.
    EXPECT_NEAR(Offset().y, 7, 0.1f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.5f);
    runWith(running, 40);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_EQ(Offset().y, 4);
}

TEST_F(CameraTest, PriorityWinsAndThenTheLatest) {
    VirtualCamera& first = Follow({});
    VirtualCamera& second = Follow({});
    game.Step();
    EXPECT_EQ(brain.activeCamera(), &second);
    first.priority = 1;
    game.Step();
    EXPECT_EQ(brain.activeCamera(), &first);
    first.node().Destroy();
    // With the higher priority gone, the brain must fall back to the remaining camera.
    game.Step(2);
    EXPECT_EQ(brain.activeCamera(), &second);
}

TEST_F(CameraTest, DampingHoldsASteadyLagWhenFrameTimesVary) {
    Follow({}).damping = Vec3{0.3f};
    for (int frame = 0; frame < 120; ++frame) {
        // Frame times differ by a factor of four, which a fixed share of the gap for each frame
        // could not even out.
        const float seconds = frame % 3 == 0 ? 0.04f : 0.01f;
        runner.Translate({0, 0, 10 * seconds});
        game.app.Step(seconds);
        if (frame >= 60) {
            // At 10 units a second a lag of 1 is a tenth of a second. The first 60 frames, 1.2
            // seconds, let it settle.
            ASSERT_NEAR(Offset().z, -1, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace sudsway::platform
