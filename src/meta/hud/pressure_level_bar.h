#pragma once

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace sudsway::core {
class PressureMachineDataListSO;
}

namespace sudsway::meta {

/// A washer's picture and its level.
class PressureLevelIcon final : public Component {
public:
    Ref<Image> washerImage;
    Ref<Text> washerLevel;

    void SetWasher(Sprite sprite, int level);
};

/// How far the station's tank is on its way from one washer to the next. It waits for the scene to activate it.
class PressureLevelBar final : public Component {
public:
    Ref<CanvasGroup> layout;
    const core::PressureMachineDataListSO* pressureWashers = nullptr;
    Ref<Image> fillBar;
    Ref<PressureLevelIcon> currentLevelIcon, nextLevelIcon;

private:
    void Awake() override;
    void Start() override;
    void Display(float progress, int currentWasherLevel);
};

}  // namespace sudsway::meta
