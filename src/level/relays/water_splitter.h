#pragma once

#include <vector>

#include "level/water_target.h"
#include "runner/hose/hose_water.h"

namespace sudsway::level {

/// One arm of a splitter, with a stream of its own.
class SplitterSingle final : public Component {
public:
    /// Optional; inactive until StartWater.
    Ref<runner::HoseWater> water;

    void StartWater(const runner::WaterTrail& trail);
    void StopWater();

private:
    void Start() override;
};

/// Turns the stream that hits it into several, each as strong as the hose.
class WaterSplitter final : public WaterTarget {
public:
    TemplateOf<SplitterSingle> jetTemplate;

    WaterSplitter() : WaterTarget({.haptic = true}) {}

    /// Gives it an arm for each angle of its record; with none, it keeps the arms that it has.
    void EditorInitialize();
    void Hit(float hitPower, runner::HoseWater* water) override;

private:
    void Start() override { EditorInitialize(); }
    void LateUpdate() override;

    std::vector<Ref<SplitterSingle>> splitters_;
    runner::WaterTrail trail_;
    bool splitting_ = false;
};

}  // namespace sudsway::level
