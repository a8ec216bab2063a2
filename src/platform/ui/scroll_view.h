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
};

Tween TweenScroll(ScrollView& view, Vec2 normalizedPosition, float duration);

}  // namespace sudsway::platform
