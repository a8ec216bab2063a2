/*
 * Builds two kinds of level end on one base: a finish arch with its trigger, a repeating floor and
 * a single long ground collider. The dirt ending hands its component templates for piles and
 * checkpoints, along with the cars and decorations. The multiplier ending hands over a template
 * for its lines but lays its piles here, as their number is fixed. Whatever repeats through
 * AddEndless does so every kStretchLength, so the meshes for it are made to that length.
 */
#include "content/templates/endings.h"

#include "content/models/runway_models.h"
#include "content/models/treasure_models.h"
#include "content/screens/kit/kit.h"
#include "content/templates/cars.h"
#include "content/templates/level_object.h"
#include "content/templates/pile.h"
#include "content/templates/runway.h"
#include "core/layers.h"
#include "level/ending/dirt_ending.h"
#include "level/ending/ending.h"
#include "level/platform_mesh.h"
#include "level/treadmill.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

constexpr float kRunUp = 16;
/// In the air, from where it sinks as the character nears. It stays at this distance when no pile is laid.
const Vec3 kNearestCarPlace{0, 4, 30};
// A whole number of texture lengths, so the tile pattern runs on across the joint between two
// stretches. A fraction would show a seam there.
constexpr float kStretchLength = 5 * level::PlatformMesh::kTextureLength;
constexpr int kStretches = 7;
constexpr float kLongerThanAnyRun = 20000;
/// From the middle of a stretch: its nearest end is then more than 20 units off.
constexpr float kPlainDecorationDistance = 40;

// The box is 2 wider than the runway and reaches 15 above the node, so that a character cannot
// slip past beside it or jump over it. It is a trigger and blocks nothing.
void AddCrossing(Node& node, std::string_view tag) {
    node.tag = tag;
    node.Add<BoxCollider>(Vec3{kRunwayWidth + 2, 30, 0.5f}).SetTrigger(true);
}

/// A node whose children repeat along the runway.
Node& AddEndless(Node& parent, std::string name, const Template& buildStretch) {
    // The template runs once for each stretch, so meshes that the stretches share have to be made
    // outside it.
    Node& node = parent.AddChild(std::move(name));
    auto& treadmill = node.Add<level::Treadmill>();
    treadmill.length = kStretchLength;
    treadmill.startsAtOrigin = true;
    for (int i = 0; i < kStretches; ++i) node.AddChild("Stretch", buildStretch);
    return node;
}

Node& AddDecoration(Node& parent, std::string name, const MeshPtr& mesh, const MeshPtr& farMesh = {}) {
    // The captures by reference rely on AddEndless running the template before it returns. With
    // the default, empty farMesh the decoration has no simpler mesh for the distance, as with the
    // yard props.
    return AddEndless(parent, std::move(name), [&](Node& stretch) {
        auto& look = stretch.Add<MeshRenderer>(mesh);
        look.castsShadow = false;
        look.farMesh = farMesh;
        look.farDistance = kPlainDecorationDistance;
    });
}

void AddFinishAndFloor(Node& node) {
    Node& finish = node.AddChild("Finish");
    finish.Add<MeshRenderer>(FinishArch());
    AddCrossing(finish, core::tag::kFinish);

    // Scaling z to the stretch's length would draw the texture out as well, so it is repeated
    // kStretchLength / kTextureLength = 5 times to keep the tiles' proportions.
    AddEndless(node, "Floor", [](Node& stretch) {
        // The stretches follow the runway end to end, so no end of their sides is seen.
        BuildRunwayLook(stretch.SetLocalScale({1, 1, kStretchLength}), EndingTiles(), OpenRunwaySides())
            .material.textureScale = {1, kStretchLength / level::PlatformMesh::kTextureLength};
    });
    // The floor above is only a look; this one box is what carries the character. Its centre is 1
    // below the node and it is 2 high, so its top is at exactly 0, and it begins at the finish
    // line because its centre lies half its length ahead.
    node.AddChild("Ground")
        .SetLayer(core::layer::kFloor)
        .Add<BoxCollider>(Vec3{kRunwayWidth, 2, kLongerThanAnyRun}, Vec3{0, -1, kLongerThanAnyRun / 2});
}

level::BestDistanceMarker AddMarker(Node& parent) {
    Node& sign = parent.AddChild("BestDistance", Vec3{kRunwayWidth / 2 + 0.2f, 0, 0});
    FadeAsOne(sign);
    sign.Add<MeshRenderer>(MarkerSign(), Material{.gloss = 0.6f});
    AddWorldLabel(sign, "BEST", {0, 4.38f, -0.1f}, {2, 0.55f});
    // The second label starts empty and is returned with the sign, for the distance to be written
    // into.
    return {sign, AddWorldLabel(sign, "", {0, 3.78f, -0.1f}, {2.1f, 0.85f})};
}

