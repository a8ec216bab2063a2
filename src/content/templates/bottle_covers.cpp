/*
 * Builds the covers of a bottle, each with a function that adds a cover component to the node,
 * hangs meshes and effects there and stores in the component what it needs later. BottleCovers
 * pairs each style with its builder, so listing the covers builds none. Rope and chain share
 * AddTurn, which lays one loop round the bottle and records its tear in the cover; the caller then
 * pins the loop's ends in its own way. Throughout, -z is the front of the bottle and +z its back.
 */
#include "content/templates/bottle_covers.h"

#include "content/models/bottle_models.h"
#include "content/models/cover_models.h"
#include "content/sounds/cover_sounds.h"
#include "content/templates/cover_parts.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/random.h"

namespace sudsway::content {
namespace {

using level::BottleStyleObject;

/// One turn round the bottle: its height, and how much higher it runs on the right.
struct Turn {
    float height, tilt;
};
constexpr Turn kRopeTurns[] = {{0.32f, 0.04f}, {0.55f, -0.08f}, {0.8f, 0.2f},
                               {0.82f, -0.2f}, {1.1f, 0.07f},   {1.32f, -0.04f}};
constexpr Turn kChainTurns[] = {{0.35f, 0}, {0.9f, 0.36f}, {0.9f, -0.36f}};
constexpr float kTurnRadius = kBottleRadius + 0.1f;
/// The ends of a rope are drawn through their knot by about a unit of this scale.
constexpr float kKnotScale = 0.04f;

Material OverGlass(Material material) {
    // The argument is a copy, so the caller's own material keeps its order and the result has to
    // be used.
    material.order = 1;
    return material;
}

/// A cover that keeps the hand from taking the bottle.
template <typename Part>
Part& AddHoldingCover(Node& node, std::string name, ClipPtr hitSound) {
    Part& cover = AddCover<Part>(node, std::move(hitSound));
    cover.styleName = std::move(name);
    // The dirty and foam covers call AddCover directly and so keep this flag's default.
    cover.CanMoveToPlayerWhenDirty = false;
    return cover;
}

BottleStyleObject& BuildDirty(Node& node) {
    auto& cover = AddCover<level::BottleDirty>(node, sound::Scrub());
    cover.styleName = "Dirty";
    cover.ShowDirtParticles = true;
    cover.dirtMesh = node.Add<MeshRenderer>(BottleMud(), OverGlass(MudMaterial()));
    return cover;
}

BottleStyleObject& BuildBurning(Node& node) {
    auto& cover = AddHoldingCover<level::BottleBurning>(node, "Burning", sound::Sizzle());
    cover.embers = node.Add<MeshRenderer>(
        BottleEmbers(), Material{.color = Color::Hex(0xFF6A14), .emission = Color::Hex(0x401000), .gloss = 0});
    cover.fire.flames = AddFlames(node, {1.5f, 0.5f}, 2);
    auto& flames = cover.fire.flames->Require<ParticleSystem>();
    // AddFlames has already set this material up, so it is put back with nothing but its order
    // changed.
    flames.material = OverGlass(flames.material);
    cover.vapour.particles = AddSteam(node, {0, 0.8f, -0.6f});
    return cover;
}

BottleStyleObject& BuildFrozen(Node& node) {
    auto& cover = AddHoldingCover<level::BottleFrozen>(node, "Frozen", sound::Thaw());
    node.Add<MeshRenderer>(BottleIce(), OverGlass(IceMaterial()));
    node.Add<MeshRenderer>(BottleSnow(), SnowMaterial());
    cover.ice = AddIceEffects(node, {1.75f, 1.8f, 1.75f});
    return cover;
}

BottleStyleObject& BuildFoam(Node& node) {
    constexpr int kBubbles = 16;
    constexpr float kGoldenAngle = 2.4f;
    std::vector<BubblePlace> bubbles;
    // The fixed seed gives the bubbles the same sizes on each build.
    Random scatter(11);
    for (int i = 0; i < kBubbles; ++i) {
        const float up = InverseLerp(0, kBubbles - 1, static_cast<float>(i));
        // The bubbles climb in a spiral. At the bottom they sit at the full bottle radius; the
        // cube keeps them close to it for long, still 0.94 of it halfway up, then draws them in to
        // half the radius at the top.
        const float angle = kGoldenAngle * static_cast<float>(i), out = kBottleRadius * (1 - 0.5f * up * up * up);
        bubbles.push_back(
            {{out * std::sin(angle), 0.35f + 1.45f * up, -out * std::cos(angle)}, scatter.Range(0.26f, 0.42f)});
    }

    auto& cover = AddCover<level::BottleFoam>(node, sound::Suds());
    cover.styleName = "Soapy";
    cover.foam = AddFoam(node, node.Add<MeshRenderer>(BottleSuds(), OverGlass(SudsMaterial())), bubbles);
    return cover;
}

/// It starts and ends behind the bottle, so that it tears in front.
level::RopeTear& AddTurn(level::BottleRope& cover, RopeRenderer::Style style, Turn turn) {
    constexpr int kSegments = 14;
    std::vector<Vec3> path;
    for (int step = 0; step <= kSegments; ++step) {
        // Steps 0 and 14 both fall at the back, so the 15 points close the loop, and step 7 falls
        // exactly at the front.
        const float angle = 2 * kPi * InverseLerp(0, kSegments, static_cast<float>(step));
        path.emplace_back(kTurnRadius * std::sin(angle), turn.height + turn.tilt * std::sin(angle),
                          kTurnRadius * std::cos(angle));
    }
    level::RopeTear& tear = AddTearableRope(cover.node(), style, std::move(path));
    // Gives the rope one segment for each step of the path, so the two counts must stay equal.
    tear.rope->segments = kSegments;
    tear.rope->stiffness = 1;
    // The halves fall open rather than spring back through the glass.
    tear.stretchingScaleValue = 0.8f;
    tear.disabledDuration = 0.35f;
    cover.ropes.listOfAllRopeTear.emplace_back(tear);
    return tear;
}

BottleStyleObject& BuildRope(Node& node) {
    auto& cover = AddHoldingCover<level::BottleRope>(node, "Wrapped", sound::Creak());
    cover.UseScaleWhenActivatedWithDistance = false;
    // The stake stands behind the bottle, just outside the turns, where their ends meet.
    cover.ropeCollider = node.AddChild("Stake", kForward * (kTurnRadius + 0.08f));
    cover.ropeCollider->Add<MeshRenderer>(BottleStake(), Material{.gloss = 0.1f});
    AddRopeSolver(node);
    for (const Turn& turn : kRopeTurns) {
        level::RopeTear& tear = AddTurn(cover, RopeRenderer::Style::Twisted, turn);
        Node& knot = tear.node().AddChild("Knot", tear.rope->path.front()).SetLocalScale(kKnotScale);
        // Each turn has two ends to pin: one in the middle of the knot, the other one knot unit,
        // 0.04, nearer the bottle.
        for (const float z : {-1.f, 0.f})
            PinEnd(tear, knot.AddChild("End", kForward * z).Add<level::ParticleAttachmentTargetBottle>().node());
    }
    return cover;
}

BottleStyleObject& BuildChain(Node& node) {
    auto& cover = AddHoldingCover<level::BottleChain>(node, "Chained", sound::Rattle());
    cover.UseScaleWhenActivatedWithDistance = false;
    // AddChild returns the child, so the collider is the padlock, 0.2 above the hasp and in front
    // of the bottle, and not the hasp itself.
    cover.ropeCollider = node.AddChild("Hasp", {0, 0.62f, -kTurnRadius - 0.2f}).AddChild("Padlock", kUp * 0.2f);
    auto& padlock = cover.ropeCollider->Add<MeshRenderer>(Padlock(), Material{.gloss = 0.9f});
    padlock.farMesh = FarPadlock();
    padlock.farDistance = kFarPadlockDistance;
    // The shadow is cast from the far mesh at any distance, not just beyond farDistance.
    padlock.shadowMesh = FarPadlock();
    AddRopeSolver(node);
    for (const Turn& turn : kChainTurns) {
        level::RopeTear& tear = AddTurn(cover, RopeRenderer::Style::Chain, turn);
        const Vec3 back = tear.rope->path.front();
        // Unlike the ends of a rope, this one is pinned to a plain node, with no attachment target
        // and no body.
        PinEnd(tear, tear.node().AddChild("Start", back));

        Node& end = tear.node().AddChild("End", back);
        auto& loose = end.Add<level::ParticleAttachmentTargetChainBottle>();
        // The end rests at the same point as the start, but its target lies 0.04 to the right and
        // it has a body of its own to move with.
        loose.targetPos = back + kRight * kKnotScale;
        loose.body = end.Add<RigidBody>();
        PinEnd(tear, end);
        tear.isItChainBottle = true;
    }
    return cover;
}

}  // namespace

std::vector<level::CoverChoice<level::BottleDirtStyle, BottleStyleObject>> BottleCovers() {
    using enum level::BottleDirtStyle;
    return {{dirty, BuildDirty}, {burning, BuildBurning}, {frozen, BuildFrozen},
            {rope, BuildRope},   {chain, BuildChain},     {foam, BuildFoam}};
}

}  // namespace sudsway::content
