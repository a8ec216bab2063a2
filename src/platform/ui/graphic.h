#pragma once

#include "platform/ui/rect_transform.h"

namespace sudsway::platform {

/// Something that a canvas draws in its node's rectangle.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether it catches the pointer, for a handler on or above its node, and keeps it from what lies behind.
    bool raycastTarget = false;

    RectTransform& rect() const;
};

Tween TweenColor(Graphic& graphic, Color to, float duration);
Tween TweenFade(Graphic& graphic, float alpha, float duration);

}  // namespace sudsway::platform
