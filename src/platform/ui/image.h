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

    /// Optional: while this button's `interactable` is off, `disabledSprite` is shown.
    Ref<Button> disabledWith;
    Sprite disabledSprite;

    /// Optional: something solid that is drawn over this image. What it hides, up to `coverInset` from its edges, is
    /// left out, which spares the fill rate under a large panel.
    Ref<Graphic> coveredBy;
    float coverInset = 0;

    explicit Image(Sprite picture = {}, Color tint = kWhite);

    void Paint(Painter& painter) const override;

private:
    void PaintWhole(Painter& painter, const Sprite& shown) const;
    void PaintSliced(Painter& painter, const Sprite& shown) const;
};

/// Shows a value within a range as the fill of an image.
class Slider final : public Component {
public:
    Ref<Image> fill;
    /// Optional; it rides on the end of the fill.
    Ref<RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    /// Clamped to the range.
    void SetValue(float value);

private:
    void LateUpdate() override { Show(); }
    void Show();

    float value_ = 0;
};

Tween TweenFill(Image& image, float amount, float duration);
Tween TweenValue(Slider& slider, float value, float duration);

}  // namespace sudsway::platform
