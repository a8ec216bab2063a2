/*
 * Pairs each gate style with a builder that turns a given node into that cover. A builder calls
 * AddCover for the level component and its sound, adds looks and effects to fit the gate, and
 * stores them in the component's fields. The node must already hang below a BonusGateData whose
 * width is set, since the width is read while building and later changes are not followed.
 */
#include "content/templates/gate_covers.h"

#include "content/models/bonus_gate_models.h"
#include "content/sounds/cover_sounds.h"
#include "content/templates/cover_parts.h"
#include "platform/effects/liquid_volume.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/random.h"

namespace sudsway::content {
namespace {

using level::GateStyleObject;

/// The heights at which each rope leaves the left post and meets the right one.
const Vec2 kRopeHeights[] = {{0.5f, 0.95f}, {0.95f, 0.5f},  {1.1f, 1.85f},
                             {1.85f, 1.1f}, {1.95f, 2.35f}, {2.35f, 1.95f}};
// Read like the rope heights: the first two chains cross, the last two run level.
const Vec2 kChainHeights[] = {{0.6f, 2.3f}, {2.3f, 0.6f}, {1.05f, 1.05f}, {2.25f, 2.25f}};
constexpr float kRopeZ = -0.14f;
/// How far a rope's end is drawn towards its post after it is laid.
constexpr float kRopeSlack = 0.05f;

float WidthOf(const Node& cover) {
    constexpr float kNarrowest = 0.5f, kWidest = 16;
    // The parent's data is used without a check, so it must exist. The limits keep the scale above
    // zero and the number of parts bounded: at 16 wide the foam has 27 columns, or 108 bubbles.
    return Clamp(cover.GetInParent<level::BonusGateData>()->GateWidth, kNarrowest, kWidest);
}

Node& AddStretched(Node& cover, std::string name) {
    // Only this child is stretched, and only in x. Bubbles, particles and ropes go on the cover
    // itself, where they keep their proportions.
    return cover.AddChild(std::move(name)).SetLocalScale({WidthOf(cover) / kGateModelWidth, 1, 1});
}

GateStyleObject& BuildDirty(Node& node) {
    auto& cover = AddCover<level::GateDirty>(node, sound::Scrub());
    cover.dirtMesh = AddStretched(node, "Mud").Add<MeshRenderer>(GateMud(), MudMaterial());
    return cover;
}

GateStyleObject& BuildBurning(Node& node) {
    auto& cover = AddCover<level::GateBurning>(node, sound::Sizzle());
    cover.HidesBonusValue = true;
    AddStretched(node, "Coals").Add<MeshRenderer>(GateCoals(), Material{.emission = Color::Hex(0x401000), .gloss = 0});
    // The fire stays 0.15 inside each post. On the narrowest gate, 0.5 wide, a strip of 0.2 is
    // left.
    cover.fire.flames = AddFlames(node, {WidthOf(node) - 0.3f, 0.2f}, 3);
    return cover;
}

GateStyleObject& BuildFoam(Node& node) {
    constexpr int kRows = 4;
    constexpr float kSpacing = 0.6f;
    const float width = WidthOf(node);
    // A width of 4.2 gives 7 columns. At least one is kept because the count is a divisor below.
    const int columns = std::max(RoundToInt(width / kSpacing), 1);
    std::vector<BubblePlace> bubbles;
    // The fixed seed gives every gate of the same width the same bubbles. Changing the order of
    // the draws below changes the layout.
    Random scatter(7);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float radius = scatter.Range(0.3f, 0.52f);
            // Centres of equal cells across the gate: with a width of 4.2 and 7 columns they run
            // from -1.8 to 1.8 in steps of 0.6. The rows lie at 0.45, 1.05, 1.65 and 2.25.
            const Vec2 cell{width * ((static_cast<float>(column) + 0.5f) / static_cast<float>(columns) - 0.5f),
                            0.45f + kSpacing * static_cast<float>(row)};
            // With z at radius - 0.38, the front of a bubble is at -0.38 whatever its size, so
            // large ones do not stick out further than small ones.
            bubbles.push_back({{cell + scatter.InsideUnitCircle() * 0.16f, radius - 0.38f}, radius});
        }
    }

    auto& cover = AddCover<level::GateFoam>(node, sound::Suds());
    cover.HidesBonusName = cover.HidesBonusValue = true;
    cover.foam = AddFoam(node, AddStretched(node, "Suds").Add<MeshRenderer>(GateSuds(), SudsMaterial()), bubbles);
    return cover;
}

