/*
 * Draws small scenes into an offscreen picture and compares pixels, draw calls, triangles and
 * resident resources with what the scene should give. The fixture holds a game with a camera and
 * an environment; a test places shapes with Put, changes the settings it is about, then calls
 * Draw, which steps the game, renders and captures. At projects a world point through the camera
 * and reads the captured picture there, so it answers for the last Draw and for a camera that has
 * not moved since. Statistics are mostly compared with an earlier frame's, so that the difference
 * counts.
 */
#include "platform/render/renderer.h"

#include <gmock/gmock.h>

#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/portrait.h"
#include "platform/render/render_pass.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

// A quarter of the 1080 by 1920 canvas on each side, which is why OnCanvas divides by 4.
constexpr int kWidth = 270, kHeight = 480;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Compares red, green and blue and leaves alpha out. The margin of 0.03 is about 7 steps of 255.
MATCHER_P(LooksLike, color, "") {
    const Color error = arg - color;
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.03f;
}

// Unlit, so the sun and shadows do not change the colour given, and blends can be worked out by
// hand. Fog still applies unless the material turns it off.
Material Flat(Color color, Blend blend = Blend::Opaque) {
    return {.color = color, .shading = Shading::Unlit, .blend = blend};
}

// Adds a rectangle in canvas units, whose y grows upwards, as one overlay quad. The corners go
// lower left, lower right, upper left, upper right. The two triangles share the diagonal from 1 to
// 2 and wind in opposite ways, so culling by winding would lose half of the panel.
void AddPanel(DrawList& list, Rect place, const TexturePtr& texture, Color color = kWhite,
              std::optional<Rect> clip = {}) {
    std::vector<Vertex> corners;
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        corners.push_back({.position = {place.min + uv * place.size(), 0}, .uv = uv, .color = Color32::From(color)});
    }
    list.AddOverlay(corners, std::array<std::uint32_t, 6>{0, 1, 2, 1, 2, 3}, texture, Blend::Alpha, clip);
}

/// The camera looks down z from the origin, at a black sky.
class RendererTest : public testing::Test {
protected:
    // With a black sky an uncovered pixel is black, and a half-transparent colour over it comes
    // out as that colour times its opacity.
    RendererTest() { environment.skyColor = environment.horizonColor = kBlack; }

    // Gives the mesh a node of its own and returns the renderer, through which a test moves,
    // reparents or destroys that node. The reference must not be used once the node is destroyed.
    MeshRenderer& Put(MeshPtr mesh, Vec3 position, Material material = {}) {
        return game.Spawn().SetPosition(position).Add<MeshRenderer>(std::move(mesh), std::move(material));
    }

    // Steps the game first, so that the picture shows the scene after the test's latest changes.
    // The capture replaces the last picture, and the statistics are of this frame alone.
    FrameStats Draw(const std::function<void(DrawList&)>& addOverlay = {}) {
        game.Step();
        const FrameStats stats = renderer->Draw(kWidth, kHeight, addOverlay);
        picture.emplace(renderer->Capture());
        return stats;
    }

    // {540, 1910} reads the picture at 135, 477.5, close to its top edge. Needs a Draw first,
    // since picture is empty until then.
    Color OnCanvas(Vec2 point) const { return picture->At(point.x / 4, point.y / 4).ToColor(); }
    Color At(Vec3 point) const { return OnCanvas(camera.WorldToScreen(point)); }

    // The order of the fields matters: camera and environment are spawned from game, so it must be
    // built before them, and the renderer, declared later, is destroyed before it.
    test::TestApp game;
    Camera& camera = game.Spawn().Add<Camera>();
    Environment& environment = game.Spawn().Add<Environment>();
    std::unique_ptr<Renderer> renderer = Renderer::Offscreen();
    MeshPtr quad = MeshBuilder().Quad({2, 2}).Build();
    std::optional<Texture> picture;
};

