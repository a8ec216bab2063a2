/*
 * Checks which hand model the player sees, first with the ordinary skins and then with the
 * progressive look. The saved skin is the one worn, and a remote list decides which model stands
 * for it, while the income bonus stays with the worn skin. Settings take effect through a restart,
 * after which the glove is looked up afresh.
 */
#include "meta/game_fixture.h"
#include "meta/progressive/hand_skin_controller.h"
#include "meta/progressive/progressive_models.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "playtest/test_level.h"
#include "runner/hose/player_hose_controller.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {
namespace {

using runner::PlayerController;
using runner::PlayerState;

class HandSkinTest : public GameTest {
protected:
    // Searched for on each call, so the tests can use it again after a restart.
    static Node& Glove() { return *PlayerController::instance->hoseController->node().Find("Glove"); }
    static std::size_t ShownModels() { return Glove().GetAllInChildren<MeshRenderer>().size(); }
};

TEST_F(HandSkinTest, TheRemoteListChoosesTheLookAndOneHandAlwaysShows) {
    const struct {
        std::string_view list;
        int worn, look;
    } cases[] = {
        {"0,1,2,3,4,5,6,7", 3, 3}, {"2,0,1", 0, 1}, {"8,-1,4,5", 5, 1}, {"2,0,1", 5, 5}, {"9", 2, 2}, {"0,1", 99, 0},
    };
    Run("boot");
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} wearing {}", each.list, each.worn));
        Run(fmt::format("remote hand_skin_index {}\npref int CurrentHandSkin {}\nrestart", each.list, each.worn));
        const auto& hand = Glove().Require<HandSkinController>();
        EXPECT_TRUE(hand.skins[each.look].skinObject->activeInHierarchy());
        EXPECT_EQ(ShownModels(), 1u);
        // 99 is no index into the skins, so there is no bonus to compare it with.
        if (each.worn < 8) {
            EXPECT_EQ(hand.GetActiveSkin().incomeBonus, hand.skins[each.worn].incomeBonus);
        }
    }
}

TEST_F(HandSkinTest, TheProgressiveLookSwapsTheHandsAndRunsItsMascotToTheFinish) {
    // The level has to be set before the boot that loads it.
    session.SetLevelText(playtest::TestLevel().Text(30));
    Run("pref int CurrentHandSkin 2\nboot");
    // Shows that the mascot found after the restart comes from the remote setting.
    EXPECT_EQ(Scene::Find<ProgressiveModelController>(), nullptr);

    Run("remote progressive_active true\nrestart");
    EXPECT_EQ(ShownModels(), 1u);
    EXPECT_TRUE(Glove().Require<ProgressiveHandModelHelper>().handModels[2].skinObjectRight->activeInHierarchy());
    const Ref<ProgressiveModelController> mascot = Scene::Find<ProgressiveModelController>();
    EXPECT_EQ(mascot->animator->currentClip(), "Idle");

    Run("start\nwait 0.5");
    EXPECT_EQ(mascot->animator->currentClip(), "Run");
    EXPECT_FLOAT_EQ(PlayerController::instance->playerCollider->center().x, 0.91f);
    session.Until([] { return PlayerController::instance->state() == PlayerState::finishRunning; }, "the finish");
    // The node is read after the finish, so the mascot has to be hidden there and not destroyed.
    EXPECT_FALSE(mascot->node().activeInHierarchy());
}

}  // namespace
}  // namespace sudsway::meta
