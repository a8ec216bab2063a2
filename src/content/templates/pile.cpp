/*
 * Builds a heap at the end of a level: a tall target box for the stream, mud with a number over
 * it, and a chest that waits closed. EndDirt gets the mesh, the label, the chest's animator and a
 * function that makes the burst of coins, and decides when each is used.
 */
#include "content/templates/pile.h"

#include "content/models/treasure_models.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/level_object.h"
#include "core/layers.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

/// The chest sits in the front of its heap, so that a corner of it shows what the heap is worth.
const Vec3 kChestPlace{0, 0.1f, -0.42f};
/// Beyond this, a bevel of the chest is a pixel or two wide, and so is a facet of the heap.
constexpr float kPlainChestDistance = 30;

// The plain mesh serves twice, for the far view and for the shadow at any distance.
void AddChestPart(Node& node, const MeshPtr& mesh, const MeshPtr& plain) {
    auto& look = node.Add<MeshRenderer>(mesh, Material{.gloss = 0.7f});
    look.farMesh = plain;
    look.farDistance = kPlainChestDistance;
    look.shadowMesh = plain;
}

Animator& AddChest(Node& pile) {
    Node& chest = pile.AddChild("Chest", kChestPlace);
    Node& body = chest.AddChild("Body");
    // The lid hangs from the body at the hinge, so it turns about its back edge and follows the
    // body's hop and squash.
    Node& lid = body.AddChild("Lid", kChestHinge);
    AddChestPart(body, ChestBase(), PlainChestBase());
    AddChestPart(lid, ChestLid(), PlainChestLid());
    // Has to follow the making of the parts, since it sets the layer on the nodes that are there.
    chest.SetLayerRecursively(core::layer::kDetail);

    auto& animator = chest.Add<Animator>();
    // Without a blend the clip's first keys take hold at once, which matters in a clip of half a
    // second whose squash comes after 0.08.
    animator.blendSeconds = 0;
    // The body squashes, hops to 0.7 and lands at 0.42 seconds, where it stays a fifth larger. The
    // lid overshoots to 125 degrees, falls back to 100 and settles at 112.
    animator.clips = {
        {.name = "Open",
         .duration = 0.5f,
         .tracks = {
             {.target = body,
              .position = {{0, Vec3{0}}, {0.08f, Vec3{0}}, {0.22f, {0, 0.7f, 0}}, {0.42f, Vec3{0}}},
              .scale =
                  {{0, Vec3{1}}, {0.08f, {1.25f, 0.7f, 1.25f}}, {0.2f, {1.05f, 1.4f, 1.05f}}, {0.42f, Vec3{1.2f}}}},
             {.target = lid,
              .euler = {{0.08f, Vec3{0}}, {0.24f, {125, 0, 0}}, {0.36f, {100, 0, 0}}, {0.5f, {112, 0, 0}}}}}}};
    // A closed chest costs nothing until its pile switches it on.
    animator.SetEnabled(false);
    return animator;
}

void BuildCoinBurst(Node& node) {
    auto& audio = node.Add<AudioSource>();
    audio.clip = sound::ChestOpen();
    audio.playOnEnable = true;

    auto& coins = node.SetLocalPosition(kChestPlace + kUp).SetLocalEuler({-75, 0, 0}).Add<ParticleSystem>();
    coins.loop = false;
    coins.rateOverTime = 0;
    // The twelve coins wait 0.12 seconds, by when the lid, which starts to turn at 0.08, has begun
    // to lift.
    coins.bursts = {{0.12f, 12}};
    coins.shape = {.radius = 0.3f, .angle = 22};
    coins.startLifetime = {0.7f, 1};
    coins.startSpeed = {7, 11};
    coins.startSize = {0.4f, 0.55f};
    coins.startRotation = {0, 360};
    coins.rotationSpeed = {300, 700};
    coins.gravityModifier = 2;
    // Coins keep their full size for three quarters of their life, then shrink away instead of
    // vanishing at once.
    coins.sizeOverLifetime = {{0.75f, 1}, {1, 0}};
    coins.look = ParticleSystem::Look::Mesh;
    coins.mesh = Coin();
    coins.material = {.emission = Color::Hex(0x402800), .gloss = 0.9f};
}

}  // namespace

level::EndDirt& BuildPile(Node& node) {
    node.name = "Pile";
    FadeAsOne(node);
    // Wide enough that nothing slips between two lanes.
    node.SetLayer(core::layer::kHoseRaycastTarget).Add<BoxCollider>(Vec3{2.5f, 30, 1.6f}).SetTrigger(true);
    auto& audio = node.Add<AudioSource>();
    audio.clip = sound::Squelch();
    audio.loop = true;

    auto& pile = node.Add<level::EndDirt>();
    auto& heap =
        node.AddChild("Heap").Add<MeshRenderer>(MudHeap(), Material{.color = Color::Hex(0x96622F), .gloss = 0.1f});
    heap.farMesh = PlainMudHeap();
    heap.farDistance = kPlainChestDistance;
    heap.shadowMesh = PlainMudHeap();
    pile.dirtMesh = heap;
    pile.txtCount = AddWorldLabel(node, "", {0, 2.1f, -0.3f}, {2.4f, 1.15f});
    // The layer is set from the text's parent down, so the whole label drops out of view at one
    // distance.
    pile.txtCount->node().parent()->SetLayerRecursively(core::layer::kDetail);
    pile.chest = AddChest(node);
    // Passed as a function, so a pile that is not opened never makes its coins or their sound.
    pile.openEffect = BuildCoinBurst;
    return pile;
}

}  // namespace sudsway::content