TEST_F(RendererTest, AFloorShowsItsOwnColourInTheSunAndIsShadedAndFogged) {
    const Color tile = Color::Hex(0xE3EAF4);
    camera.node().SetPosition({0, 6, 0}).SetEuler({20, 0, 0});
    environment.sunDirection = {1, -1, 0};
    Put(MeshBuilder().Plane({400, 400}).Build(), {0, 0, 0}, {.color = tile});
    // The light moves one unit along x for each unit it falls, so from height 8 the shadow lands
    // at {0, 0, 10}, in view, while the ball itself is off to the side.
    Put(MeshBuilder().Sphere(1).Build(), {-8, 8, 10});
    Draw();

    // Three units short of the shadow's middle, where a ball of radius 1 does not reach.
    EXPECT_THAT(At({0, 0, 7}), LooksLike(tile));
    EXPECT_LT(At({0, 0, 10}).r, tile.r - 0.15f) << "a caster out of view still casts";
    EXPECT_GT(At({0, 0, 10}).r, 0.5f);
    EXPECT_THAT(At({0, 0, 160}), LooksLike(environment.horizonColor));
}

TEST_F(RendererTest, AShadowFollowsItsCasterAndLeavesNothingWhereItWas) {
    const Color tile = Color::Hex(0xE3EAF4);
    camera.node().SetPosition({0, 6, 0}).SetEuler({20, 0, 0});
    environment.sunDirection = {1, -1, 0};
    // A floor that casts would fill the whole map.
    Put(MeshBuilder().Plane({400, 400}).Build(), {0, 0, 0}, {.color = tile}).castsShadow = false;
    // From height 1.5 the middle of the shadow falls at x = -1, so the point at -0.8 lies well
    // inside it.
    Node& ball = Put(MeshBuilder().Sphere(1).Build(), {-2.5f, 1.5f, 10}).node();
    Draw();
    EXPECT_LT(At({-0.8f, 0, 10}).r, tile.r - 0.15f);

    // Four units along z is more than the ball's width of 2, so the old place must be fully lit. A
    // shadow map kept from the frame before would still darken it.
    ball.SetPosition({-2.5f, 1.5f, 14});
    Draw();
    EXPECT_THAT(At({-0.8f, 0, 10}), LooksLike(tile));
    EXPECT_LT(At({-0.8f, 0, 14}).r, tile.r - 0.15f);
}

TEST_F(RendererTest, TheSkyPalesToItsHorizonAndHasItsColourBelowIt) {
    environment.skyColor = kBlue;
    environment.horizonColor = kRed;
    struct View {
        // A negative pitch raises the camera.
        float pitch;
        Color top;
    };
    // Raised, and lowered so far that no sky is left in view.
    for (const View& view : {View{-20, kBlue}, View{60, kRed}}) {
        camera.node().SetEuler({view.pitch, 0, 0});
        Draw();
        EXPECT_THAT(OnCanvas({540, 1910}), LooksLike(view.top)) << "pitched by " << view.pitch;
        EXPECT_THAT(OnCanvas({540, 10}), LooksLike(kRed)) << "pitched by " << view.pitch;
    }
    camera.node().SetEuler({-20, 0, 0});
    Draw();
    const Color between = OnCanvas({540, 450});
    EXPECT_GT(between.r, 0.1f);
    EXPECT_GT(between.b, 0.1f);
}

TEST_F(RendererTest, WhatTheSceneHoldsIsMadeReadyBeforeItIsSeen) {
    // Stands behind the camera, so it is not in view, yet its mesh and its texture both count as
    // resident after the first frame.
    Put(quad, {0, 0, -10}, {.texture = std::make_shared<Texture>(4, 4, Color32::From(kRed))});
    EXPECT_EQ(Draw().drawCalls, 1);
    EXPECT_EQ(renderer->residentCount(), 2);
}

