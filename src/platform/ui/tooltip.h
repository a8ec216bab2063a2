#pragma once

#include <string>

#include "platform/ui/pointer.h"

namespace sudsway::platform {

/// Pops up a few words when the graphics on and below its node are tapped, until the next press or for a while.
class Tooltip final : public Component, public IPointerHandler {
public:
    /// Inactive while hidden. It is sized around the body and moved sideways to stay on the screen.
    Ref<RectTransform> bubble;
    Ref<Text> body;
    /// Optional; a part of the bubble that keeps pointing at this node.
    Ref<RectTransform> arrow;
    Vec2 padding{40, 30};
    float maxTextWidth = 560;
    float visibleSeconds = 3;

    /// A tooltip without a text does not show.
    void SetText(std::string text);
    void Show();
    void Hide();
    bool isShown() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Update() override;
    void OnDisable() override { Hide(); }

    void FitBubble();

    double hideAt_ = 0;
};

}  // namespace sudsway::platform
