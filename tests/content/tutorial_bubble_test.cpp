#include <gtest/gtest.h>

#include "content/templates/level_object.h"
#include "level/behaviours/level_object_tutorial.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "support/test_app.h"

namespace sudsway::content {
namespace {

TEST(TutorialBubble, StopsGrowingAsItNearsAndFadesAsItRisesUnderTheScreensAtTheTop) {
    test::TestApp game;
    game.Spawn().Add<Camera>();
    Node& object = game.Spawn([](Node& node) { AddTutorialBubble(node, 1); });
    object.Require<level::LevelObjectTutorial>().Show("Wash the gate clean!");
    const auto& fade = object.Find("Tutorial")->Require<CanvasGroup>();

    // From the middle of the picture to where the screens at the top would cut it.
    struct Case {
        float height;
        bool shown;
    };
    for (const auto [height, shown] : {Case{-2, true}, Case{0.5f, true}, Case{6.5f, false}}) {
        object.SetPosition({0, height, 20});
        game.Step();
        EXPECT_EQ(fade.alpha, shown ? 1 : 0)
            << height << " at " << Camera::Main()->WorldToScreen(object.position()).y << " of " << Screen::Size().y;
    }
}

}  // namespace
}  // namespace sudsway::content