TEST_F(RendererTest, CopiesShareACallAndWhatCannotBeSeenCostsNothing) {
    // Without shadows, casters add no calls or triangles of their own to the counts below.
    environment.shadowDistance = 0;
    camera.layerDistances[3] = 15;
    camera.cullingMask = ~MaskOf(4);
    const FrameStats empty = Draw();
    // Two of the five quads remain: the third is behind the camera, the fourth is at 20 where
    // layer 3 ends at 15, and the fifth is on the masked layer 4. Two quads make 4 triangles, and
    // they share one call although their colours differ.
    Put(quad, {-2, 0, 10}, Flat(kRed));
    Put(quad, {2, 0, 10}, Flat(kGreen)).node().SetLayer(3);
    Put(quad, {0, 0, -10}, Flat(kBlue));
    Put(quad, {0, 0, 20}, Flat(kBlue)).node().SetLayer(3);
    Put(quad, {0, 0, 10}, Flat(kBlue)).node().SetLayer(4);
    const FrameStats stats = Draw();

    EXPECT_EQ(stats.drawCalls, empty.drawCalls + 1);
    EXPECT_EQ(stats.triangles, empty.triangles + 4);
    EXPECT_THAT(At({-2, 0, 10}), LooksLike(kRed));
    EXPECT_THAT(At({2, 0, 10}), LooksLike(kGreen));
}

TEST_F(RendererTest, OnlyAGlossySurfaceShinesAndEveryKindFadesIntoTheFog) {
    // The surfaces are blue, so red above 0.3 on the near quad tells of the highlight, and full
    // red on the far one tells of the fog.
    environment.horizonColor = kRed;
    // Straight behind the camera, so that a quad facing it mirrors the sun.
    environment.sunDirection = {0, 0, 1};
    const auto cutout = std::make_shared<Texture>(2, 2, Color32::From(kBlue));
    struct Kind {
        const char* name;
        Material material;
    };
    const Kind kinds[] = {
        {"matte", {.color = kBlue, .gloss = 0}},
        {"glossy", {.color = kBlue, .gloss = 1}},
        {"unlit", Flat(kBlue)},
        {"cut out", {.color = kBlue, .gloss = 0, .blend = Blend::Cutout, .texture = cutout}},
        {"blended", {.color = kBlue.WithAlpha(0.9f), .gloss = 1, .blend = Blend::Alpha}},
    };
    // In the shadows' reach, beyond it, and beyond the fog's end.
    for (const float depth : {10.f, 40.f}) {
        for (const Kind& kind : kinds) {
            // Sized by its depth, the near quad covers the same part of the picture at 10 and at
            // 40.
            MeshRenderer& near = Put(MeshBuilder().Quad({depth, depth}).Build(), {0, 0, depth}, kind.material);
            MeshRenderer& far = Put(MeshBuilder().Quad({300, 300}).Build(), {0, 0, 180}, kind.material);
            Draw();
            // Gloss alone is not enough: an unlit material must stay without a highlight whatever
            // its gloss.
            const bool shines = kind.material.gloss > 0 && kind.material.shading == Shading::Lit;
            EXPECT_EQ(At({0, 0, depth}).r > 0.3f, shines) << kind.name << " at " << depth;
            EXPECT_GT(At({0, 0, depth}).b, 0.5f) << kind.name << " at " << depth;
            // The near quad hides the far one, so it has to go before the far point can be read.
            near.node().Destroy();
            Draw();
            EXPECT_THAT(At({0, 0, 180}), LooksLike(kRed)) << kind.name;
            far.node().Destroy();
        }
    }
}

