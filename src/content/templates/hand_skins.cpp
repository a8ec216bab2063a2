/*
 * Builds one hand model per skin under a rig and lists them in a controller with the names and
 * income bonuses from a data file. DressHand is the way in for a real hand: sleeved models first,
 * sleeveless ones too while the progressive look is active, then the layer over the finished rig.
 */
#include "content/templates/hand_skins.h"

#include "content/data/data_file.h"
#include "content/models/hand_looks.h"
#include "core/layers.h"
#include "meta/progressive/progressive_models.h"
#include "meta/progressive/progressive_utility.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

struct SkinEntry {
    std::string name;
    int incomeBonus = 0;

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("incomeBonus", incomeBonus);
    }
};

Node& AddSkinModel(Node& rig, int skin, HandPart part, Sleeve sleeve) {
    Node& model = rig.AddChild("Skin").SetActive(false);
    model.Add<MeshRenderer>(HandMesh(skin, part, sleeve), Material{.gloss = HandLookOf(skin).gloss}).shadowMesh =
        HandShadowMesh(skin, part, sleeve);
    return model;
}

void AddFloatingGloves(Node& rig, HandPart part) {
    auto& helper = rig.Add<meta::ProgressiveHandModelHelper>();
    for (int skin = 0; skin < kHandLookCount; ++skin) {
        meta::ProgressiveHandModel model{.id = skin};
        // `hand` refers into `model`, so it must be set before the push below copies it. A fist
        // fills the right field, a palm or fingers the left, and the other stays unset.
        Ref<Node>& hand = part == HandPart::Fist ? model.skinObjectRight : model.skinObjectLeft;
        hand = AddSkinModel(rig, skin, part, Sleeve::None);
        helper.handModels.push_back(model);
    }
}

}  // namespace

meta::HandSkinController& AddSkins(Node& rig, const std::function<Node&(int skin)>& addLook) {
    static const auto entries = ReadDataFile<std::vector<SkinEntry>>("hand_skins.json");
    auto& controller = rig.Add<meta::HandSkinController>();
    for (int skin = 0; skin < kHandLookCount; ++skin) {
        // Entries are matched to skins by position, and at() throws if the file has fewer than
        // kHandLookCount.
        const SkinEntry& entry = entries.at(skin);
        controller.skins.push_back({skin, addLook(skin), entry.name, entry.incomeBonus});
    }
    return controller;
}

void DressHand(Node& rig, HandPart part) {
    AddSkins(rig, [&](int skin) -> Node& { return AddSkinModel(rig, skin, part, Sleeve::Long); });
    // Players of the ordinary look are spared the making of these models.
    if (meta::ProgressiveUtility::IsActive()) AddFloatingGloves(rig, part);
    rig.SetLayerRecursively(core::layer::kHand);
}

}  // namespace sudsway::content
