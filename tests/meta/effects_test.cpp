/*
 * Checks the small moving effects: floating texts, toasts, flying coins, moving scenery and the
 * colour of the sky. The first tests boot the whole game because the effects use its shared
 * instances, while the scenery tests put lone nodes into a small test app and let time run.
 * Positions, child counts and colours are read at chosen moments, so the waits are part of each
 * check.
 */
#include "meta/feedback/coin_animator.h"
#include "meta/feedback/floating_text.h"
#include "meta/feedback/toast.h"
#include "meta/game_fixture.h"
#include "meta/hud/ui.h"
#include "meta/scenery/camera_color_selector.h"
#include "meta/scenery/movers.h"
#include "platform/scene/time.h"

namespace sudsway::meta {
namespace {

using playtest::ShowsText;
using EffectsTest = GameTest;

TEST_F(EffectsTest, FloatingTextsAreReusedAndThePoolGrowsOnlyWhenAllFly) {
    Run("boot");
    const FloatingTextGenerator& generator = *FloatingTextGenerator::instance;
    for (int wave = 0; wave < 2; ++wave) {
        // Asks for one text more than the pool holds, so the first wave makes it grow by one. The
        // second wave must reuse that one, or the child count would pass PoolCount + 1.
        for (int i = 0; i <= generator.PoolCount; ++i) FloatingTextGenerator::Generate("+splash");
        Run("wait 0.5\nexpect text +splash\nwait 1.6");
        EXPECT_FALSE(ShowsText("+splash"));
        EXPECT_EQ(generator.canvas->childCount(), generator.PoolCount + 1);
    }
}

TEST_F(EffectsTest, ToastsAndCoinsRunWhileTimeStandsStill) {
    Run("boot");
    // With the scale at zero, anything that counts scaled time would stand still, so the waits
    // below show that both effects use unscaled time.
    Time::SetScale(0);
    const Node& coin = CoinAnimator::instance->node().child(3);
    ToastManager::ShowToast("Well done");
    CoinAnimator::instance->AnimateCoinsTo({100, 100, 0}, false, UI::GetMoneyBar());
    Run("wait 0.6\nexpect text Well done");
    // The coins set out from a height of 100; one above 500 is well on its way to the money bar.
    EXPECT_GT(coin.position().y, 500);
    Run("wait 1");
    EXPECT_EQ(ToastManager::instance->node().childCount(), 0);
    EXPECT_EQ(coin.localScale().x, 0);
}

TEST(Scenery, MoversKeepTheirCourses) {
    test::TestApp host;
    const auto spawnTraveller = [&](bool oneWay) -> Node& {
        return host.Spawn([&](Node& node) {
            auto& path = node.Add<MovePath>();
            path.oneWay = oneWay;
            // Two stops, at 0 and at 10 along x.
            path.pathObjects = {host.Spawn(), host.Spawn().SetLocalX(10)};
        });
    };
    const Node &oneWay = spawnTraveller(true), &shuttle = spawnTraveller(false);
    auto& drifter = host.Spawn().SetLocalEuler({0, 90, 0}).Add<AutoMove>();
    // The speed is along the node's own z, which the quarter turn points along the world's x: 2 *
    // 1.1 seconds gives the 2.2 below.
    drifter.speed = {0, 0, 2};
    auto& swinger = host.Spawn().Add<AutoMove>();
    swinger.StartSequence(swinger.RotateLoop());

    host.Run(1.1);
    // Shortly after the far stop is reached, the one-way traveller is back at the start, while the
    // shuttle has only begun its way back.
    EXPECT_LT(oneWay.position().x, 1);
    EXPECT_GT(shuttle.position().x, 9);
    EXPECT_NEAR(drifter.node().position().x, 2.2f, 0.05f);
    host.Run(1.9);
    EXPECT_NEAR(swinger.node().euler().y, 30, 2);
}

TEST(Scenery, TheSkyChangesEveryFewLevelsAndWrapsRound) {
    test::TestApp host;
    auto& sky = host.Spawn().Add<CameraColorSelector>();
    sky.environment = sky.node().Add<Environment>();
    sky.colors = {kWhite, kBlack};
    sky.colorChangeFrequency = 5;
    // Level / 5 picks the colour, modulo the two there are: 4 gives 0, 5 gives 1, and 10 gives 2,
    // which wraps round to the first.
    for (const auto& [level, color] : {std::pair{4, kWhite}, {5, kBlack}, {10, kWhite}}) {
        core::PlayerData::CurrentLevel.Set(level);
        sky.ShowLevelColor();
        host.Run(0.5);
        EXPECT_EQ(sky.environment->skyColor, color) << level;
    }
}

}  // namespace
}  // namespace sudsway::meta