// Below the horizon and past the fog's end, a fogged surface would show the very colour that is already there.
TEST_F(RendererTest, WhatTheFogHidesBelowTheHorizonIsNotDrawn) {
    environment.horizonColor = kRed;
    environment.shadowDistance = 0;
    environment.fogStart = 20;
    environment.fogEnd = 60;
    const FrameStats empty = Draw();
    const Vec3 below{0, -5, 100}, above{0, 5, 100};
    // At depth 100 the quad is past fogEnd, and it lies below eye height. Leaving it out changes
    // no pixel, so the triangle count is what tells.
    MeshRenderer& lost = Put(quad, below, {.color = kBlue});
    EXPECT_EQ(Draw().triangles, empty.triangles);
    EXPECT_THAT(At(below), LooksLike(kRed));
    // A photograph on a clear background shows it.
    const Texture photo = renderer->Photograph({kWidth, kHeight}, {.clearBackground = true});
    // The photograph is as large as the picture, so canvas units are divided by 4 here too.
    const Vec2 onPhoto = camera.WorldToScreen(below) / 4.f;
    EXPECT_EQ(photo.At(onPhoto.x, onPhoto.y).a, 255);

    // Above the horizon the sky lies behind it.
    MeshRenderer& high = Put(quad, above, {.color = kBlue});
    // Two triangles for the high quad, while the lost one is still left out.
    EXPECT_EQ(Draw().triangles, empty.triangles + 2);
    high.node().Destroy();

    // Nor is it hidden while something that the fog does not touch could lie behind it.
    Material clear = Flat(kGreen);
    clear.fog = false;
    // At depth 150 this quad is farther than the lost one, though the two do not overlap on the
    // picture. Being farther is enough to bring the lost quad back, and two triangles each make
    // the 4.
    Put(quad, {0, 0, 150}, clear);
    EXPECT_EQ(Draw().triangles, empty.triangles + 4);
    EXPECT_THAT(At(below), LooksLike(kRed));
    lost.material.fog = false;
    Draw();
    EXPECT_GT(At(below).b, 0.5f);
}

TEST_F(RendererTest, NothingButTheSubjectPassesBetweenItAndTheCamera) {
    constexpr int kHand = 5;
    environment.shadowDistance = 0;
    Node& subject = game.Spawn().SetPosition({0, 0, 10});
    camera.subject = subject;
    camera.handLayers = MaskOf(kHand);
    const FrameStats empty = Draw();

    // Past the subject: left out. Just short of it: partly faded, also where it is opaque.
    Put(quad, {-1, 0, 6}, Flat(kRed));
    Put(quad, {1.5f, 5.5f, 10.1f}, Flat(kGreen));
    // A hand stays whole on what it let go of, and what a hand holds fades as anything else does.
    Node& letGo = Put(quad, {1, -0.5f, 6}, Flat(kGreen)).node();
    // SetParent keeps the world position, so the hand is still at {1, 1.5, 6}, where At looks for
    // it. Its layer keeps it whole although its parent is left out.
    Put(quad, {1, 1.5f, 6}, Flat(kBlue)).node().SetLayer(kHand).SetParent(&letGo);
    Node& holding = game.Spawn().SetLayer(kHand);
    holding.SetParent(&subject);
    // This quad is below the subject in the tree, but a hand comes between them, so it counts as
    // held and not as a part of the subject.
    Put(quad, {-1, 1.5f, 5}, Flat(kRed)).node().SetParent(&holding);
    // Four triangles are the partly faded green quad and the blue hand. The other three quads are
    // left out altogether.
    EXPECT_EQ(Draw().triangles, empty.triangles + 4);
    EXPECT_THAT(At({-1, 0, 6}), LooksLike(kBlack));
    EXPECT_GT(At({1.5f, 5.5f, 10.1f}).g, 0.05f);
    EXPECT_LT(At({1.5f, 5.5f, 10.1f}).g, 0.95f);
    EXPECT_THAT(At({1, -0.5f, 6}), LooksLike(kBlack));
    EXPECT_THAT(At({1, 1.5f, 6}), LooksLike(kBlue));
    EXPECT_THAT(At({-1, 1.5f, 5}), LooksLike(kBlack));

    // Not the subject's own looks, nor a floor that runs on past it, nor what stands beyond.
    Put(quad, {0, 1, 6}, Flat(kBlue)).node().SetParent(&subject);
    // Runs from z = -2 to 18, under the camera and on past the subject at 10.
    Put(MeshBuilder().Plane({2, 20}).Build(), {0, -1, 8}, Flat(kGreen));
    Put(quad, {2.5f, 0, 12}, Flat(kRed));
    Draw();
    EXPECT_THAT(At({0, 1, 6}), LooksLike(kBlue));
    EXPECT_THAT(At({0, -1, 3}), LooksLike(kGreen));
    EXPECT_THAT(At({2.5f, 0, 12}), LooksLike(kRed));
}

