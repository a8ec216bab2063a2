#pragma once

#include "core/catalogues/pressure_machine_data.h"

namespace sudsway::meta {

/// One tier of washer, with its number.
class PressureLevelIcon final : public Component {
public:
    Ref<Image> washerImage;
    Ref<Text> washerLevel;

    void SetWasher(Sprite sprite, int level);
};

/// How far the washing station is from the next washer. It switches itself off until the scene wants it.
class PressureLevelBar final : public Component {
public:
    Ref<CanvasGroup> layout;
    const core::PressureMachineDataListSO* pressureWashers = nullptr;
    Ref<Image> fillBar;
    Ref<PressureLevelIcon> currentLevelIcon, nextLevelIcon;

    /// `progress` is within 0..1.
    void OnWaterLevelUpdated(float progress, int currentWasherLevel);

private:
    void Awake() override { node().SetActive(false); }
    void Start() override;
};

}  // namespace sudsway::meta
