#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sudsway::meta {

/// An arrow that swings over a row of multipliers, and the amount that the one under it would pay.
class AnimatedMultiplier final : public Component {
public:
    static constexpr int kRangeCount = 8;
    static constexpr float kRangeDegrees = 11;
    /// The arrow's rest angle, on the left. It swings as far to the right.
    static constexpr float kStartAngle = kRangeCount * kRangeDegrees / 2;

    /// One for each range, from left to right.
    std::vector<Ref<Text>> arrowTexts;
    Ref<Node> arrow;
    Ref<Text> txtTotal;
    /// Optional.
    Ref<Text> txtMulti;
    Ref<CanvasGroup> layout;
    Color activeArrowColor;
    /// Seconds for one swing.
    float dynamicbar_speed_value = 1.4f;

    /// The multiplier under the arrow; 0 until it swings.
    float multi = 0;
    int total = 0;

    void Activate(int amount);
    void Pause() { swing_.Pause(); }
    void Resume() { swing_.Play(); }
    void Stop();
    void Show();
    void Hide();
    void PlayArrowJump();
    void StopArrowJump();
    void SetTextActiveColor(int index);
    void SetTextPassiveColor(int index);

private:
    struct ArrowRange {
        float start, end, multi;

        bool Contains(float angle) const { return end < angle && angle <= start; }
    };

    void Awake() override;
    void Update() override;

    std::vector<ArrowRange> arrowRanges_;
    Ease swingEase_ = Ease::Linear;
    Tween swing_;
    bool active_ = false;
    int currentRange_ = -1;
};

}  // namespace sudsway::meta