level::EndCheckpoint& BuildCheckpoint(Node& node) {
    static const MeshPtr stripe =
        MeshBuilder().RoundedBox({kRunwayWidth, 0.06f, 1.5f}, 0.03f, {.color = theme::kGood}, 1).Build();
    node.name = "Checkpoint";
    AddCrossing(node, core::tag::kEndCheckpoint);
    node.AddChild("Stripe").Add<MeshRenderer>(stripe).castsShadow = false;
    // World labels stand upright, so the text hangs on a child that is turned to lie flat, raised
    // by the stripe's height to keep it from sinking in.
    AddWorldLabel(node.AddChild("Flat", kUp * 0.06f).SetLocalEuler({90, 0, 0}), "CHECKPOINT", {}, {7, 1.3f});
    return node.Add<level::EndCheckpoint>();
}

level::EndingLine& BuildEndingLine(Node& node) {
    constexpr int kBands = 6;
    // The width of a band comes from kBands, while the number of bands comes from the color list
    // below. Both must be 6, or the bands no longer fill the line.
    constexpr float kBand = level::Ending::kLineLength / kBands;
    static const MeshPtr band = MeshBuilder().Plane({kRunwayWidth, kBand}).Build();

    auto& line = node.Add<level::EndingLine>();
    for (const Color color : {theme::kBad, theme::kReward, theme::kMoney, theme::kGood, theme::kWater, theme::kRare}) {
        // The size of Colors is the index of this band, because one color is added later in each
        // pass. The first band gets 0 - 2.5 = -2.5 and the last 2.5, which centres the six on the
        // node.
        const auto place = static_cast<float>(line.Colors.size()) - (kBands - 1) / 2.f;
        Node& stripe = node.AddChild("Band", Vec3{0, 0.02f, place * kBand});
        auto& paint = stripe.Add<MeshRenderer>(band);
        paint.castsShadow = false;
        Text& label = AddWorldLabel(stripe.AddChild("Flat", kUp * 0.02f).SetLocalEuler({90, 0, 0}), "", {}, {4, 1.6f});
        // Entry i here and entry i of Colors describe the same band, so each pass must add to
        // both.
        line.multipliers.push_back({{label}, {paint}});
        line.Colors.push_back(color.Shaded(0.35f));
    }

    line.rangeDisplay =
        node.AddChild("Range", Vec3{-kRunwayWidth / 2, 0, level::Ending::kLineLength / 2}).SetLocalScale(0.7f);
    line.rangeDisplay->Add<MeshRenderer>(MarkerSign());
    FadeAsOne(*line.rangeDisplay);
    line.txtRange = AddWorldLabel(*line.rangeDisplay, "", {0, 4, -0.1f}, {2.1f, 1});
    return line;
}

}  // namespace

void BuildDirtEnding(Node& node) {
    static const MeshPtr bunting = MakeBunting(kStretchLength), plainBunting = MakeBunting(kStretchLength, true);
    static const MeshPtr yardProps = MakeYardProps(kStretchLength);
    node.name = "DirtEnding";
    AddFinishAndFloor(node);

    auto& ending = node.Add<level::DirtEnding>();
    ending.generatedDirtsParent = node.AddChild("Piles", kForward * kRunUp);
    ending.pileTemplate = BuildPile;
    ending.checkpointTemplate = BuildCheckpoint;
    // The marker hangs below the parent of the piles, so its distance counts from the same origin
    // as theirs, kRunUp past the finish.
    ending.marker = AddMarker(*ending.generatedDirtsParent);
    // A child of the sign, so it moves with the marker. It is hidden at first.
    ending.NewHighScoreBar = ending.marker.HighScoreDisplay->AddChild("NewBest").SetActive(false);
    AddWorldLabel(*ending.NewHighScoreBar, "NEW RECORD!", {0, 5.4f, 0}, {5, 0.9f}).color = theme::kMoney;
    ending.EndCar = node.AddChild("EndCar", BuildEndCar).SetLocalPosition(kNearestCarPlace).SetActive(false);
    ending.OldEndCar = node.AddChild("OldEndCar", BuildHorizonCar).SetActive(false);
    ending.RegularVisualObjects.emplace_back(AddDecoration(node, "Bunting", bunting, plainBunting));
    ending.RentalVisualObjects.emplace_back(AddDecoration(node, "YardProps", yardProps));
}

void BuildMultiplierEnding(Node& node) {
    constexpr int kLines = 12;
    node.name = "MultiplierEnding";
    AddFinishAndFloor(node);

    Node& road = node.AddChild("Road", kForward * (kRunUp / 2));
    auto& ending = road.Add<level::Ending>();
    ending.lineCount = kLines;
    ending.lineTemplate = BuildEndingLine;
    ending.marker = AddMarker(road);

    // A row of piles closes each line, and nothing washes the last away.
    for (int line = 1; line <= kLines; ++line) {
        for (const float x : {-2.7f, 0.f, 2.7f}) {
            const auto number = static_cast<float>(line);
            level::EndDirt& pile = BuildPile(road.AddChild("Pile", Vec3{x, 0, level::Ending::kLineLength * number}));
            pile.holds = line == kLines;
            // The work grows with the square of the line: 12 on the first, 48 on the second and
            // 1452 on the eleventh. The twelfth holds, and its count is only a number too high to
            // wash down.
            pile.Count = pile.holds ? 999999 : 12 * number * number;
            pile.moneyReward *= 1 + 0.6f * number;
        }
    }
}

}  // namespace sudsway::content