TEST_F(RendererTest, AThingFadesAsOneWithItsPartsAndEffectsAndIsGoneBeforeItReachesTheHands) {
    constexpr int kHand = 5;
    environment.shadowDistance = 0;
    Node& subject = game.Spawn().SetPosition({0, -6, 8});
    camera.subject = subject;
    camera.handLayers = MaskOf(kHand);
    // The hand reaches three units past the subject's node. One that rides on something far ahead reaches nothing.
    Put(quad, {0, -4, 11}, Flat(kBlue)).node().SetLayer(kHand).SetParent(&subject);
    // With no tie to the subject, this hand must not push the limit out to 30, or the three things
    // built below would lie short of it.
    Put(quad, {-3, 5, 30}, Flat(kBlue)).node().SetLayer(kHand);

    // An opaque body below the horizon, and a pane and a puff of particles, each farther than the last.
    struct Thing {
        // The front is the depth of the body, the nearest part. The pane and the puff lie 2 and 4
        // farther, so fading each part by its own depth would give them different opacities.
        float x, front;
        Vec3 Body() const { return {x, -2, front}; }
        Vec3 Pane() const { return {x, 0.5f, front + 2}; }
        Vec3 Puff() const { return {x, 3, front + 4}; }
    };
    const auto build = [&](const Thing& thing) {
        // The group nodes share one spawn place and the parts are placed in the world, so the
        // depth of a thing has to come from its parts and not from this node.
        Node& node = game.Spawn();
        node.Add<FadeGroup>();
        Put(quad, thing.Body(), Flat(kRed)).node().SetParent(&node);
        Put(quad, thing.Pane(), Flat(kGreen, Blend::Alpha)).node().SetParent(&node);
        Node& effect = game.Spawn().SetPosition(thing.Puff());
        effect.SetParent(&node);
        auto& puff = effect.Add<ParticleSystem>();
        // A puff that holds still: no steady rate, one burst, no speed, and a life that outlasts
        // the frames drawn here. Its size of 2 matches the quads.
        puff.rateOverTime = 0;
        puff.bursts = {{0, 1}};
        puff.startSpeed = 0;
        puff.startLifetime = 100;
        puff.startSize = 2;
        puff.material.texture = std::make_shared<Texture>(1, 1, Color32::From(kWhite));
    };
    // The hand is at 11. A body at 12 is whole, at 11.1 it is partly faded, and at 11 it is gone
    // together with its pane at 13 and its puff at 15, though both are farther than the whole
    // body. The x values set the three side by side without overlap.
    const Thing whole{-2.2f, 12}, fading{0, 11.1f}, gone{2.2f, 11};
    for (const Thing& thing : {whole, fading, gone}) build(thing);
    Draw();

    EXPECT_THAT(At(whole.Body()), LooksLike(kRed));
    EXPECT_THAT(At(whole.Pane()), LooksLike(kGreen));
    EXPECT_THAT(At(whole.Puff()), LooksLike(kWhite));
    // Over black, the red left of a pure red body is its opacity. The pane's green and the white
    // puff's red are then held to the same value.
    const float fade = At(fading.Body()).r;
    EXPECT_GT(fade, 0.05f);
    EXPECT_LT(fade, 0.95f);
    EXPECT_NEAR(At(fading.Pane()).g, fade, 0.03f) << "its parts fade together";
    EXPECT_NEAR(At(fading.Puff()).r, fade, 0.03f) << "and so do its effects";
    for (const Vec3& part : {gone.Body(), gone.Pane(), gone.Puff()}) EXPECT_THAT(At(part), LooksLike(kBlack));
    EXPECT_THAT(At({0, -4, 11}), LooksLike(kBlue));
}

