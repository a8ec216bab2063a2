/*
 * Builds a hand that holds a hose: a gloved fist, a controller with one factory per hose tier, and
 * a stream that two controllers share. No hose is made here; running a factory puts the nozzle, a
 * simulated rope body and the water's origin on the node that it is given.
 */
#include "content/templates/hose_hand.h"

#include "content/data/catalogues.h"
#include "content/models/hose_models.h"
#include "content/templates/hand_skins.h"
#include "content/templates/water_stream.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

constexpr float kBodyRadius = 0.17f;

/// The body hangs from the nozzle's tail and runs back under the camera, where it is held.
void AddBody(Node& parent, const HoseModel& model) {
    Node& solver = parent.AddChild("Solver");
    solver.Add<RopeUpdater>().solvers.emplace_back(solver.Add<RopeSolver>());

    Node& body = solver.AddChild("HoseBody");
    const Vec3 end{-0.5f, -0.7f, -8};
    Rope& rope = body.Add<Rope>();
    // The first two points share the nozzle's axis, 0.3 ahead of its tail and 0.4 behind, so the
    // body leaves it straight before it drops away.
    rope.path = {{0, 0, model.tail + 0.3f}, {0, 0, model.tail - 0.4f}, {-0.3f, -0.5f, -3}, {-0.6f, -0.8f, -5}, end};
    rope.segments = 16;
    rope.stretchingScale = 1.08f;
    // Two ties to the nozzle hold the body's direction as well as its place; the third holds it at
    // `end`, where the path stops.
    rope.attachments = {{0, parent}, {1, parent}, {-1, body.AddChild("Anchor", end)}};

    auto& look = body.Add<RopeRenderer>();
    look.radius = kBodyRadius;
    look.material = {.color = model.bodyColor, .gloss = 0.7f};
    body.Add<RopePump>().pumpSpeed = 9;
    body.Add<runner::HosePump>();
}

runner::Hose& BuildHose(Node& node, int tier) {
    const HoseModel& model = HoseModelOf(tier);
    node.name = "Hose";
    node.Add<MeshRenderer>(model.nozzle, Material{.gloss = 0.85f});
    AddBody(node, model);

    auto& hose = node.Add<runner::Hose>();
    hose.id = tier;
    hose.waterOrigin = node.AddChild("WaterOrigin", Vec3{0, 0, model.mouth});
    return hose;
}

}  // namespace

runner::PlayerHoseController& BuildHoseHand(Node& hand, Node& raycastOrigin, HandSide side) {
    // A negative x scale mirrors the same fist for the left hand. It is set on the glove alone, so
    // the stream is not mirrored.
    DressHand(hand.AddChild("Glove").SetLocalScale({side == HandSide::Left ? -1 : 1, 1, 1}), HandPart::Fist);

    auto& controller = hand.Add<runner::PlayerHoseController>();
    controller.hoseDataList = &Hoses();
    controller.liquidColorDataList = &LiquidColors();
    for (int tier = 0; tier < kHoseModelCount; ++tier) {
        // The tier is captured by value, so each factory keeps its own number after the loop moves
        // on.
        controller.AllHoses.emplace_back([tier](Node& node) -> runner::Hose& { return BuildHose(node, tier); });
    }

    controller.hoseWater = BuildWaterStream(hand.AddChild("Stream"));
    controller.hoseWater->raycastOrigin = raycastOrigin;
    controller.actionController = hand.Add<runner::WaterActionController>();
    controller.actionController->hoseWater = controller.hoseWater;
    return controller;
}

}  // namespace sudsway::content
