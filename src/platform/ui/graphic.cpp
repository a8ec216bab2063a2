/*
 * Notes the frame in which a graphic is enabled and supplies its rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/time.h"

namespace sudsway::platform {

void Graphic::OnEnable() {
    shownInFrame_ = Time::FrameCount();
}

RectTransform& Graphic::rect() const {
    Ref<RectTransform>& rect = *rect_;
    // Looks the rectangle up only while the cached Ref is empty, and adds one only if the node has
    // none.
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
