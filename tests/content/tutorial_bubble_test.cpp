/*
 * Puts hints before a camera and reads two things after the game has stepped: the width of the
 * hint in the picture and the alpha of its canvas group. The first test moves a single hint
 * through depths and heights; the second sets a near hint against a far one.
 */
#include <gtest/gtest.h>

#include "content/templates/level_object.h"
#include "level/behaviours/level_object_tutorial.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "support/test_app.h"

namespace sudsway::content {
namespace {

Node& AddHinted(test::TestApp& game, std::string text) {
    Node& object = game.Spawn([](Node& node) { AddTutorialBubble(node, 1); });
    object.Require<level::LevelObjectTutorial>().Show(std::move(text));
    return object;
}

// Projects two points 350 scaled units to either side of the hint's centre, along its own right
// direction, and returns their distance in the picture. It follows the hint's rotation and scale,
// and needs a main camera.
float WidthOnScreen(const Node& hint) {
    const Camera& camera = *Camera::Main();
    const Vec3 half = hint.rotation() * Vec3{350 * hint.worldScale().x, 0, 0};
    return camera.WorldToScreen(hint.position() + half).x - camera.WorldToScreen(hint.position() - half).x;
}

TEST(TutorialBubble, StopsGrowingAsItNearsAndFadesAsItRisesUnderTheScreensAtTheTop) {
    test::TestApp game;
    game.Spawn().Add<Camera>();
    Node& object = AddHinted(game, "Wash the gate clean!");
    const Node& hint = *object.Find("Tutorial");
    const auto& fade = hint.Require<CanvasGroup>();

    // From the middle of the picture to where the screens at the top would cut it, and from far to near.
    struct Case {
        Vec3 at;
        bool shown, atWidest;
    };
    // At depths 10 and 7 the width must be the same 620, though plain perspective would make the
    // nearer one wider. The other cases must stay under 615, clear of that limit.
    for (const auto& [at, shown, atWidest] :
         {Case{{0, -2, 20}, true, false}, Case{{0, 0.5f, 20}, true, false}, Case{{0, 6.5f, 20}, false, false},
          Case{{0, -1, 40}, true, false}, Case{{0, -1.5f, 10}, true, true}, Case{{0, -1.5f, 7}, true, true}}) {
        object.SetPosition(at);
        // A single step has to be enough here, even for the hint to return after the hidden case.
        game.Step();
        const float width = WidthOnScreen(hint);
        EXPECT_EQ(fade.alpha, shown ? 1 : 0) << at.y << " at " << Camera::Main()->WorldToScreen(at).y;
        if (atWidest)
            EXPECT_NEAR(width, 620, 1) << at.z;
        else
            EXPECT_LT(width, 615) << at.z;
    }
}

TEST(TutorialBubble, AFarHintGivesWayWhileANearerOneThatIsDrawnCoversIt) {
    test::TestApp game;
    game.Spawn().Add<Camera>();
    Node& near = AddHinted(game, "There is another inside!");
    Node& far = AddHinted(game, "The mill fills the tank!");
    const auto& nearFade = near.Find("Tutorial")->Require<CanvasGroup>();
    const auto& farFade = far.Find("Tutorial")->Require<CanvasGroup>();
    // Alphas are compared with exactly 0 and 1, so any gradual fade gets 30 frames to finish.
    const auto settle = [&game] {
        for (int frame = 0; frame < 30; ++frame) game.Step();
    };

    // Seen from the camera, x over depth is 0 for the near hint and about 0.02 for the far one, so
    // they overlap. At x = 9 the ratio becomes 0.375, well to the side.
    near.SetPosition({0, -2, 14});
    far.SetPosition({0.5f, -1.5f, 24});
    settle();
    EXPECT_EQ(nearFade.alpha, 1);
    EXPECT_EQ(farFade.alpha, 0);

    // Beside it, the far hint is clear again.
    far.SetPosition({9, -1.5f, 24});
    settle();
    EXPECT_EQ(farFade.alpha, 1);

    // A nearer hint that is switched off, or too far to be drawn, covers nothing.
    far.SetPosition({0.5f, -1.5f, 24});
    near.Require<level::LevelObjectTutorial>().Hide();
    settle();
    EXPECT_EQ(farFade.alpha, 1);
    near.Require<level::LevelObjectTutorial>().Show("There is another inside!");
    // The near hint stands at depth 14, so a limit of 12 for its layer keeps it from being drawn
    // although it is switched on again.
    Camera::Main()->layerDistances[near.Find("Tutorial")->layer()] = 12;
    settle();
    EXPECT_EQ(farFade.alpha, 1);
}

}  // namespace
}  // namespace sudsway::content
