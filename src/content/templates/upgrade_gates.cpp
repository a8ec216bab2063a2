/*
 * Assembles the row of power, size and income gates and fills in the fields that the level code
 * works with. Building is put off in two steps: the row keeps BuildGate as a template, and a gate
 * in turn keeps BuildBar, so gates and bars come into being when those templates are called.
 * Labels start out empty, and the meshes are static, so that gates share their geometry.
 */
#include "content/templates/upgrade_gates.h"

#include "content/data/catalogues.h"
#include "content/models/runway_models.h"
#include "content/screens/kit/kit.h"
#include "content/templates/level_object.h"
#include "core/audio/audio_manager.h"
#include "core/layers.h"
#include "level/upgrade_gates/gate.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/feedback_player.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::content {
namespace {

// The post mesh has a radius of 0.5, which makes it one unit wide, so this scale is also the
// width.
constexpr float kPillarWidth = 0.24f;

void AddPane(Node& node, Vec3 center, Color color, int order) {
    static const MeshPtr square = MeshBuilder().Quad(Vec2{1}).Build();
    const Material glass{.color = color, .shading = Shading::Unlit, .blend = Blend::Alpha, .order = order};
    node.AddChild("Pane", center).Add<MeshRenderer>(square, glass).castsShadow = false;
}

level::GateLevelBar& BuildBar(Node& node) {
    auto& bar = node.Add<level::GateLevelBar>();
    bar.marginSize = 0.07f;
    bar.backgroundBar = node.AddChild("Bar");
    AddPane(*bar.backgroundBar, {}, theme::kInk.WithAlpha(0.3f), -3);
    // The fill's origin sits on the bottom edge of the bar and its pane is raised by half its
    // height, so scaling the fill in y grows it upwards. At 0.4 it covers -0.5 to -0.1.
    bar.backgroundFill = bar.backgroundBar->AddChild("Fill", Vec3{0, -0.5f, -0.02f});
    AddPane(*bar.backgroundFill, kUp * 0.5f, kWhite, -2);
    bar.txt = AddWorldLabel(node, "", {0, 0, -0.08f}, {2, 0.52f});
    // Comes last, so that the panes and the label are there to receive the layer.
    node.SetLayerRecursively(core::layer::kDetail);
    return bar;
}

void Celebrate(Node& gate, Vec3) {
    core::AudioManager::Play(&core::AudioManager::UpgradeCollect);
    // Ends a punch that is still running, so that the next one starts from the resting scale and
    // quick payments don't add up.
    CompleteTweens(gate);
    TweenPunchScale(gate, Vec3{0.06f}, 0.2f);
}

level::Gate& BuildGate(Node& node) {
    static const MeshPtr post = MeshBuilder().Cylinder(0.5f, 2, {}, 10).Build();
    static const MeshPtr board = MeshBuilder().RoundedBox({1, 1, 0.4f}, 0.06f, {.at = {0, 0.5f, 0}}).Build();
    node.name = "UpgradeGate";
    FadeAsOne(node);
    auto& gate = node.Add<level::Gate>();
    // Lists the renderer with the gate as it adds it, so that pillars and board can be coloured
    // together.
    const auto addColored = [&](Node& part, const MeshPtr& mesh) -> Node& {
        gate.coloredRenderers.emplace_back(part.Add<MeshRenderer>(mesh, Material{.gloss = 0.7f}));
        return part;
    };

    gate.leftPillar = addColored(node.AddChild("Left").SetLocalScale(kPillarWidth), post);
    gate.rightPillar = addColored(node.AddChild("Right").SetLocalScale(kPillarWidth), post);
    gate.collider = node.Add<BoxCollider>();
    gate.collider->SetTrigger(true);
    gate.barTemplate = BuildBar;
    gate.levelsParent = node.AddChild("Levels");
    gate.feedbacks = node.Add<FeedbackPlayer>().Add("payment", Celebrate);

    Node& title = node.AddChild("Title");
    gate.titleBar = title.Add<level::GateTitleBar>();
    gate.titleBar->backgroundBar = addColored(title.AddChild("Board").SetLocalScale({1, 0.9f, 1}), board);
    // The board is 0.9 high and 0.4 deep after scaling, so 0.45 is its middle and -0.25 lies just
    // in front of its face at -0.2.
    gate.titleBar->txtTitle = AddWorldLabel(title, "", {0, 0.45f, -0.25f}, {2.3f, 0.68f});
    return gate;
}

}  // namespace

void BuildUpgradeGateRow(Node& node) {
    using enum core::GateType;
    node.name = "UpgradeGates";
    AddTutorialBubble(node, 4);
    auto& row = node.Add<level::GateList>();
    row.platformWidth = kRunwayWidth;
    row.gateTemplate = BuildGate;
    row.gates = {&UpgradeGate(POWER), &UpgradeGate(SIZE), &UpgradeGate(INCOME)};
}

}  // namespace sudsway::content
