#pragma once

#include "platform/ui/rect_transform.h"

namespace sudsway::platform {

class Painter;

/// Something that a canvas draws in its node's rectangle.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether it catches the pointer, for a handler on or above its node, and keeps it from what lies behind.
    bool raycastTarget = false;

    /// A node that has no rectangle is given one that fills its parent.
    RectTransform& rect() const;

    /// For the canvas: draws it in its node's space.
    virtual void Paint(Painter& painter) const = 0;

    /// The frame in which it last came on.
    std::int64_t shownInFrame() const { return shownInFrame_; }

private:
    void Awake() override { rect(); }
    void OnEnable() override;

    std::int64_t shownInFrame_ = 0;

    mutable NotCloned<Ref<RectTransform>> rect_;
};

Tween TweenColor(Graphic& graphic, Color to, float duration);
Tween TweenFade(Graphic& graphic, float alpha, float duration);

}  // namespace sudsway::platform
