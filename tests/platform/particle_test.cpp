/*
 * Steps particle systems in a small test scene and compares particle positions and counts with
 * values worked out by hand. The drawing tests submit particles or a line to a draw list that
 * merely keeps the vertices, so size, place and opacity can be read without a renderer. Timing
 * tests run at several frame rates or pause midway, because emission must not depend on how time
 * is cut up.
 */
#include <gtest/gtest.h>

#include "platform/effects/line_renderer.h"
#include "platform/effects/particle_system.h"
#include "platform/ui/canvas.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

// Keeps just the vertices of the latest submission of each kind, since assign replaces what was
// there. Meshes are dropped.
struct RecordingList final : DrawList {
    // Ten units behind the origin, looking along z. The line test relies on this to find its width
    // along x.
    View camera{{0, 0, -10}, kRight, kUp, kForward};
    std::vector<Vertex> world, overlay;

    const View& view() const override { return camera; }
    bool IsVisible(const Bounds&) const override { return true; }
    void AddMesh(const MeshPtr&, const Material&, const Mat4&, bool) override {}
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t>, const Material&, Vec3,
                      bool) override {
        world.assign(vertices.begin(), vertices.end());
    }
    void AddOverlay(std::span<const Vertex> vertices, std::span<const std::uint32_t>, const TexturePtr&, Blend,
                    const std::optional<Rect>&) override {
        overlay.assign(vertices.begin(), vertices.end());
    }
};

// Carries no behaviour; its presence on a parent is what marks the particles below as part of an
// overlay.
class Overlay final : public Component, public IOverlayRoot {};

TEST(Particles, AJetFromAMovingEmitterIsEvenlySpacedAtAnyFrameRate) {
    for (const int framesPerSecond : {20, 60, 144}) {
        test::TestApp game;
        auto& jet = game.Spawn().Add<ParticleSystem>();
        jet.shape.angle = 0;
        jet.startSpeed = 20;
        jet.startLifetime = 0.5f;
        jet.rateOverTime = 200;
        // Passes on the emitter's z speed but not its x speed.
        jet.inheritVelocity = kForward;
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            jet.node().Translate(Vec3{4, 0, 15} / static_cast<float>(framesPerSecond));
            game.app.Step(1.0 / framesPerSecond);
        }
        const std::vector<Vec3> drops = jet.ParticlePositions();
        // 200 a second living 0.5 seconds make 100 alive.
        ASSERT_NEAR(drops.size(), 100, 1);
        for (std::size_t i = 1; i < drops.size(); ++i) {
            // Drops run from oldest to newest. Each flies at 20 + 15 along z while the emitter
            // advances at 15, so neighbours born 1/200 s apart differ by 20/200. In x only the
            // emitter moves, at 4. At 20 frames a second ten drops share a frame and must be
            // spread across it.
            ASSERT_LT(glm::distance(drops[i - 1] - drops[i], Vec3{-4, 0, 20} / 200.f), 1e-3f) << framesPerSecond;
        }
    }
}

TEST(Particles, AClonedBurstSplashesWhereItsParticlesDieAndPlaysAgain) {
    test::TestApp game;
    Node& original = game.Spawn([](Node& node) {
        auto& splash = node.AddChild("splash").Add<ParticleSystem>();
        // Without speed, splash particles stay where they appear, which marks where each shot
        // particle died.
        splash.startSpeed = 0;
        auto& shot = node.Add<ParticleSystem>();
        shot.loop = false;
        shot.rateOverTime = 0;
        shot.bursts = {{0, 5}};
        shot.shape.angle = 0;
        shot.startSpeed = 10;
        shot.startLifetime = 0.5f;
        // Probability 1 with two particles a death turns five deaths into ten splashes.
        shot.subEmitters = {{splash, 1, 2}};
    });
    game.Step(5);
    auto& shot = Clone(original).Require<ParticleSystem>();
    // Read from the clone's own list, so the clone must refer to its own child and not to the
    // original's.
    const ParticleSystem& splash = *shot.subEmitters[0].system;
    game.Run(0.3);
    EXPECT_EQ(shot.particleCount(), 5);
    EXPECT_EQ(splash.particleCount(), 0);
    game.Run(0.9);
    EXPECT_FALSE(shot.isPlaying());
    ASSERT_EQ(splash.particleCount(), 10);
    // Speed 10 for 0.5 seconds ends 5 units ahead.
    EXPECT_LT(glm::distance(splash.ParticlePositions()[0], Vec3{0, 0, 5}), 1e-3f);

    // Deaths in the second run leave nothing behind, so the final count can reach zero.
    shot.subEmitters[0].probability = 0;
    shot.Play();
    game.Step();
    shot.Pause();
    // The pause outlasts the lifetime of 0.5, so five survivors show that paused particles do not
    // age.
    game.Run(1);
    EXPECT_EQ(shot.particleCount(), 5);
    shot.Play();
    game.Run(0.7);
    EXPECT_EQ(shot.particleCount() + splash.particleCount(), 0);
}

