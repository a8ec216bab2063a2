/*
 * Checks how recorded behaviours move, raise, shift and hide one object of a level. Each test
 * fills in a part of the shared record before Boot, since the object is built from it then, and
 * afterwards lets time pass and, where needed, places the player by hand.
 */
#include <gmock/gmock.h>

#include "core/flow/game_manager.h"
#include "level/behaviours/moving_object.h"
#include "level/behaviours/replace_level_object.h"
#include "platform/physics/collider.h"
#include "playtest/test_level.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

class BehaviourTest : public testing::Test {
protected:
    Node& Boot() {
        level.Boot(session);
        return Scene::Find<MovingObject>()->node();
    }

    static void PutPlayerAt(float z) { runner::PlayerController::instance->node().root().SetLocalZ(z); }

    playtest::Session session;
    playtest::TestLevel level;
    // It refers into level, so level must be declared before it.
    LevelObjectData& record = level.Put<CollectableMoneyStackData>(content::kMoneyStackId, {3, 0, 50});
};

TEST_F(BehaviourTest, AnObjectSwaysRunsOnceReleasedAndStops) {
    record.movementData = std::make_shared<MovementData>(MovementData{0, 1, 3, 1, 2, true, false, true});
    Node& object = Boot();
    // The test starts from the exact end of the swing so that half a second later the place is
    // known.
    session.Until([&] { return object.localPosition().x == 1; }, "the left end");
    session.Wait(0.5);
    EXPECT_NEAR(object.localPosition().x, 2, 0.08);
    EXPECT_EQ(object.localPosition().z, 50);

    object.Require<MovingObject>().Release();
    session.Wait(1);
    object.Require<MovingObject>().Stop();
    const Vec3 stopped = object.localPosition();
    session.Wait(2);
    EXPECT_NEAR(stopped.z, 52, 1e-3);
    EXPECT_EQ(object.localPosition(), stopped);
}

TEST_F(BehaviourTest, ASunkObjectPopsUpNearThePlayerAndDodgesOnce) {
    record.activatedObjectData = std::make_shared<ActivatedObjectData>(ActivatedObjectData{20, 0, true});
    record.replaceLevelObjectData =
        std::make_shared<ReplaceLevelObjectData>(ReplaceLevelObjectData{0.2f, Vec3{-2, 0, 0}, true, true});
    Node& object = Boot();
    EXPECT_EQ(object.localPosition().y, -2);
    EXPECT_FALSE(object.Require<Collider>().enabled());

    // At 31 the player is 19 short of the object at 50, just inside the distance of 20.
    PutPlayerAt(31);
    session.Wait(0.5);
    EXPECT_TRUE(object.Require<Collider>().enabled());
    for (int hit = 0; hit < 2; ++hit) {
        object.Require<ReplaceLevelObject>().Replace();
        session.Wait(0.3);
    }
    // The offset of -2 takes x from 3 to 1; a second shift would have left it at -1.
    EXPECT_EQ(object.localPosition(), Vec3(1, 0, 50));
    EXPECT_EQ(object.localScale(), Vec3{1});
}

TEST_F(BehaviourTest, ABlinkingObjectIsWholeOrGoneWhenThePlayerArrives) {
    record.hideableObjectData = std::make_shared<HideableObjectData>(HideableObjectData{0, 1, 1, true});
    Boot();
    for (const auto& [wait, stays] : {std::pair{0.5, false}, {1.5, true}, {2.6, false}}) {
        session.Restart();
        const Ref<Node> object = Scene::Find<MovingObject>()->node();
        // With no speed of its own the player stays back until it is put at 44, so the wait alone
        // picks the moment in the blinking.
        runner::PlayerController::instance->forwardSpeed = 0;
        core::GameManager::StartLevel();
        session.Wait(wait);
        PutPlayerAt(44);
        session.Wait(3);
        EXPECT_EQ(object->activeSelf(), stays) << wait;
        EXPECT_EQ(object->localScale(), Vec3{stays ? 1.f : 0.f}) << wait;
    }
}

}  // namespace

}  // namespace sudsway::level
