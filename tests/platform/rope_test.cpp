/*
 * Simulates a hanging rope and checks how it holds, tears, sleeps and wakes, and how it is drawn.
 * The fixture hangs it between a carrier node and a hand below that node, with the updater and its
 * solver on the carrier. Tests move the nodes or change the rope, let the game run so that the
 * particles respond, then read the particles or submit a RopeRenderer to a recording draw list.
 * The lists keep placements, meshes and triangle counts, so no picture is needed.
 */
#include "platform/effects/rope.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

/// Keeps where each mesh was put.
struct PlacementList final : DrawList {
    View camera{{0, 0, -10}, kRight, kUp, kForward};
    std::vector<Vec3> places;

    const View& view() const override { return camera; }
    bool IsVisible(const Bounds&) const override { return true; }
    // The fourth column of the world matrix is its translation, so each entry is where the mesh's
    // origin stands in the world.
    void AddMesh(const MeshPtr&, const Material&, const Mat4& world, bool) override { places.emplace_back(world[3]); }
    void AddTriangles(std::span<const Vertex>, std::span<const std::uint32_t>, const Material&, Vec3, bool) override {}
    void AddOverlay(std::span<const Vertex>, std::span<const std::uint32_t>, const TexturePtr&, Blend,
                    const std::optional<Rect>&) override {}
};

struct RopeTest : testing::Test {
    test::TestApp game;
    // These three are declared before carrier because its initialiser fills them through the
    // lambda. Declared after it, they would be set before their own construction.
    Ref<Node> hand;
    Ref<Rope> rope;
    Ref<RopeUpdater> updater;
    Node& carrier = game.Spawn([this](Node& node) {
        // As a bottle does, it wakes with no size and grows later.
        node.SetLocalScale(0);
        updater = node.Add<RopeUpdater>();
        updater->solvers = {node.Add<RopeSolver>()};
        hand = node.AddChild("hand", Vec3{1.5f, 2, 0});
        rope = node.AddChild("rope").Add<Rope>();
        rope->path = {{-1.5f, 2, 0}, {0, 1, 0}, {1.5f, 2, 0}};
        // Index -1 is the last particle. The hand stands at the path's end, {1.5, 2, 0}, so the
        // attachment does not stretch the rope at first.
        rope->attachments = {{0, node}, {-1, hand}};
    });

    // Two steps pass while the scale is 0 and then the carrier grows, so each RopeTest starts from
    // a rope that woke with no size.
    RopeTest() {
        game.Step(2);
        carrier.SetLocalScale(1);
    }

    // Sums the gaps between neighbouring particles. It suits a whole rope, as the gap between torn
    // halves would be counted too.
    float Length() const {
        const std::span<const Vec3> points = rope->particles();
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
        return length;
    }
};

TEST_F(RopeTest, HoldsTogetherUnderHardSteeringAndThenSleepsOnTheRun) {
    const float laidLength = Length();
    const auto run = [&] {
        // 15 units a second at 60 frames a second, a quarter of a unit per frame.
        carrier.Translate(kForward * 15.f / 60.f);
        game.Step();
    };
    for (int frame = 0; frame < 300; ++frame) {
        // Swings the hand between -0.5 and 1.5 across the carrier while both move forward.
        hand->SetLocalX(0.5f + std::sin(frame * 0.3f));
        run();
        ASSERT_LT(glm::distance(rope->particles().back(), hand->position()), 1e-3f);
        ASSERT_NEAR(Length(), laidLength, laidLength * 0.1f);
    }
    EXPECT_FALSE(rope->isAsleep());
    // The hand now keeps its place on the carrier, so the rope can come to rest relative to it
    // although both still move through the world.
    for (int frame = 0; frame < 600; ++frame) run();
    EXPECT_TRUE(rope->isAsleep());
    // Asleep, the rope must still travel with the carrier and not trail behind.
    EXPECT_NEAR(rope->particles()[6].z, carrier.position().z, 0.02f);

    hand->SetLocalY(2.1f);
    run();
    EXPECT_FALSE(rope->isAsleep());
}

TEST_F(RopeTest, TornHalvesShrinkAndHangFromTheirEnds) {
    rope->stiffness = 0.8f;
    game.Run(3);
    rope->tearingEnabled = true;
    // Keeps the shrinking halves from tearing further, which would change the count of 14 below.
    rope->tearResistanceMultiplier = 9900;
    rope->stretchingScale = 0.25f;
    rope->Tear(rope->elementCount() / 2);
    game.Run(6);
    const std::span<const Vec3> points = rope->particles();
    ASSERT_EQ(points.size(), 14);
    // Each half was laid about 1.8 long. At a quarter of that it hangs some 0.46 below its holder
    // at height 2, which gives 1.54. Particle 6 is the loose end of one half and 7 that of the
    // other.
    EXPECT_LT(glm::distance(points[6], Vec3{-1.5f, 1.54f, 0}), 0.05f);
    EXPECT_LT(glm::distance(points[7], Vec3{1.5f, 1.54f, 0}), 0.05f);
}

