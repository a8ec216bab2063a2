/*
 * Draws one scene offscreen with and without each of six subjects and counts the pixels that
 * differ, which proves that the subject can be seen. The Add functions are templates that each
 * fill a fresh node; the test spawns them in turn over a shared floor and camera. Each subject
 * stays in the scene after its round, so later pictures hold the earlier ones too.
 */
#include <gtest/gtest.h>

#include "content/models/hose_models.h"
#include "content/models/runway_models.h"
#include "content/screens/kit/kit.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/paint.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/rope.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "support/test_app.h"

namespace sudsway::content {
namespace {

constexpr int kWidth = 540, kHeight = 960;

void AddFloor(Node& node) {
    node.Add<MeshRenderer>(MeshBuilder().Plane({60, 60}).Build(), RunwayTiles()).material.textureScale = Vec2{9};
}

void AddModel(Node& node) {
    node.SetLocalPosition({-1.6f, 1.7f, 0})
        .SetLocalEuler({-15, 40, 0})
        .Add<MeshRenderer>(CoiledHose(2), Material{.gloss = 0.9f});
}

void AddJet(Node& node) {
    auto& jet = node.SetLocalPosition({-0.45f, 2.2f, 1.4f}).SetLocalEuler({-28, 40, 0}).Add<ParticleSystem>();
    jet.rateOverTime = 220;
    jet.shape.angle = 3;
    jet.startSpeed = 7;
    jet.startSize = {0.25f, 0.45f};
    jet.startColor = theme::kWater;
    jet.gravityModifier = 1;
    jet.startLifetime = 1.1f;
}

// The solver sits on the parent beside the updater, which has to be told of it through its list;
// the rope and its look sit on a child, attached back to the parent.
void AddRope(Node& node) {
    node.Add<RopeUpdater>().solvers.emplace_back(node.Add<RopeSolver>());
    Node& cord = node.AddChild("Rope");
    Rope& rope = cord.Add<Rope>();
    rope.path = {{-3, 5.5f, 5}, {0, 5.5f, 2}, {3, 5.5f, 5}};
    rope.attachments = {{0, node}, {-1, node}};
    auto& look = cord.Add<RopeRenderer>();
    look.style = RopeRenderer::Style::Twisted;
    look.radius = 0.14f;
    look.material.color = theme::kReward;
}

// Liquid and glass share one mesh. The glass is scaled by 1.05, so its wall stands at a radius of
// 0.84 around the liquid's 0.8 instead of coinciding with it.
void AddLiquid(Node& node) {
    const MeshPtr jar = MeshBuilder().Cylinder(0.8f, 2, {.at = kUp}, 20).Build();
    node.SetLocalPosition({2, 0, -1}).Add<LiquidVolume>().mesh = jar;
    node.AddChild("Glass").SetLocalScale(1.05f).Add<MeshRenderer>(
        jar, Material{.color = theme::kWaterPale.WithAlpha(0.4f), .gloss = 1, .blend = Blend::Alpha, .order = 1});
}

void AddDirt(Node& node) {
    const Material mud{
        .color = theme::kDirt, .gloss = 0, .blend = Blend::Cutout, .texture = std::make_shared<Texture>(1, 1)};
    // The small lift keeps the mud from lying in the same plane as the floor, where the two would
    // fight for the same pixels.
    node.SetLocalPosition({0, 0.02f, -3.6f})
        .Add<MeshRenderer>(MeshBuilder().Plane({5, 2.2f}).Build(), mud)
        .castsShadow = false;
    node.Add<PaintableTexture>();
    node.Add<SpherePainter>().radius = 0.45f;
}

void AddPopup(Node& node) {
    const PopupFrame frame = BuildPopupFrame(node, "Daily Gift");
    AddRays(frame.body, Placement::At({0, 140}, {700, 700}));
    AddIcon(frame.body, "chest", Placement::At({0, 140}, {380, 380}));
    AddVideoButton(frame.body, "Claim", Placement::At({0, 90}, theme::kButtonSize, anchor::kBottom), "Claim x3");
}

// It leaves its two pictures in the working folder, for a person to judge.
TEST(Showcase, EveryKindOfThingThatTheHostDrawsShowsInThePicture) {
    test::TestApp test;
    const auto renderer = Renderer::Offscreen({.msaaSamples = 4});
    const auto draw = [&] {
        renderer->Draw(kWidth, kHeight);
        return renderer->Capture();
    };
    test.Spawn(AddFloor);
    test.Spawn().SetLocalPosition({0, 7, -12}).SetLocalEuler({23, 0, 0}).Add<Camera>();

    for (const Template& add : {Template(AddModel), {AddJet}, {AddRope}, {AddLiquid}, {AddDirt}, {AddPopup}}) {
        Node& thing = test.Spawn(add);
        // Only the mud has a painter. The stroke's midpoint is {0, 0, -3.6}, the middle of the
        // mud, so it cuts across it diagonally.
        if (auto* painter = thing.Get<SpherePainter>()) painter->PaintStroke({-1.8f, 0, -4.1f}, {1.8f, 0, -3.1f}, {});
        // Longer than the jet's particle lifetime of 1.1, so the first drops have already died and
        // the stream has its full length.
        test.Run(1.2);
        const Texture with = draw();
        // No time runs between the two pictures; otherwise moving water or rope from earlier
        // rounds would count as a change.
        thing.SetActive(false);
        const Texture without = draw();
        thing.SetActive(true);

        int changed = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) changed += with.pixels()[i] != without.pixels()[i];
        EXPECT_GT(changed, 1500);
        // Each round overwrites the world picture, so the one that remains is from the last round
        // before the popup and shows all the world subjects together.
        EXPECT_TRUE(SavePng(with, thing.Get<Canvas>() ? "showcase_popup.png" : "showcase_world.png"));
    }
}

}  // namespace

}  // namespace sudsway::content
