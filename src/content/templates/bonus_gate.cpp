/*
 * Builds a bonus gate, or a group of them, on a node that the caller supplies. BuildBonusGate
 * gives the node its target box, body and shared behaviours, adds the level::BonusGate component,
 * then lets AddFrame and AddSign create child nodes and store their parts in that component. A
 * group gets no gates here; it receives BuildGroupedGate as the template for its members.
 */
#include "content/templates/bonus_gate.h"

#include "content/models/bonus_gate_models.h"
#include "content/object_ids.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/cover_sounds.h"
#include "content/templates/cover_parts.h"
#include "content/templates/gate_covers.h"
#include "content/templates/level_object.h"
#include "core/layers.h"
#include "level/gates/bonus_gate.h"
#include "level/gates/bonus_gate_group.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

constexpr float kSignZ = -0.42f;

void AddFrame(level::BonusGate& gate) {
    // The gate tints its frame pure green or red, and the glow softens that to the game's own colours.
    const Material paint{.color = Color::Hex(0x808080), .emission = Color::Hex(0x383A48), .gloss = 0.8f};
    const auto add = [&](std::string name, const MeshPtr& mesh) -> Node& {
        Node& part = gate.node().AddChild(std::move(name));
        // Posts and bar are listed here so that the gate can tint them together. The panel is
        // added without this helper, since it has a material and colours of its own.
        gate.gateMeshes.emplace_back(part.Add<MeshRenderer>(mesh, paint));
        return part;
    };
    gate.leftStick = add("LeftPost", GatePost());
    gate.rightStick = add("RightPost", GatePost());
    gate.crossbar = add("Bar", GateBar());

    const Material dull{.color = Color::Hex(0x5A6272, 0.6f),
                        .shading = Shading::Unlit,
                        .blend = Blend::Alpha,
                        .order = kUnderCoverOrder};
    gate.backgroundMesh = gate.node().AddChild("Panel").Add<MeshRenderer>(GatePanel(), dull);
    gate.backgroundMesh->castsShadow = false;
    gate.backgroundCleanColorPositive = theme::kGood.WithAlpha(0.8f);
    gate.backgroundCleanColorNegative = theme::kBad.WithAlpha(0.8f);
}

void AddSign(level::BonusGate& gate) {
    Node& sign = AddSignCanvas(gate.node(), kSignZ);
    gate.txtTitle = AddSignLabel(sign, kGateBarHeight + 0.04f, 7.2f);
    gate.txtAmount = AddSignLabel(sign, 1.76f, 13.5f);
    gate.txtAmount->shrinkToFit = false;
    gate.txtAmount->color = Color::Hex(0xEDE3CF);
    // The icon is laid out as 120 by 120 and its node scaled by 0.01, which makes it 1.2 by 1.2 on
    // the sign.
    gate.imgMoney = AddIcon(sign, "bills", Placement::At({0, kGateBarHeight}, {120, 120})).node().SetLocalScale(0.01f);

    // Low enough that the amount's digits never sit on its name.
    const CoverGauge gauge = AddCoverGauge(sign, 0.5f, 2.1f);
    gate.cleanSlider = gauge.slider;
    gate.txtGateStyle = gauge.name;
    // Set last, when the labels, the icon and the gauge already hang under the sign, so that the
    // layer reaches all of them.
    sign.SetLayerRecursively(core::layer::kDetail);
}

level::BonusGateData& BuildGroupedGate(Node& node) {
    auto& record = node.Add<level::BonusGateData>();
    // BuildBonusGate adds no record itself, so a group's member gets one here, with its id filled
    // in, before the gate is built round it.
    record.objectId = kBonusGateId;
    BuildBonusGate(node);
    return record;
}

}  // namespace

void BuildBonusGate(Node& node) {
    node.name = "BonusGate";
    AddWaterTargetBox(node, {kGateModelWidth, kGateHeight, 0.6f});
    // So that a gate that runs ahead notices where the water ends.
    node.Add<RigidBody>();
    AddSharedBehaviours(node);
    AddTutorialBubble(node, kGateHeight);

    auto& gate = node.Add<level::BonusGate>();
    AddFrame(gate);
    AddSign(gate);
    gate.gateStyleObjects = GateCovers();
    gate.cleanFeedbacks = AddSparkleFeedback(node, sound::Squeak(), theme::kWaterPale, 1.6f, 1.4f);
    gate.collectFeedbacks = AddSparkleFeedback(node, sound::GatePassed(), theme::kMoney, 1.6f, 2)
                                .Add("haptic_android", HapticPreset::MediumImpact)
                                .Add("haptic_ios", HapticPreset::LightImpact);
}

void BuildBonusGateGroup(Node& node) {
    node.name = "BonusGateGroup";
    AddSharedBehaviours(node);
    node.Add<level::BonusGateGroup>().memberTemplate = BuildGroupedGate;
}

}  // namespace sudsway::content