TEST_F(RopeTest, AChainAtRestFollowsItsRopeWhenItIsMovedOrCarried) {
    auto& chain = rope->node().Add<RopeRenderer>();
    chain.style = RopeRenderer::Style::Chain;
    chain.radius = 0.05f;
    // Submits anew on each call, so it tells where the links are drawn now. The last one added is
    // at the hand's end.
    const auto lastLink = [&] {
        PlacementList list;
        chain.Submit(list);
        return list.places.back();
    };
    game.Run(12);
    ASSERT_TRUE(rope->isAsleep());
    EXPECT_LT(glm::distance(lastLink(), hand->position()), 0.15f);

    // The rope is asleep here, so the move has to wake it and the links have to follow.
    hand->SetLocalY(3);
    game.Run(3);
    EXPECT_LT(glm::distance(lastLink(), hand->position()), 0.15f);
    // Carried as a whole, the rope keeps its shape in its own space.
    carrier.Translate({0, 0, 5});
    // Links kept at their old places in the world would now be 5 away from the hand.
    game.Step();
    EXPECT_LT(glm::distance(lastLink(), hand->position()), 0.15f);
}

TEST(Polyline, ACurveLaidAgainKeepsNothingOfTheLast) {
    const std::vector<Vec3> longer{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {5, 0, 0}}, shorter{{0, 1, 0}, {0, 1, 2}};
    Polyline curve(longer);
    curve.Through(shorter);
    const Polyline fresh(shorter);
    EXPECT_FLOAT_EQ(curve.length(), fresh.length());
    // The shorter curve is 2 long, so -1 and 9 lie off its two ends, and 9 is where points left
    // from the longer curve would show.
    for (const float distance : {-1.f, 0.5f, 1.5f, 2.f, 9.f}) EXPECT_EQ(curve.At(distance), fresh.At(distance));
}

TEST_F(RopeTest, TearsWhenOverstretchedOnlyIfAllowed) {
    // Pulls the ends 13.5 apart on a rope laid about 3.6 long.
    hand->SetLocalX(12);
    game.Run(1);
    EXPECT_FALSE(rope->isTorn());
    rope->tearingEnabled = true;
    // The stretch is already there, so one step is enough once tearing is allowed.
    game.Step();
    EXPECT_TRUE(rope->isTorn());
}

TEST_F(RopeTest, MovesOnlyWhileListedAndNear) {
    auto& pump = rope->node().Add<RopePump>();
    // Empties the updater's list and keeps the solvers for later.
    const auto solvers = std::exchange(updater->solvers, {});
    // With the hand switched off nothing holds this end, so it falls as soon as the rope is
    // simulated.
    hand->SetActive(false);
    game.Run(1);
    EXPECT_EQ(pump.time, 0);

    updater->solvers = solvers;
    Node& camera = game.Spawn().SetPosition({0, 0, -200});
    camera.Add<Camera>();
    game.Run(1);
    EXPECT_NEAR(pump.time, 5, 0.1f);
    // From 200 away the pump's time runs on, but the loose end is still at the height where it was
    // laid.
    EXPECT_NEAR(rope->particles().back().y, 2, 1e-3f);

    camera.SetLocalZ(-10);
    game.Run(3);
    EXPECT_LT(rope->particles().back().y, -1);
}

/// Keeps each mesh that is added, with where it stands.
class LinkRecording final : public DrawList {
public:
    struct Link {
        MeshPtr mesh;
        Vec3 at;
    };
    std::vector<Link> links;
    View eye;

    const View& view() const override { return eye; }
    bool IsVisible(const Bounds&) const override { return true; }
    void AddMesh(const MeshPtr& mesh, const Material&, const Mat4& world, bool) override {
        links.push_back({mesh, Vec3(world[3])});
    }
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Material&, Vec3,
                      bool castsShadow) override {
        // Three indices make a triangle. Those in castingTriangles are counted in triangles as
        // well.
        triangles += indices.size() / 3;
        if (castsShadow) castingTriangles += indices.size() / 3;
        Extend(outline, vertices);
    }
    void AddShadowTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Material&) override {
        standInTriangles += indices.size() / 3;
        Extend(standInOutline, vertices);
    }
    void AddOverlay(std::span<const Vertex>, std::span<const std::uint32_t>, const TexturePtr&, Blend,
                    const std::optional<Rect>&) override {}

    std::size_t triangles = 0, castingTriangles = 0, standInTriangles = 0;
    // Both boxes start inside out, so that the first vertex sets both corners.
    Bounds outline{Vec3{1e9f}, Vec3{-1e9f}}, standInOutline{Vec3{1e9f}, Vec3{-1e9f}};