TEST_F(RendererTest, AMirroredNodeKeepsItsFaceAndItsLight) {
    Put(quad, {0, 2, 10});
    // A scale of -1 along x reverses the winding of the triangles, and culling that ignored this
    // would drop the quad.
    Put(quad, {0, -2, 10}).node().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_GT(At({0, 2, 10}).r, 0.8f);
    EXPECT_THAT(At({0, -2, 10}), LooksLike(At({0, 2, 10})));
}

TEST_F(RendererTest, BlendsFromBackToFrontUnlessOrderSaysOtherwise) {
    Put(quad, {0, 0, 10}, Flat(kRed.WithAlpha(0.5f), Blend::Alpha));
    // Added later but farther, so it is drawn first: half green over black is 0.5, then half red
    // leaves 0.25 of it and adds 0.5 of its own.
    MeshRenderer& behind = Put(quad, {0, 0, 10.5f}, Flat(kGreen.WithAlpha(0.5f), Blend::Alpha));
    Draw();
    EXPECT_THAT(At({0, 0, 10}), LooksLike(Color{0.5f, 0.25f, 0}));
    // A higher order is drawn later, whatever the depth. Green now goes on last, which swaps the
    // two values.
    behind.material.order = 1;
    Draw();
    EXPECT_THAT(At({0, 0, 10}), LooksLike(Color{0.25f, 0.5f, 0}));
}

TEST_F(RendererTest, FollowsEditsOfATextureAndFreesWhatIsGone) {
    auto texture = std::make_shared<Texture>(4, 4, Color32::From(kRed));
    // Keeps neighbouring texels from mixing, so that a single edited one shows its pure colour.
    texture->filter = Texture::Filter::Nearest;
    // Moves the fixture's own pointer out, so that the fixture does not keep the mesh alive once
    // the sign is destroyed. The quad field must not be used after this.
    MeshRenderer& sign = Put(std::move(quad), {0, 0, 10}, {.shading = Shading::Unlit, .texture = texture});
    Draw();
    const std::span<Color32> texels = texture->Edit({2, 2, 4, 4});
    // The span is indexed over the whole texture and not the edited region, so texel 3, 3 is at 3
    // + 3 * 4 = 15. With 4 texels over 2 units it covers 0.5 to 1 on both axes, and 0.75 is its
    // middle.
    texels[3 + 3 * 4] = Color32::From(kGreen);
    Draw();
    EXPECT_THAT(At({0.75f, 0.75f, 10}), LooksLike(kGreen));
    EXPECT_THAT(At({0.75f, -0.75f, 10}), LooksLike(kRed));

    EXPECT_EQ(renderer->residentCount(), 2);
    // The sign's material holds the texture too, so both have to go before it can be freed.
    texture.reset();
    sign.node().Destroy();
    Draw();
    EXPECT_EQ(renderer->residentCount(), 0);
}

TEST_F(RendererTest, ClipsTheOverlayAndPutsBarsBesideAWideWindow) {
    // Calls the renderer directly, as OnCanvas reckons with a window of kWidth. In 370 pixels the
    // canvas takes 50 to 319, with a bar of 50 on each side. Red reaches past the canvas and must
    // be cut there, and green is clipped to pixels 50 to 184 of rows 0 to 239.
    renderer->Draw(kWidth + 100, kHeight, [](DrawList& list) {
        AddPanel(list, {{-500, 0}, {1500, 1920}}, {}, kRed);
        AddPanel(list, {{0, 0}, {1080, 1920}}, {}, kGreen, Rect{{0, 0}, {540, 960}});
    });
    const Texture window = renderer->Capture();
    EXPECT_THAT(window.At(49, 100).ToColor(), LooksLike(kBlack));
    EXPECT_THAT(window.At(50, 100).ToColor(), LooksLike(kGreen));
    EXPECT_THAT(window.At(50, 300).ToColor(), LooksLike(kRed));
    EXPECT_THAT(window.At(319, 100).ToColor(), LooksLike(kRed));
    EXPECT_THAT(window.At(320, 100).ToColor(), LooksLike(kBlack));
}

