#pragma once

#include "platform/render/material.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace sudsway::platform {

/// Shows a sprite, whole or partly filled. A sliced sprite stretches to the rectangle; any other keeps its shape
/// within it unless `preserveAspect` is off.
class Image final : public Graphic {
public:
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise };

    Sprite sprite;
    bool preserveAspect = true;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;
    Blend blend = Blend::Alpha;

    explicit Image(Sprite picture = {}, Color tint = kWhite);
};

/// Shows a value within a range as the fill of an image.
class Slider final : public Component {
public:
    Ref<Image> fill;
    /// Optional; it rides on the end of the fill.
    Ref<RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;

    float value() const;
    void SetValue(float value);
};

Tween TweenFill(Image& image, float amount, float duration);
Tween TweenValue(Slider& slider, float value, float duration);

}  // namespace sudsway::platform
