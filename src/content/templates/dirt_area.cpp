#include "content/templates/dirt_area.h"

#include "content/models/dirt_looks.h"
#include "content/models/runway_models.h"
#include "content/screens/kit/theme.h"
#include "content/templates/level_object.h"
#include "core/layers.h"
#include "level/dirt/dirt_area.h"
#include "level/dirt/pixel_color_data.h"
#include "platform/effects/paint.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

constexpr float kFloorHeight = 0.02f, kDirtHeight = 0.04f;
/// The washer is put away when it has reached past the dirt, which is before the character has.
constexpr float kExitBeforeEnd = 3;
/// Dirt counts as gone only when it is this faint, so that a film which shows is not counted as clean.
constexpr float kCleanAlpha = 0.25f;

const MeshPtr& PatchPlane() {
    static const MeshPtr mesh = MeshBuilder().Plane({kRunwayWidth, kDirtPatchLength}).Build();
    return mesh;
}

/// A strip across the runway that hides where the floor meets the tiles.
const MeshPtr& Threshold() {
    static const MeshPtr mesh =
        MeshBuilder().RoundedBox({kRunwayWidth, 0.14f, 0.36f}, 0.06f, {.color = theme::kHeader}, 1).Build();
    return mesh;
}

MeshRenderer& AddFlat(Node& parent, std::string name, Vec3 position, MeshPtr mesh) {
    auto& flat = parent.AddChild(std::move(name), position).Add<MeshRenderer>(std::move(mesh));
    flat.castsShadow = false;
    return flat;
}

void AddPaintable(Node& plane, PaintableTexture::Slot slot, glm::ivec2 size, int group) {
    auto& paintable = plane.Add<PaintableTexture>();
    paintable.slot = slot;
    paintable.width = size.x;
    paintable.height = size.y;
    paintable.group = group;
}

void AddPatch(Node& area, int index) {
    Node& node = area.AddChild("Patch", kForward * (DirtAreaLength(index) + kDirtPatchLength / 2));
    auto& patch = node.Add<level::Dirty>();
    patch.floorPlane = AddFlat(node, "Floor", kUp * kFloorHeight, PatchPlane());
    patch.dirtyPlane = AddFlat(node, "Dirt", kUp * kDirtHeight, PatchPlane());

    // All the patches have the same dirt, so every other one is turned round.
    Node& dirt = patch.dirtyPlane->node().SetLocalEuler({0, index % 2 * 180, 0}).SetLayer(core::layer::kDirt);
    dirt.Add<MeshCollider>(PatchPlane()).SetTrigger(true);
    AddPaintable(dirt, PaintableTexture::Slot::Main, kDirtTexels, kDirtPaintGroup);
    AddPaintable(dirt, PaintableTexture::Slot::NormalMap, kReliefTexels, kReliefPaintGroup);
    dirt.Add<level::PixelColorData>();
    patch.channelCounter = dirt.Add<ChannelCounter>();
    patch.channelCounter->threshold = kCleanAlpha;
}

void AddTrigger(Node& area, std::string_view tag, float z) {
    Node& trigger = area.AddChild(std::string(tag), kForward * z);
    trigger.tag = tag;
    AddRunwayTrigger(trigger);
}

}  // namespace

void BuildDirtArea(Node& node, int patches) {
    node.name = "DirtArea";
    node.Add<level::DirtArea>();
    for (int index = 0; index < patches; ++index) AddPatch(node, index);
    for (const float z : {kDirtLeadIn, DirtAreaLength(patches)}) AddFlat(node, "Threshold", kForward * z, Threshold());
    AddTrigger(node, core::tag::kWashingEnterTrigger, 0);
    AddTrigger(node, core::tag::kWashingExitTrigger, DirtAreaLength(patches) - kExitBeforeEnd);
}

}  // namespace sudsway::content