TEST_F(RendererTest, TheWorldShowsWhereverTheOverlayLetsItThrough) {
    Put(MeshBuilder().Quad({100, 100}).Build(), {0, 0, 10}, Flat(kRed));
    auto holed = std::make_shared<Texture>(2, 2, Color32::From(kGreen));
    // Clears the lower left texel, which the panel stretches over its own lower left corner, where
    // {20, 20} lies.
    holed->Edit()[0] = Color32::From(kClear);
    struct Strip {
        Rect place;
        Color color;
        TexturePtr texture;
        Vec2 seen;
        Color expected;
    };
    // Points 10 units either side of an edge, such as 390 and 410 about 400, catch a world left
    // out over too large an area. The half-clear strip has to follow a solid one: over a kept
    // green pixel it would give green, over the red world it gives half of each.
    const Strip strips[] = {
        {{{0, 0}, {1080, 400}}, kGreen, {}, {540, 410}, kRed},
        {{{0, 0}, {1080, 400}}, kGreen, {}, {540, 390}, kGreen},
        // What shows through is drawn anew, and not left from the frame before.
        {{{0, 0}, {1080, 400}}, kGreen.WithAlpha(0.5f), {}, {540, 200}, Color{0.5f, 0.5f, 0}},
        {{{0, 1500}, {1080, 1920}}, kGreen, {}, {540, 1490}, kRed},
        {{{0, 0}, {1000, 400}}, kGreen, {}, {1040, 200}, kRed},
        {{{0, 0}, {1080, 400}}, kWhite, holed, {20, 20}, kRed},
        // A solid panel that leaves the world showing all round it.
        {{{200, 600}, {800, 1200}}, kGreen, {}, {500, 1190}, kGreen},
        {{{200, 600}, {800, 1200}}, kGreen, {}, {500, 1210}, kRed},
        {{{200, 600}, {800, 1200}}, kGreen, {}, {190, 900}, kRed},
    };
    for (const Strip& strip : strips) {
        Draw([&](DrawList& list) { AddPanel(list, strip.place, strip.texture, strip.color); });
        EXPECT_THAT(OnCanvas(strip.seen), LooksLike(strip.expected)) << "at " << strip.seen.x << ", " << strip.seen.y;
    }
}

TEST_F(RendererTest, ALiquidStaysLevelInAVesselOnItsSide) {
    auto& liquid = game.Spawn().SetPosition({0, 0, 10}).SetEuler({0, 0, 90}).Add<LiquidVolume>();
    // Turned by 90 degrees the box stands 4 high, from y = -2 to 2. Filled to 0.75, its surface is
    // at -2 + 0.75 * 4 = 1, between the two points read below.
    liquid.mesh = MeshBuilder().Box({4, 2, 0.1f}).Build();
    liquid.level = 0.75f;
    Draw();
    EXPECT_GT(At({0, 0.8f, 10}).b, 0.7f);
    EXPECT_THAT(At({0, 1.2f, 10}), LooksLike(kBlack));
}