TEST(Particles, UnderAnOverlayTheyAreDrawnOnlyWithIt) {
    test::TestApp game;
    Node& canvas = game.Spawn();
    canvas.Add<Overlay>();
    auto& sparks = canvas.AddChild("sparks", Vec3{500, 900, 0}).Add<ParticleSystem>();
    sparks.startSize = 40;
    sparks.Emit(1);
    RecordingList list;
    // Under an overlay the world pass must draw nothing, and the overlay pass draws the quad
    // instead.
    sparks.Submit(list);
    sparks.SubmitOverlay(list, 0.2f, {});
    EXPECT_TRUE(list.world.empty());
    ASSERT_EQ(list.overlay.size(), 4);
    // Half of size 40 is taken from 500 and 900. The opacity of 0.2 gives alpha 255 * 0.2 = 51.
    EXPECT_EQ(list.overlay[0].position, Vec3(480, 880, 0));
    EXPECT_EQ(list.overlay[0].color.a, 51);
}

TEST(Particles, UnderACanvasInTheWorldTheyAreDrawnInTheWorldAtItsScale) {
    test::TestApp game;
    // At this scale the position 100 becomes 1 unit and the size 40 becomes 0.4.
    Node& sign = game.Spawn().SetLocalScale(0.01f);
    sign.Add<Canvas>(Canvas::Mode::World);
    Node& inner = sign.AddChild("inner");
    // The nested canvas sets no mode, so the outer one decides where its particles are drawn.
    inner.Add<Canvas>();
    auto& sparks = inner.AddChild("sparks", Vec3{100, 0, 0}).Add<ParticleSystem>();
    sparks.startSize = 40;
    sparks.startSpeed = 0;
    sparks.Emit(1);
    RecordingList list;
    sparks.Submit(list);
    ASSERT_EQ(list.world.size(), 4);
    const Vec3 middle = (list.world[0].position + list.world[2].position) / 2.f;
    EXPECT_LT(glm::distance(middle, Vec3{1, 0, 0}), 1e-4f);
    // Vertices 0 and 2 are opposite corners, so their distance is the diagonal of the quad.
    EXPECT_NEAR(glm::distance(list.world[0].position, list.world[2].position), 0.4f * std::sqrt(2.f), 1e-4f);
}

TEST(LineRenderer, WidensByItsCurveAndFacesTheCamera) {
    test::TestApp game;
    auto& line = game.Spawn().SetPosition({0, 2, 0}).Add<LineRenderer>();
    // The middle point lies at a quarter of the length, not halfway, so a width taken by point
    // index would show.
    line.points = {{0, 0, 0}, {0, -0.5f, 0}, {0, -2, 0}};
    line.width = {{0, 0}, {1, 2}};
    RecordingList list;
    line.Submit(list);
    ASSERT_FALSE(list.world.empty());
    for (const Vertex& vertex : list.world) {
        const float across = std::abs(vertex.uv.y - 0.5f);
        // Width grows from 0 at y 2 to 2 at y 0, which is 2 - y. At y 1.5 it is 0.5, putting the
        // edges 0.25 from the centre line.
        EXPECT_NEAR(std::abs(vertex.position.x), (2 - vertex.position.y) * across, 1e-4f);
    }
}

}  // namespace
}  // namespace sudsway::platform
