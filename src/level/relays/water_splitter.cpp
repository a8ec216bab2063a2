/*
 * Feeds one stream into several arms. The arms are built from the record's angles or kept as they
 * stand, and every hit hands them the trail so far and switches their water on. LateUpdate
 * switches it off after a frame without a hit.
 */
#include "level/relays/water_splitter.h"

#include "level/format/object_records.h"

namespace sudsway::level {

void SplitterSingle::Start() {
    if (!water) return;
    water->SetWidth(0.4f);
    water->SetBrightness(10);
    water->SetRate(10);
}

void SplitterSingle::StartWater(const runner::WaterTrail& trail) {
    if (!water) return;
    water->trail = trail;
    water->node().SetActive(true);
}

void SplitterSingle::StopWater() {
    if (water) water->node().SetActive(false);
}

void WaterSplitter::EditorInitialize() {
    auto& record = node().Require<WaterSplitterData>();
    splitters_ = node().GetAllInChildren<SplitterSingle>(Search::IncludeInactive);
    if (record.SplitterAngleList && !record.SplitterAngleList->empty()) {
        // Empties the list as it removes the old arms, so that only new ones follow: angles of
        // -30, 0 and 30 leave three. Start runs this as well, so a repeat must not pile arms up.
        for (const Ref<SplitterSingle>& arm : std::exchange(splitters_, {})) arm->node().SetActive(false).Destroy();
        for (const float angle : *record.SplitterAngleList) {
            splitters_.emplace_back(jetTemplate.Instantiate(&node()))->node().SetLocalEuler({0, angle, 0});
        }
    }
    record.armParts.clear();
    for (const Ref<SplitterSingle>& arm : splitters_) record.armParts.emplace_back(arm->node());
}

void WaterSplitter::Hit(float, runner::HoseWater*) {
    splitting_ = true;
    trail_.PassThrough(node());
    for (const Ref<SplitterSingle>& arm : splitters_) arm->StartWater(trail_);
}

void WaterSplitter::LateUpdate() {
    // Cleared every frame, as the arms hold the trail they were given and the next hit builds a
    // new one.
    trail_.Clear();
    if (std::exchange(splitting_, false)) return;
    for (const Ref<SplitterSingle>& arm : splitters_) arm->StopWater();
}

}  // namespace sudsway::level
