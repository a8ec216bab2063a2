/*
 * Paints on a textured floor and reads back single texels, so that coverage, strength and edges
 * are checked exactly. A painter changes the alpha of the texture held by the paintable component,
 * the channel counter counts what is left, and the counter text turns that count into words. The
 * tests share one floor setup and change the painter, mesh or texture before painting.
 */
#include "platform/effects/paint.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

constexpr auto kAlpha = ChannelCounter::Channel::Alpha;
// Turns the forward axis to point straight down.
const Quat kDownwards = Euler({90, 0, 0});

// Members are initialised in order, so the game comes first. The floor is 8 units wide and its
// paintable texture 256 texels, which makes 32 texels a unit.
struct Floor {
    test::TestApp game;
    TexturePtr dirt = std::make_shared<Texture>(64, 64, Color32{100, 70, 40, 255});
    Node& node = game.Spawn().SetLocalScale({8, 1, 8});
    MeshRenderer& renderer = node.Add<MeshRenderer>(MeshBuilder().Plane({1, 1}).Build(), Material{.texture = dirt});
    PaintableTexture& paintable = node.Add<PaintableTexture>();
    ChannelCounter& counter = node.Add<ChannelCounter>();
    DecalPainter& washer = game.Spawn().SetRotation(kDownwards).Add<DecalPainter>();
};

TEST(Paint, AStripeIsEvenCrispAndTheSameAtAnyFrameRate) {
    for (const int framesPerSecond : {15, 60, 144}) {
        Floor floor;
        floor.washer.opacity = 0.12f;
        floor.washer.scale = {2, 0.6f, 1};
        floor.washer.node().SetLocalZ(-6).Add<PaintNearby>();
        // Two seconds at 6 units a second carry the nozzle from z -6 to 6, clear of both floor
        // ends at -4 and 4. One hit a frame would give a texel 1.5 hits at 15 frames a second but
        // 14.4 at 144, so hits must follow distance or time instead.
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
            floor.washer.node().Translate(kForward * 6.f / static_cast<float>(framesPerSecond), Space::World);
            floor.game.app.Step(1.0 / framesPerSecond);
        }
        const Texture& texture = floor.paintable.texture();
        for (int y = 0; y < 256; ++y) {
            // A texel spends a little under six hits beneath the nozzle.
            ASSERT_NEAR(texture.At(128, y).a, 87, 8) << framesPerSecond;
            // The nozzle is 2 units or 64 texels wide, so its edge lies 32 texels from column 128.
            ASSERT_LT(texture.At(128 + 29, y).a, 120);
            ASSERT_EQ(texture.At(128 + 32, y).a, 255);
        }
    }
}

TEST(Paint, ABallPaintsExactlyWhatItReachesOfASkewedMesh) {
    Floor floor;
    // Two islands with a gap between them: a floor on the left of the texture and a wall on the right.
    const auto island = [](MeshBuilder builder, float left) {
        // Squeezes u into 0.375 of the texture, which is 96 columns. The second island starts at
        // 0.625 * 256 = column 160.
        return builder.Edit([&](Vertex& vertex) { vertex.uv.x = left + vertex.uv.x * 0.375f; }).Build();
    };
    floor.renderer.mesh = MeshBuilder()
                              .Add(*island(MeshBuilder().Plane({1, 1}), 0))
                              .Add(*island(MeshBuilder().Quad({1, 1}), 0.625f))
                              .Build();
    // A rotation beneath an uneven, mirrored parent scale gives a skew. Keeping the local pose
    // lets that scale act on the mesh.
    floor.node.SetLocalEuler({20, 40, 10}).SetParent(&floor.game.Spawn().SetLocalScale({-1, 2, 0.7f}), Keep::LocalPose);
    // Only the two islands of 96 columns count, not the 64 columns between them.
    EXPECT_EQ(floor.counter.total(), 256 * 192);

    auto& ball = floor.game.Spawn().Add<SpherePainter>();
    ball.radius = 2;
    // So hard an edge leaves a texel either fully painted or untouched.
    ball.hardness = 1000;
    ball.opacity = 0.6f;
    ball.Paint({0.3f, 0.2f, 0}, {1, 0, 0, 0});

    int untouched = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 96; ++x) {
            // Takes the texel's centre to mesh coordinates from -0.5 to 0.5, shared by floor and
            // wall.
            const Vec2 at = Vec2((x + 0.5f) / 96, (y + 0.5f) / 256) - 0.5f;
            for (const auto& [column, place] : {std::pair(x, Vec3(at.x, 0, at.y)), std::pair(x + 160, Vec3(at, 0))}) {
                const float distance = glm::distance(floor.node.ToWorld(place), Vec3{0.3f, 0.2f, 0});
                const int alpha = floor.paintable.texture().At(column, y).a;
                // Counted before the skip below, since the counter includes texels on the rim too.
                untouched += alpha >= 128;
                if (std::abs(distance - 2) < 0.01f) continue;
                // Opacity 0.6 leaves 255 * 0.4 = 102.
                ASSERT_EQ(alpha, distance < 2 ? 102 : 255) << column << ", " << y;
            }
        }
    }
    // Makes sure that a good part was painted, or the comparison below would prove little.
    EXPECT_LT(untouched, 256 * 180);
    EXPECT_EQ(floor.counter.Count(kAlpha), untouched);
}