GateStyleObject& BuildFrozen(Node& node) {
    auto& cover = AddCover<level::GateFrozen>(node, sound::Thaw());
    Node& block = AddStretched(node, "Ice");
    block.Add<MeshRenderer>(GateIce(), IceMaterial());
    block.Add<MeshRenderer>(GateSnow(), SnowMaterial());
    cover.ice = AddIceEffects(node, {WidthOf(node), kGateHeight, 0.7f});
    return cover;
}

GateStyleObject& BuildFilled(Node& node) {
    auto& cover = AddCover<level::GateFilled>(node, sound::Filling());
    cover.ShowBackground = false;
    Node& tank = AddStretched(node, "Tank");
    const Material glass{.color = Color::Hex(0xB8DCF0, 0.35f), .gloss = 1, .blend = Blend::Alpha, .order = kCoverOrder};
    // The liquid below uses the same tank mesh, so the glass is made slightly larger to keep the
    // two surfaces from coinciding and flickering.
    tank.AddChild("Glass").SetLocalScale({1.01f, 1, 1.04f}).Add<MeshRenderer>(GateTank(), glass);
    tank.Add<MeshRenderer>(GateTankTrim(), Material{.gloss = 0.7f});
    cover.liquid = tank.Add<LiquidVolume>();
    cover.liquid->mesh = GateTank();
    return cover;
}

level::RopeTear& AddSpan(Node& cover, RopeRenderer::Style style, Vec2 heights, float reach) {
    auto& tear = AddTearableRope(cover, style, {{-reach, heights.x, kRopeZ}, {reach, heights.y, kRopeZ}});
    tear.rope->segments = 10;
    return tear;
}

GateStyleObject& BuildRope(Node& node) {
    using level::ParticleAttachmentTarget;
    auto& cover = AddCover<level::GateRope>(node, sound::Creak());
    AddRopeSolver(node);
    const float half = WidthOf(node) / 2;
    // One post serves all the ropes. Each rope has its own Left node, which starts kRopeSlack
    // short of the post and has it as its target.
    Node& leftPost = node.AddChild("LeftPost", -kRight * half);
    for (const Vec2& heights : kRopeHeights) {
        level::RopeTear& tear = AddSpan(node, RopeRenderer::Style::Twisted, heights, half - kRopeSlack);
        Node& left = tear.node().AddChild("Left", tear.rope->path.front());
        left.Add<level::ropeEndsmoothFollow>().target = leftPost;
        PinEnd(tear, left);

        // The winch and its Right child add up to half - kRopeSlack, the rope's right end: on a
        // gate 4 wide that is 1.95. kTautX cancels out, so the target starts where the rope was
        // laid.
        Node& winch = tear.node().AddChild("Winch", {half - ParticleAttachmentTarget::kTautX, heights.y, kRopeZ});
        Node& right = winch.AddChild("Right", kRight * (ParticleAttachmentTarget::kTautX - kRopeSlack));
        right.Add<ParticleAttachmentTarget>();
        PinEnd(tear, right);
        cover.ropes.listOfAllRopeTear.emplace_back(tear);
    }
    return cover;
}

GateStyleObject& BuildChain(Node& node) {
    auto& cover = AddCover<level::GateChain>(node, sound::Rattle());
    AddRopeSolver(node);
    for (const Vec2& heights : kChainHeights) {
        level::RopeTear& tear = AddSpan(node, RopeRenderer::Style::Chain, heights, WidthOf(node) / 2);
        tear.rope->stretchingScale = 0.98f;
        // The path has just two points, start and then end, which is the order PinEnd needs. A
        // point between them would be pinned as an end.
        for (const Vec3& end : tear.rope->path) {
            auto& shake = tear.node().AddChild("End", end).Add<level::ParticleAttachmentTargetShake>();
            // Given in the same space as `end`, as a small offset up and back from where the chain
            // is fixed.
            shake.endPos = end + Vec3{0, 0.1f, 0.08f};
            shake.min = 0.05f;
            shake.max = 0.09f;
            tear.shakeObjects.emplace_back(shake);
            PinEnd(tear, shake.node());
        }
        cover.ropes.listOfAllRopeTear.emplace_back(tear);
    }
    return cover;
}

}  // namespace

std::vector<level::CoverChoice<level::GateStyle, GateStyleObject>> GateCovers() {
    using enum level::GateStyle;
    // Lists functions only; nothing is built until one of them is called with a node.
    return {{dirty, BuildDirty},   {burning, BuildBurning}, {foam, BuildFoam},  {frozen, BuildFrozen},
            {filled, BuildFilled}, {rope, BuildRope},       {chain, BuildChain}};
}

}  // namespace sudsway::content
