#include "platform/ui/graphic.h"

namespace sudsway::platform {

RectTransform& Graphic::rect() const {
    Ref<RectTransform>& rect = *rect_;
    if (!rect) rect = node().Get<RectTransform>();
    if (!rect) rect = node().Add<RectTransform>(Placement::Fill());
    return *rect;
}

Tween TweenColor(Graphic& graphic, Color to, float duration) {
    return TweenField(graphic, graphic.color, to, duration);
}

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    return TweenField(graphic, graphic.color.a, alpha, duration);
}

}  // namespace sudsway::platform
