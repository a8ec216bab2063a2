/*
 * Builds what the player collects as money: a muddy stack that the stream washes and a single bill
 * picked up by touch. Both draw their bills with the same bundle, which changes to a plainer mesh
 * at a distance.
 */
#include "content/templates/money.h"

#include "content/models/treasure_models.h"
#include "content/templates/level_object.h"
#include "level/collectables/collectable.h"
#include "level/collectables/collectable_money_stack.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::content {

void AddBillBundle(Node& node) {
    auto& bundle = node.Add<MeshRenderer>(BillBundle());
    bundle.farMesh = FarBillBundle();
    bundle.farDistance = kFarBillDistance;
}

void BuildMoneyStack(Node& node) {
    node.name = "MoneyStack";
    AddWaterTargetBox(node, {2.2f, 2, 1.2f});
    AddSharedBehaviours(node);
    AddTutorialBubble(node, 2.4f);

    auto& stack = node.Add<level::CollectableMoneyStack>();
    // The stack makes its bills from this template, so none is built here.
    stack.billTemplate = [](Node& bill) { AddBillBundle(bill); };
    stack.DirtMesh = node.AddChild("Mud");
    auto& mud = stack.DirtMesh->Add<MeshRenderer>(MudSlop(), Material{.gloss = 0.1f});
    mud.farMesh = FarMudSlop();
    mud.farDistance = kFarSlopDistance;
}

void BuildBill(Node& node) {
    node.name = "Bill";
    // Only the child is turned and shrunk, so the trigger box on the root stays upright and at
    // full size.
    AddBillBundle(node.AddChild("Bundle", kUp * 0.35f).SetLocalEuler({90, 0, 0}).SetLocalScale(0.6f));
    node.Add<level::Collectable>().collider =
        node.Add<BoxCollider>(Vec3{1.6f, 1.4f, 0.8f}, kUp * 0.7f).SetTrigger(true);
}

}  // namespace sudsway::content
