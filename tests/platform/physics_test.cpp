/*
 * Drives the 3D and 2D physics through a stepped test scene and checks what is touched, in which
 * order, and where bodies end up. In most 3D tests a runner moves a carrier node, the player's
 * body rides on it as a child, and a listener writes down each contact as a short string. The
 * other tests query shapes directly, drop a heap twice to compare the runs, or turn a pinned wheel
 * against a hinged arm. Fast motion, grazing contact and destruction inside callbacks get the
 * closest attention.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/physics/physics_2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/time.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes "+" for a trigger entered, "-" for one left and "!" for a collision, each with the other
// node's name. Stays are only counted, as they repeat.
class Listener final : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the callback runs, because the callback may destroy the other node.
        heard.push_back("+" + other.node().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.node().name); }
    void OnCollisionEnter(Collider& other) override { heard.push_back("!" + other.node().name); }
};

// Moves its node by frame time, so the body beneath is carried by its parent and not by a velocity
// of its own.
class Runner final : public Component {
public:
    float speed = 0;

private:
    void Update() override { node().Translate(kForward * speed * Time::Delta()); }
};

// The player starts at height 0.5 with radius 0.5, just reaching down to y 0. Its sphere is a
// trigger, which is why the solid boxes of some tests are reported as triggers too.
struct PhysicsTest : testing::Test {
    test::TestApp game;
    Node& carrier = game.Spawn();
    Runner& runner = carrier.Add<Runner>();
    Node& player = carrier.AddChild("player", Vec3{0, 0.5f, 0});
    RigidBody& body = player.Add<RigidBody>();
    Collider& sphere = player.Add<SphereCollider>(0.5f).SetTrigger(true);
    Listener& listener = player.Add<Listener>();

    Collider& AddBox(const std::string& name, Vec3 position, Vec3 size) {
        Node& node = game.Spawn().SetPosition(position);
        node.name = name;
        return node.Add<BoxCollider>(size);
    }
    Collider& AddGate(const std::string& name, float z, float depth = 0.01f) {
        return AddBox(name, {0, 0, z}, {8, 4, depth}).SetTrigger(true);
    }
};

TEST_F(PhysicsTest, AFastBodyMeetsEveryThinTriggerInTheOrderOfItsPath) {
    constexpr int kGates = 400;
    const MeshPtr quad = MeshBuilder().Quad({8, 4}).Build();
    // Created from the farthest to the nearest, so that creation order cannot pass for the order
    // along the path.
    for (int i = kGates - 1; i >= 0; --i) {
        // Gaps grow from about 0.37 to 3.3 units and the last gate lies near z 742, within the 840
        // units covered in 14 seconds. Some steps thus cross several gates and others none.
        const float z = 5 + 0.37f * i * (1 + i / 100.f);
        // Every third gate is a flat mesh without thickness and not itself a trigger.
        if (i % 3 == 0) {
            game.Spawn().SetPosition({0, 0, z}).Add<MeshCollider>(quad).node().name = std::to_string(i);
        } else {
            AddGate(std::to_string(i), z);
        }
    }
    // Its near side is at x 0.55, while the shrunken sphere reaches only 0.05. A sweep with bounds
    // too generous would report it.
    AddBox("beside", {0.6f, 0.5f, 20}, Vec3{0.1f});
    static_cast<SphereCollider&>(sphere).SetRadius(0.05f);
    std::vector<std::string> entered;
    listener.onEnter = [&](Collider& other) { entered.push_back(other.node().name); };
    runner.speed = 60;
    game.Run(14);

    ASSERT_EQ(entered.size(), kGates);
    for (int i = 0; i < kGates; ++i) ASSERT_EQ(entered[i], std::to_string(i));
    // Every gate must be left as well as entered.
    EXPECT_EQ(listener.heard.size(), 2 * kGates);
}

TEST_F(PhysicsTest, AZoneIsEnteredStayedInAndLeftUnlessSwitchedOff) {
    Collider& zone = AddGate("zone", 0, 4);
    game.Run(1);
    // About 50 steps fall in a second, and the first one enters instead of staying.
    EXPECT_NEAR(listener.stays, 49, 1);
    // Here the zone moves and the body rests; entering and leaving must work that way round too.
    zone.node().SetLocalZ(10);
    game.Step(2);
    zone.node().SetLocalZ(0);
    game.Step(2);
    // Switching a collider off reports no exit, so the list ends with the second entry.
    zone.SetEnabled(false);
    game.Step(2);
    EXPECT_THAT(listener.heard, ElementsAre("+zone", "-zone", "+zone"));
}

TEST_F(PhysicsTest, ALongZoneIsEnteredOnceAllTheWayThrough) {
    // The lane's side is at x 0.4 and its top at y 0.65, so the sphere overlaps it by only about
    // 0.1 along 400 units. Such a shallow contact must not flicker between leaving and entering.
    AddBox("lane", {0.9f, 0, 210}, {1, 1.3f, 400}).SetTrigger(true);
    // Its side at x -0.52 misses the sphere by 0.02.
    AddBox("beside", {-1.02f, 0, 210}, {1, 4, 400}).SetTrigger(true);
    runner.speed = 15;
    // 15 * 30 = 450 units go past the far end at 410.
    game.Run(30);
    EXPECT_THAT(listener.heard, ElementsAre("+lane", "-lane"));
}

TEST_F(PhysicsTest, TeleportsAndSeparatedLayersTouchNothing) {
    AddGate("skipped", 10);
    AddGate("other layer", 20).node().SetLayer(3);
    // The body comes to rest inside the second gate, so only this rule keeps that pair silent.
    Physics::SetLayersInteract(0, 3, false);
    game.Step(2);
    carrier.SetLocalZ(20);
    // Tells physics that the jump is not a path; otherwise the gate at 10 would count as crossed.
    body.NoteTeleport();
    game.Step(3);
    EXPECT_THAT(listener.heard, IsEmpty());
}

TEST_F(PhysicsTest, AContactMayDestroyAnything) {
    // Four gates within 0.3 units can be met in one step, so later contacts may already be waiting
    // when the first callback changes the scene.
    AddGate("first", 5);
    const Ref<Collider> second = AddGate("second", 5.1f);
    AddGate("third", 5.2f);
    AddGate("fourth", 5.3f);
    std::vector<std::string> entered;
    listener.onEnter = [&](Collider& other) {
        entered.push_back(other.node().name);
        other.SetEnabled(false);
        other.node().Destroy();
        // Entering the first switches off the second, whose contact must be dropped. Entering the
        // third destroys the player's carrier, so the fourth is never reported.
        if (entered.size() == 1) second->node().SetActive(false);
        if (entered.size() == 2) carrier.Destroy();
        // Queries must work inside a contact callback. The player is read here even after its
        // carrier was destroyed, so a destroyed node has to last until the callback is over.
        Physics::OverlapSphere(player.position(), 3);
    };
    runner.speed = 60;
    game.Run(1);
    EXPECT_THAT(entered, ElementsAre("first", "third"));
}

TEST_F(PhysicsTest, ACarriedBodyJumpsSmoothlyAndLands) {
    AddBox("floor", {0, -0.5f, 0}, {8, 1, 400});
    // With x and z frozen, the carrier alone moves the body forwards and physics decides only its
    // height.
    body.freezePosition = {true, false, true};
    body.freezeRotation = glm::bvec3{true};
    body.SetKinematic(false);
    runner.speed = 15;
    game.Run(1);
    EXPECT_NEAR(player.position().y, 0.5f, 0.01f);

    // A speed of 11 rises 11 * 11 / (2 * 9.81), about 6.17 units, above the resting height of 0.5.
    body.AddImpulse(kUp * 11.f);
    game.Step(3);
    std::vector<float> heights;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        heights.push_back(player.position().y);
    }
    EXPECT_NEAR(std::ranges::max(heights), 0.5f + 11 * 11 / (2 * 9.81f), 0.15f);
    for (std::size_t i = 2; i < heights.size(); ++i) {
        // In free flight each frame's rise differs from the last by a small constant. At 60 frames
        // a second that is 9.81 / 3600, about 0.003, so a frame without movement or with a double
        // one exceeds the limit.
        ASSERT_NEAR(heights[i] - heights[i - 1], heights[i - 1] - heights[i - 2], 0.005f);
    }
    game.Run(1);
    EXPECT_NEAR(player.position().y, 0.5f, 0.01f);
    EXPECT_EQ(player.localPosition().z, 0);
    // Each landing is heard as a trigger and as a collision. Leaving shows only the trigger, since
    // the listener records no collision exits.
    EXPECT_THAT(listener.heard, ElementsAre("+floor", "!floor", "-floor", "+floor", "!floor"));
}

TEST_F(PhysicsTest, RaysFindEachShapeWhereItIsNow) {
    game.Spawn().SetPosition({0, 0.5f, 12}).Add<CapsuleCollider>(0.5f, 3.f);
    Node& ball = game.Spawn().SetPosition({0, 0.5f, 8}).SetLocalScale(2).SetLayer(4);
    ball.Add<SphereCollider>(0.5f);
    Collider& box = AddBox("box", {0, 0, 4}, Vec3{2});

    // The caller owns the room for hits, and its size caps how many are returned.
    std::array<RayHit, 5> room;
    const auto distances = [&](LayerMask layers, std::size_t kept = 5) {
        std::vector<int> tenths;
        for (const RayHit& hit :
             Physics::RaycastAll(player.position(), kForward, 20, layers, std::span(room).first(kept))) {
            tenths.push_back(RoundToInt(hit.distance * 10));
        }
        return tenths;
    };
    // The near sides are 4 - 1 = 3 for the box, 8 - 1 = 7 for the ball doubled by its scale, and
    // 12 - 0.5 = 11.5 for the capsule, in tenths. The player's own sphere, where the ray begins,
    // is not among them.
    EXPECT_THAT(distances(kAllLayers), ElementsAre(30, 70, 115));
    EXPECT_THAT(distances(MaskOf(4)), ElementsAre(70));
    // With room for fewer, the nearest are kept.
    EXPECT_THAT(distances(kAllLayers, 2), ElementsAre(30, 70));
    EXPECT_THAT(distances(kAllLayers, 1), ElementsAre(30));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 5.4f}, 0.5f), ElementsAre(&box));
    // The nearest edge of the box is at (1, 5), about 0.57 away and beyond the radius, although
    // the bounding boxes overlap.
    EXPECT_THAT(Physics::OverlapSphere({1.4f, 0, 5.4f}, 0.5f), IsEmpty());
    // The turn lays the long side along x, reaching from 3 back to 0.9 and so into the box that
    // ends at 1. Unturned it would stop at 2.9.
    EXPECT_THAT(Physics::OverlapBox({3, 0, 4}, {0.1f, 0.1f, 2.1f}, Euler({0, 90, 0})), ElementsAre(&box));
    // The kept list takes what is met now in place of what was met before.
    std::vector<Ref<Collider>> kept;
    for (int twice = 0; twice < 2; ++twice) {
        Physics::OverlapBox({3, 0, 4}, {0.1f, 0.1f, 2.1f}, Euler({0, 90, 0}), kAllLayers, kept);
        EXPECT_THAT(kept, ElementsAre(&box));
    }
    Physics::OverlapBox({3, 9, 4}, Vec3{0.1f}, Euler({0, 90, 0}), kAllLayers, kept);
    EXPECT_THAT(kept, IsEmpty());

    box.node().SetEuler({0, 45, 0});
    // A ball scaled to nothing must disappear from queries.
    ball.SetLocalScale(0);
    game.Step(2);
    // Turned by 45 degrees, the box points an edge at the ray: 4 - 1.414 = 2.586, which rounds to
    // 26.
    EXPECT_THAT(distances(kAllLayers), ElementsAre(26, 115));
}

TEST_F(PhysicsTest, ARayLearnsTheUvOfAStretchedMesh) {
    // The zero height flattens the parent's scale, so the matrix has no inverse to rely on.
    Node& parent = game.Spawn().SetPosition({0, 0, 100}).SetLocalScale({8, 0, 2});
    parent.AddChild().SetLocalEuler({0, 90, 0}).Add<MeshCollider>(MeshBuilder().Plane({1, 1}).Build());
    const auto hit = Physics::Raycast({2, 3, 100.8f}, -kUp, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
    // The hit at x 2, z 0.8 from the parent is 0.25, 0.4 before scaling. Undoing the 90 degree
    // turn gives x -0.4, z 0.25, and adding 0.5 gives the uv.
    EXPECT_LT(glm::distance(hit->uv, Vec2(0.1f, 0.75f)), 1e-3f);
    // The plane is hit only from the side its normal faces.
    EXPECT_FALSE(Physics::Raycast({2, -3, 100.8f}, kUp, 20));
}

// Builds a fresh app, lets 24 alternating boxes and spheres fall for five seconds and returns
// their places in creation order. Small sideways offsets make them topple instead of stacking
// neatly.
std::vector<Vec3> DropAHeap() {
    test::TestApp game;
    game.Spawn().Add<MeshCollider>(MeshBuilder().Plane({200, 200}).Build());
    std::vector<Node*> things;
    for (int i = 0; i < 24; ++i) {
        Node& node = game.Spawn().SetPosition({0.3f * (i % 3), 1 + 1.2f * i, 0.2f * (i % 4)});
        node.Add<RigidBody>(RigidBody::Motion::Dynamic).angularDrag = 1;
        if (i % 2 == 0) node.Add<BoxCollider>();
        if (i % 2 == 1) node.Add<SphereCollider>();
        things.push_back(&node);
    }
    game.Run(5);
    std::vector<Vec3> places;
    places.reserve(things.size());
    for (const Node* thing : things) places.push_back(thing->position());
    return places;
}

TEST(Dynamics, TwoRunsAgreeExactly) {
    const std::vector<Vec3> places = DropAHeap();
    // Compared without tolerance, so even a difference in the order of contacts would show.
    EXPECT_TRUE(places == DropAHeap());
    // The highest starts at 28.6, so this also shows that the things fell and did not sink through
    // the ground.
    for (const Vec3& place : places) EXPECT_THAT(place.y, testing::AllOf(testing::Gt(0.4f), testing::Lt(4)));
}

TEST(Physics2D, PinsKnockTheArmAndItSpringsBack) {
    test::TestApp game;
    // A panel scaled to zero has no size in the world, so the 2D simulation must work in the
    // panel's local units.
    Node& panel = game.Spawn().SetPosition({540, 960, 0}).SetLocalScale(0);
    panel.Add<World2D>();
    Node& wheel = panel.AddChild("wheel");
    wheel.Add<Body2D>(Body2D::Type::Kinematic);
    for (int pin = 0; pin < 8; ++pin) {
        // Pins sit 400 from the hub, the first at 22.5 degrees, so none starts under the arm. A
        // pin at the top reaches 412 while the arm's tip hangs down to 390.
        wheel.Add<CircleCollider2D>(12.f, Vec2(Euler({0, 0, 22.5f + 45.f * pin}) * kUp * 400.f));
    }
    Node& arm = panel.AddChild("arm", Vec3{0, 490, 0});
    auto& body = arm.Add<Body2D>();
    body.hinge = Body2D::Hinge{};
    // The weight hangs below the hinge, and gravity brings the arm back to zero.
    body.SetCenterOfMass({0, -20});
    auto& tip = arm.Add<PolygonCollider2D>(std::vector<Vec2>{{-25, 0}, {25, 0}, {0, -100}});

    // Turns the wheel a quarter round, in as many fixed steps as that speed needs, and returns the
    // widest angle of the arm. It then waits two seconds and checks that the arm hangs straight,
    // so calls can follow one another.
    const auto widestSwing = [&](float degreesPerSecond) {
        float widest = 0;
        for (int step = 0; step < RoundToInt(90 / degreesPerSecond / Time::kFixedStep); ++step) {
            wheel.Rotate({0, 0, -degreesPerSecond * Time::kFixedStep});
            game.app.Step(Time::kFixedStep);
            widest = std::max(widest, DeltaAngle(0, arm.localEuler().z));
        }
        game.Run(2);
        EXPECT_NEAR(DeltaAngle(0, arm.localEuler().z), 0, 0.5f);
        return widest;
    };
    game.Step(2);
    EXPECT_GT(widestSwing(45), 20);
    // The quarter turn now takes a tenth of a second, so pins move far in each step and must not
    // jump over the tip.
    EXPECT_GT(widestSwing(900), 20);
    // Without its collider the arm must stay still, which shows that the pins caused the earlier
    // swings.
    tip.SetEnabled(false);
    EXPECT_LT(widestSwing(45), 0.5f);

    tip.SetEnabled(true);
    body.SetType(Body2D::Type::Static);
    arm.SetLocalEuler({0, 0, 45});
    game.Run(0.5);
    // A static body keeps the angle set by hand, untouched by gravity.
    EXPECT_EQ(arm.localEuler().z, 45);
    body.SetType(Body2D::Type::Dynamic);
    EXPECT_GT(widestSwing(45), 20);
    EXPECT_EQ(arm.localPosition(), Vec3(0, 490, 0));
}

}  // namespace
}  // namespace sudsway::platform