private:
    static void Extend(Bounds& bounds, std::span<const Vertex> vertices) {
        for (const Vertex& vertex : vertices) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
    }
};

// A near rope casts its shadow through a plainer tube of the same outline, and a coarse one through itself.
TEST_F(RopeTest, ANearRopesShadowIsCastByAPlainerTubeOfTheSameOutline) {
    auto& look = rope->node().Add<RopeRenderer>();
    look.radius = 0.05f;
    game.Run(1);
    LinkRecording near;
    near.eye.position = {0, 1.5f, -0.3f};
    look.Submit(near);
    EXPECT_EQ(near.castingTriangles, 0u);
    EXPECT_GT(near.standInTriangles, 0u);
    EXPECT_LT(near.standInTriangles, near.triangles / 2);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(near.standInOutline.min[axis], near.outline.min[axis], look.radius / 4) << axis;
        EXPECT_NEAR(near.standInOutline.max[axis], near.outline.max[axis], look.radius / 4) << axis;
    }

    LinkRecording far;
    far.eye.position = {0, 1.5f, -30};
    look.Submit(far);
    EXPECT_EQ(far.castingTriangles, far.triangles);
    EXPECT_EQ(far.standInTriangles, 0u);
}

// A rope seen from farther is drawn with fewer triangles, counted in radii as drawn, so that a scaled rope is judged
// by its size on screen. Its outline must not shrink or swell where the sides change.
TEST_F(RopeTest, ARopeIsCoarserFartherFromTheEyeAndKeepsItsOutline) {
    auto& look = rope->node().Add<RopeRenderer>();
    look.style = RopeRenderer::Style::Twisted;
    look.radius = 0.01f;
    game.Run(1);
    const auto drawnFrom = [&](float distance, float scale = 1) {
        LinkRecording list;
        // Scales the eye's place as the rope is scaled: a distance of 1 at scale 4 puts the eye at
        // {0, 6, -4}, which sees the enlarged rope as {0, 1.5, -1} sees the plain one.
        list.eye.position = Vec3{0, 1.5f, -distance} * scale;
        look.Submit(list);
        return list;
    };
    const LinkRecording near = drawnFrom(0.3f);
    std::size_t last = near.triangles;
    std::vector<std::size_t> counts;
    for (const float distance : {1.f, 3.f, 6.f}) {
        const LinkRecording far = drawnFrom(distance);
        // Compared with the distance before, not just with the nearest, so the triangles must drop
        // at each step.
        EXPECT_LT(far.triangles, last) << distance;
        last = far.triangles;
        counts.push_back(last);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(far.outline.min[axis], near.outline.min[axis], look.radius) << distance << " " << axis;
            EXPECT_NEAR(far.outline.max[axis], near.outline.max[axis], look.radius) << distance << " " << axis;
        }
    }
    // Four times the size, seen from four times as far, is drawn alike.
    rope->node().SetLocalScale(4);
    // No step runs after the scaling, so the particles are unchanged and what differs is the size
    // drawn.
    EXPECT_EQ(drawnFrom(1, 4).triangles, counts[0]);
    EXPECT_EQ(drawnFrom(3, 4).triangles, counts[1]);
}

// Far links are drawn coarser. They must keep the size and place of the near ones, or a chain would shrink, gap or
// jump where its links change.
TEST_F(RopeTest, AChainIsCoarserOnlyFarFromTheEyeAndKeepsItsLinksSize) {
    auto& chain = rope->node().Add<RopeRenderer>();
    chain.style = RopeRenderer::Style::Chain;
    chain.radius = 0.02f;
    game.Run(1);
    LinkRecording list;
    // The eye is at the carrier's end of the rope, so the first link is beside it and the last
    // about 3 units away.
    list.eye.position = {-1.5f, 2, 0};
    chain.Submit(list);
    ASSERT_GT(list.links.size(), 20u);

    const LinkRecording::Link& nearest = list.links.front();
    const LinkRecording::Link& farthest = list.links.back();
    EXPECT_LT(glm::distance(nearest.at, list.eye.position), 0.1f);
    ASSERT_NE(nearest.mesh, farthest.mesh);
    EXPECT_LT(farthest.mesh->indices().size(), nearest.mesh->indices().size() / 2);
    // Facets round the ends and the wire differently, by a pixel where the coarse link is drawn.
    const Bounds& fine = nearest.mesh->bounds();
    // Bounds are in the mesh's own space, so the two links can be compared although they stand in
    // different places.
    const Bounds& coarse = farthest.mesh->bounds();
    const Vec3 size = fine.max - fine.min;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(coarse.min[axis], fine.min[axis], 0.06f * size[axis]) << axis;
        EXPECT_NEAR(coarse.max[axis], fine.max[axis], 0.06f * size[axis]) << axis;
    }
}

}  // namespace
}  // namespace sudsway::platform
