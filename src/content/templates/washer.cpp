#include "content/templates/washer.h"

#include <array>

#include "content/data/catalogues.h"
#include "content/models/washer_models.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/dirt_area.h"
#include "content/templates/hand_skins.h"
#include "content/templates/washer_spray.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/portrait.h"
#include "runner/washer/ground_checker.h"
#include "runner/washer/pressure_washer.h"
#include "runner/washer/pressure_washer_main.h"
#include "runner/washer/washer_painters.h"

namespace sudsway::content {
namespace {

// From the character. The fist is off to the right, so that the arm never hides the clean stripe.
const Vec3 kFist{1.9f, 2.9f, 0.2f}, kLanding{0, 0, 6};
/// How deep the cleaned strip is. At washing speed each spot then gets a little over five hits: the first tier just
/// clears the first dirt, and a washer that is too weak for its dirt leaves a film.
constexpr float kStripDepth = 0.45f, kHitInterval = 1 / 50.f;
/// The soaked rim is this much wider than the stripe.
constexpr float kRimShare = 1.12f;
/// As a relief: a slope away from the sun, which looks dark.
constexpr Color kSoaked{0.74f, 0.78f, 1, 1};

const Material kEnamel{.gloss = 0.85f};

Material Rubber(const HoseModel& model) {
    return {.color = model.bodyColor.Shaded(-0.2f), .gloss = 0.6f};
}

/// Undoes the holder's turn to the right.
Node& AddFacing(Node& parent) {
    return parent.AddChild("Facing").SetLocalEuler({0, -90, 0});
}

Node& AddAimed(Node& facing, std::string name) {
    return facing.AddChild(std::move(name), kFist).SetLocalRotation(LookRotation(kLanding - kFist));
}

Node& AddGlove(Node& parent) {
    Node& glove = AddAimed(AddFacing(parent), "Glove");
    DressHand(glove, HandPart::Fist);
    return glove;
}

/// Returns the coil.
Node& AddModel(Node& wand, const HoseModel& model) {
    wand.Add<MeshRenderer>(model.nozzle, kEnamel);
    return wand.AddChild("Coil").Add<MeshRenderer>(WasherCoil(), Rubber(model)).node();
}

DecalPainter& AddFloorDecal(Node& group, std::string name, float depth) {
    auto& decal = group.AddChild(std::move(name)).SetLocalEuler({90, 0, 0}).Add<DecalPainter>();
    decal.scale = {1, depth, 1};
    return decal;
}

void AddPainters(runner::PressureWasher& washer, Node& group) {
    DecalPainter& cleaner = AddFloorDecal(group, "Cleaner", kStripDepth);
    cleaner.group = kDirtPaintGroup;
    cleaner.hardness = 5;
    cleaner.node().Add<PaintNearby>().interval = kHitInterval;

    DecalPainter& displace = AddFloorDecal(group, "Displace", kStripDepth);
    displace.node().SetLocalZ(kStripDepth / 2).Add<runner::PaintCrack>();
    displace.group = kReliefPaintGroup;
    displace.mode = TexturePainter::Mode::Blend;
    displace.color = kSoaked;

    washer.cleanerPainter = cleaner;
    washer.displacePainter = displace;
    washer.painter = group.Add<runner::DemoPainter>();
    washer.painter->painters = {{cleaner, kStripePerWidth}, {displace, kStripePerWidth * kRimShare}};
}

AudioSource& AddSound(Node& node, int tier) {
    auto& audio = node.Add<AudioSource>();
    audio.clip = sound::Washer();
    audio.loop = true;
    // A bigger machine sounds deeper.
    audio.pitch = 1.1f - 0.05f * static_cast<float>(tier);
    return audio;
}

}  // namespace

runner::PressureWasherMain& BuildWasherHand(Node& holder) {
    AddGlove(holder);
    auto& main = holder.Add<runner::PressureWasherMain>();
    main.pressureWasherDataList = &Washers();
    main.secondHand = holder.AddChild("SecondHand", kForward * runner::PressureWasherMain::kSecondWasherOffset);
    AddGlove(main.secondHand->SetActive(false)).SetLocalScale({-1, 1, 1});
    return main;
}

void BuildWasher(Node& node, int tier, int requiredPowerLevel) {
    const HoseModel& model = WasherModelOf(tier);
    node.name = "Washer";
    Node& facing = AddFacing(node);
    Node& wand = AddAimed(facing, "Wand");
    wand.AddChild("Feed").Add<MeshRenderer>(WasherFeed(), Rubber(model));

    auto& washer = node.Add<runner::PressureWasher>();
    washer.RequiredPowerLevel = requiredPowerLevel;
    washer.hose = AddModel(wand, model);
    washer.audioSource = AddSound(node, tier);

    Node& landing = facing.AddChild("Landing", kLanding).SetActive(false);
    AddPainters(washer, landing);
    AddWasherSpray(washer, wand.AddChild("Nozzle", kForward * model.mouth).SetLocalEuler({-90, 0, 0}), landing);
}

void BuildWasherOnDisplay(Node& node, int tier) {
    const HoseModel& model = WasherModelOf(tier);
    node.name = "WasherOnDisplay";
    // The station tilts the first tier itself.
    Node& side = node.AddChild("Side").SetLocalEuler({tier == 0 ? 15 : -18, 90, 28});
    AddModel(side.AddChild("Wand", kForward * ((1.2f - model.mouth) / 2)), model);
}

Sprite WasherPortrait(int tier) {
    static const auto pictures = [] {
        const Mat4 raised = glm::mat4_cast(Euler({-40, 0, 0}));
        std::array<TexturePtr, kWasherModelCount> all;
        for (int i = 0; i < kWasherModelCount; ++i) {
            const HoseModel& model = WasherModelOf(i);
            const Portrait portrait{.parts = {{model.nozzle, kEnamel, raised}, {WasherCoil(), Rubber(model), raised}},
                                    .viewDirection = {-0.85f, -0.45f, 0.12f},
                                    .width = 384,
                                    .height = 384};
            all[i] = portrait.ToTexture();
        }
        return all;
    }();
    return Sprite::FromTexture(pictures[Clamp(tier, 0, kWasherModelCount - 1)]);
}

}  // namespace sudsway::content