TEST(Paint, AFloorKeepsItsSharedTextureUntilPaintedAndStartsAgainWithANewOne) {
    Floor floor;
    EXPECT_EQ(floor.counter.Ratio(kAlpha), 1);
    // The first call lands beyond the floor and the second is in another group, so neither may
    // replace the shared texture.
    floor.washer.Paint({0, 0, 30}, kDownwards);
    floor.washer.group = 1;
    floor.washer.Paint({}, kDownwards);
    EXPECT_EQ(floor.renderer.material.texture, floor.dirt);

    floor.washer.group = 0;
    // Clears pending edits, so that the region read next belongs to the following paint alone.
    floor.paintable.texture().TakeEdits();
    floor.washer.Paint({}, kDownwards);
    const Texture::Region edits = floor.renderer.material.texture->TakeEdits();
    // One unit is 32 texels around the centre at 128, hence 112 to 144 with the end excluded.
    EXPECT_EQ(std::tuple(edits.x0, edits.y0, edits.x1, edits.y1), std::tuple(112, 112, 144, 144));
    EXPECT_LT(floor.counter.Ratio(kAlpha), 1);
    EXPECT_EQ(floor.paintable.OriginalAt(128, 128).a, 255);
    EXPECT_EQ(Clone(floor.node).Require<MeshRenderer>().material.texture, floor.dirt);

    // Assigning the texture directly is all it takes; the counter must notice the change by
    // itself.
    floor.renderer.material.texture = floor.dirt;
    EXPECT_EQ(floor.counter.Ratio(kAlpha), 1);
}

TEST(Paint, TheCounterTextReportsTheCleanedShareWithinTheMask) {
    Floor floor;
    // Only the left half has alpha, so 256 * 256 / 2 = 32768 texels count.
    floor.counter.mask = Texture::Generate(256, 256, [](Vec2 uv) { return kWhite.WithAlpha(uv.x < 0.5f); });
    auto& counterText = floor.game.Spawn().Add<ChannelCounterText>();
    counterText.inverse = true;
    counterText.decimalPlaces = 1;
    counterText.format = "{PERCENT}% ({COUNT}/{TOTAL})";
    std::string text;
    counterText.OnText.Subscribe(&counterText, [&](const std::string& shown) { text = shown; });
    floor.game.Step();
    EXPECT_EQ(text, "0.0% (0/32768)");

    floor.washer.scale = {2, 1, 1};
    floor.washer.hardness = 100;
    // The stroke covers columns 96 to 159. The mask keeps 96 to 127, so 32 * 256 = 8192 texels are
    // cleaned, a quarter of the total.
    floor.washer.PaintStroke({0, 0, -20}, {0, 0, 20}, kDownwards);
    floor.game.Step();
    EXPECT_EQ(text, "25.0% (8192/32768)");
    EXPECT_EQ(counterText.currentPercentage, 0.25f);
}

}  // namespace
}  // namespace sudsway::platform
