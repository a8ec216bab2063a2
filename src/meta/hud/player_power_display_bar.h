#pragma once

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace sudsway::meta {

enum class Stats { Power, Speed, Range };

/// The total of one of the stream's stats, over its four sources.
class PlayerPowerDisplayBar final : public Component {
public:
    Stats type = Stats::Power;
    Ref<Image> icon;
    Ref<Text> title, value;

    void Check();
    void Display(float collectedCount);
    void SetIcon(Sprite sprite);

private:
    void Awake() override;
    void Update() override { Check(); }

    float oldValue_ = 0;
};

}  // namespace sudsway::meta
