/*
 * Dresses the patches of a washable floor, switches their counting and swaps one area's patches
 * for another's. Each patch lays a plane of dirt over a plane of floor, and its counter is masked
 * by the same texture that the dirt shows. The area works on the list of patches that it gathers
 * from its children on waking, so Replace has to keep that list in step with the scene.
 */
#include "level/dirt/dirt_area.h"

#include "core/flow/dirt_material_info.h"
#include "platform/effects/paint.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::level {
namespace {

void Blink(MeshRenderer& plane, Color color) {
    TweenColor(plane, color, 1).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

void Dirty::SetChannelCounterActive(bool active) {
    channelCounter->SetEnabled(active);
}

void Dirty::SetDirtMaterial(Material dirt, const core::DirtMaterialInfo* info) {
    if (info) {
        dirt.normalMap = info->normalMap;
        dirt.color = info->DirtColor;
    }
    // The texture is read before the next line moves `dirt` away.
    channelCounter->mask = dirt.texture;
    dirtyPlane->material = std::move(dirt);
}

void Dirty::SetFloorMaterial(Material floor) {
    floorPlane->material = std::move(floor);
}

void Dirty::BlinkRemainingDirts() {
    Blink(*dirtyPlane, {1, 0, 0, 1});
}

void Dirty::BlinkCleanParts() {
    Blink(*floorPlane, {0, 1, 0, 1});
}

void DirtArea::SetChannelCounterActive(bool active) {
    for (const Ref<Dirty>& patch : dirts_) patch->SetChannelCounterActive(active);
}

void DirtArea::Replace(DirtArea& other) {
    // Where the areas differ in length, the patches that have no counterpart stay as they are.
    for (std::size_t i = 0; i < std::min(dirts_.size(), other.dirts_.size()); ++i) {
        Node& incoming = other.dirts_[i]->node();
        incoming.SetPosition(dirts_[i]->node().position());
        dirts_[i]->node().SetActive(false);
        incoming.SetActive(true).SetParent(&node());
        // This comes last, because the steps above still need the old patch, for its position and
        // to hide it.
        dirts_[i] = other.dirts_[i];
    }
}

}  // namespace sudsway::level
