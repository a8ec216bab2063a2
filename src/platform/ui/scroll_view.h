#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

namespace sudsway::platform {

/// Lets the player drag and fling `content` within this node's rectangle. Add a RectMask to clip it.
class ScrollView final : public Component, public IDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    Event<Vec2> OnScrolled;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// The normalised position that brings a node of the content nearest to the centre.
    Vec2 PositionOf(const Node& item) const;
    void StopMovement();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The positions of the content's node that leave no gap at either end.
    Rect Travel() const;
    Vec2 ContentPosition() const;
    void MoveContent(Vec2 position);
    void LayOutContent() const;
    void Coast(float seconds);

    Vec2 velocity_{0};
    /// Where the finger would have the content, were the ends not holding it back.
    Vec2 pulledTo_{0};
    Vec2 lastPulledTo_{0};
    NotCloned<bool> dragging_;
};

Tween TweenScroll(ScrollView& view, Vec2 normalizedPosition, float duration);

}  // namespace sudsway::platform
