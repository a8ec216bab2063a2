#pragma once

#include "platform/ui/rect_transform.h"

namespace sudsway::platform {

/// Lines up the active children of its node, each at its own size, at the end of every frame while it is enabled.
class LayoutGroup final : public Component {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Column;
    /// For Flow::Grid.
    int columns = 2;
    Vec2 spacing{0};
    Vec2 padding{0};
    /// The point of the rectangle that the children gather at; see `anchor`.
    Vec2 alignment = anchor::kCenter;
    bool reverse = false;
    /// Resizes this node along the flow to hold its children, as the content of a scroll view needs.
    bool fitToContent = false;

    explicit LayoutGroup(Flow direction = Flow::Column, float gap = 0);

    /// Lays the children out now.
    void Rebuild();

private:
    void OnEnable() override;

    std::vector<RectTransform*> items_;
    std::vector<float> widths_, heights_;
};

/// Marks a child that its parent's LayoutGroup leaves alone.
class IgnoreLayout final : public Component {};

}  // namespace sudsway::platform