TEST_F(RendererTest, APortraitFillsItsFrameOnAClearBackgroundAndIsPaintedOnce) {
    // Far off its own origin, so the portrait has to be framed by where the shape is.
    const MeshPtr ball = MeshBuilder().Sphere(30, {.at = {500, 0, 0}}, 24).Build();
    const TexturePtr portrait = Portrait{.parts = {{ball, Flat(kRed)}}}.ToTexture();
    // Lies behind the panel, so the clear parts of the portrait show blue.
    Put(quad, {0, 0, 1}, Flat(kBlue));
    const auto show = [&](DrawList& list) { AddPanel(list, {{0, 0}, {1000, 1000}}, portrait); };
    Draw(show);

    for (const Vec2& inside : {Vec2{70, 500}, Vec2{930, 500}, Vec2{500, 70}, Vec2{500, 930}}) {
        EXPECT_THAT(OnCanvas(inside), LooksLike(kRed));
    }
    EXPECT_THAT(OnCanvas({15, 500}), LooksLike(kBlue));
    // This point is 566 from the panel's middle at 500, 500, outside a circle that fits the frame.
    EXPECT_THAT(OnCanvas({100, 100}), LooksLike(kBlue));
    // Once painted, it costs one call of the overlay.
    const int withoutIt = Draw().drawCalls;
    EXPECT_EQ(Draw(show).drawCalls, withoutIt + 1);
}

// Draws the nodes of one layer into a target of its own, blurs that into a second one and
// composites the result into the scene. When RestrictTo answers no, Execute leaves before it takes
// a target or draws. The order of the rest is fixed, as each step reads what the one before has
// written.
class BlurPass final : public RenderPass {
public:
    static constexpr int kLayer = 7;

    LayerMask ownLayers() const override { return MaskOf(kLayer); }

    void Execute(RenderPassContext& context) override {
        if (!context.RestrictTo(ownLayers(), 12)) return;
        const RenderTarget sharp = context.GetTemporary(), soft = context.GetTemporary(2);
        context.DrawLayers(ownLayers(), sharp);
        context.Blit(sharp, soft, "blur", {{"_offset", 6.5f}});
        context.Composite(soft, "blur", {{"_offset", 0.5f}});
    }
};

TEST_F(RendererTest, AnAddedPassDrawsItsLayersBehindWhatIsNearer) {
    game.Spawn().Add<BlurPass>();
    // Nearer than the blob and over its upper half. The composite must respect this depth although
    // the blob was drawn to another target.
    Put(quad, {0, 1, 9}, Flat(kGreen));
    Node& blob = Put(quad, {0, 0, 10}, Flat(kRed)).node().SetLayer(BlurPass::kLayer);
    for (const int samples : {0, 4}) {
        renderer = Renderer::Offscreen({.msaaSamples = samples});
        // The round before ended with the blob switched off.
        blob.SetActive(true);
        const FrameStats withBlob = Draw();
        EXPECT_THAT(At({0, -0.5f, 10}), LooksLike(kRed));
        EXPECT_THAT(At({0, 0.6f, 10}), LooksLike(kGreen));
        // The blob's edge is at x = 1. The blur gives about half of the red on both sides of it,
        // where a sharp edge would give full red and then black.
        for (const float edge : {0.95f, 1.05f}) EXPECT_THAT(At({edge, -0.5f, 10}), LooksLike(Color{0.5f, 0, 0}));

        // Moved within the pass's area, which another blob holds open, it leaves nothing behind.
        Node& other = Put(quad, {2.5f, -3, 10}, Flat(kRed)).node().SetLayer(BlurPass::kLayer);
        blob.SetPosition({-2, 0, 10});
        Draw();
        // The blob now spans x = -3 to -1, so this point lies where it used to be.
        EXPECT_THAT(At({0.5f, -0.5f, 10}), LooksLike(kBlack));
        EXPECT_THAT(At({-2, -0.5f, 10}), LooksLike(kRed));
        other.Destroy();
        blob.SetPosition({0, 0, 10});

        blob.SetActive(false);
        // At least three calls go with the blob: drawing the layer, the blit and the composite.
        EXPECT_LE(Draw().drawCalls, withBlob.drawCalls - 3);
        EXPECT_THAT(At({0, -0.5f, 10}), LooksLike(kBlack));
    }
}

}  // namespace
}  // namespace sudsway::platform
