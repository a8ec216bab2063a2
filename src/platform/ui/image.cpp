/*
 * Paints a sprite or a plain rectangle as quads, in whole, in nine slices or as a clockwise sweep,
 * and moves a slider's parts. Paint chooses the sprite and the way to draw it. Both ways then
 * fetch a picture from the painter's atlas at a fitting density, set the brush and emit shapes.
 * Slider stores a clamped value and turns it into the fill amount of an Image and the place of its
 * handle.
 */
#include "platform/ui/image.h"

#include "platform/ui/button.h"
#include "platform/ui/painter.h"

namespace sudsway::platform {
namespace {

/// The longest side of a sprite on a world canvas, in texels.
constexpr float kWorldSpritePixels = 256;
/// A plain rectangle of more square units than this is worth a draw call of its own, which samples no texture.
constexpr float kLargePlainArea = 500 * 500;

int AxisOf(Image::Fill fill) {
    return fill == Image::Fill::BottomToTop || fill == Image::Fill::TopToBottom ? 1 : 0;
}

/// The part of `whole` that a straight fill covers.
Rect FilledPart(Rect whole, Image::Fill fill, float amount) {
    // Callers pass area and uv through here alike, which cuts the picture off instead of squeezing
    // it. With a width of 200 and an amount of 0.25, 150 units go from the empty side.
    const int axis = AxisOf(fill);
    const float empty = whole.size()[axis] * (1 - amount);
    if (fill == Image::Fill::RightToLeft || fill == Image::Fill::TopToBottom) {
        whole.min[axis] += empty;
    } else {
        whole.max[axis] -= empty;
    }
    return whole;
}

/// Sweeps from twelve o'clock, an eighth of a turn at a time so that each wedge ends on one edge.
void PaintSweep(Painter& painter, const Rect& area, const Rect& uv, float amount) {
    constexpr float kWedge = 1.f / 8;
    const auto edgeAt = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
        // Scales the direction until its longer part is 0.5, which puts it on the border of a unit
        // square: an eighth of a turn gives (0.5, 0.5), the corner.
        const Vec2 reach = direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        return Painter::Corner{area.center() + area.size() * reach, uv.center() + uv.size() * reach};
    };
    // An amount of 0.3 takes three wedges, which end at 0.125, 0.25 and 0.3.
    for (int wedge = 0; wedge * kWedge < amount; ++wedge) {
        const Painter::Corner corners[] = {
            {area.center(), uv.center()}, edgeAt(wedge * kWedge), edgeAt(std::min((wedge + 1) * kWedge, amount))};
        painter.Polygon(corners);
    }
}

/// `magnification` is the shown size over the natural size.
Picture PictureOf(const Sprite& sprite, const Painter& painter, float magnification) {
    const Vec2 natural = sprite.NaturalSize();
    // A world canvas has no fixed size on the screen, so the longest side gets 256 texels at any
    // distance. On an overlay, a sprite shown at twice its size with 1.5 pixels per unit gets a
    // density of 3.
    const float density = painter.isInWorld() ? kWorldSpritePixels / std::max(natural.x, natural.y)
                                              : magnification * painter.pixelsPerUnit();
    return sprite.Rasterized(painter.atlas(), density);
}

}  // namespace

Image::Image(Sprite picture, Color tint) : sprite(std::move(picture)) {
    color = tint;
}

void Image::Paint(Painter& painter) const {
    // Comes before the early returns, so the painter learns of the cover even when this image
    // draws nothing.
    if (coveredBy) painter.LeaveOut(*coveredBy, coverInset);
    // Written as a negation so that NaN also draws nothing.
    if (!(fillAmount > 0) || !painter.IsVisible(rect().rect())) return;

    // Reads the plain flag, so a canvas group above does not swap the sprite.
    const bool disabled = disabledSprite && disabledWith && !disabledWith->interactable;
    const Sprite& shown = disabled ? disabledSprite : sprite;
    // Everything below divides by the natural size.
    if (shown.NaturalSize().x <= 0) return;
    if (shown.isSliced() && fill != Fill::Clockwise) {
        PaintSliced(painter, shown);
    } else {
        PaintWhole(painter, shown);
    }
}

void Image::PaintWhole(Painter& painter, const Sprite& shown) const {
    Rect area = rect().rect();
    Vec2 stretch = area.size() / shown.NaturalSize();
    if (shown && preserveAspect) {
        // The smaller factor wins: a sprite of 100 by 50 in a rectangle of 300 by 100 has factors
        // 3 and 2, and is shown at 200 by 100 in the centre.
        stretch = Vec2{std::min(stretch.x, stretch.y)};
        const Vec2 half = shown.NaturalSize() * stretch * 0.5f;
        area = {area.center() - half, area.center() + half};
    }

    Picture picture;
    if (shown || area.size().x * area.size().y < kLargePlainArea) {
        // The larger factor sets the density, so the axis that is stretched more stays sharp.
        picture = PictureOf(shown, painter, std::max(stretch.x, stretch.y));
        if (!picture.texture) return;
    }
    painter.SetBrush(picture.texture, color, blend);
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::Clockwise && amount < 1) return PaintSweep(painter, area, picture.uv, amount);
    painter.Quad(FilledPart(area, fill, amount), FilledPart(picture.uv, fill, amount));
}

void Image::PaintSliced(Painter& painter, const Sprite& shown) const {
    const Rect whole = rect().rect();
    const Vec4 border = shown.border();
    const Vec2 low{border.x, border.y}, high{border.z, border.w};
    // How often both borders fit into the rectangle, with a floor that avoids dividing by zero
    // when there are none.
    const Vec2 room = whole.size() / glm::max(low + high, Vec2{1e-3f});
    // Below 1 the borders shrink together: two of 20 in a width of 30 get 15 each and leave no
    // middle. In a width of 200 `room` is 5, so the fill below stops at 1/5, which is 40 units.
    const float shrink = std::min({1.f, room.x, room.y});

    const Picture picture = PictureOf(shown, painter, shrink);
    if (!picture.texture) return;
    painter.SetBrush(picture.texture, color, blend);

    // The fill shortens the picture rather than cutting it, and never to less than its two ends.
    const Rect area = FilledPart(whole, fill, Clamp(fillAmount, shrink / room[AxisOf(fill)], 1));
    const Vec2 uvPerUnit = picture.uv.size() / shown.NaturalSize();
    const Rect& uv = picture.uv;
    const Vec2 lines[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    // The uv borders are not shrunk, so a narrow image squeezes its whole border instead of
    // cutting it.
    const Vec2 uvLines[] = {uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
    const auto cell = [](const Vec2* at, int x, int y) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) painter.Quad(cell(lines, x, y), cell(uvLines, x, y));
    }
}

void Slider::SetValue(float value) {
    value_ = Clamp(value, minValue, maxValue);
    Show();
}

void Slider::Show() {
    if (!fill) return;
    fill->fillAmount = InverseLerp(minValue, maxValue, value_);
    if (!handle) return;

    const Rect whole = fill->rect().rect();
    // The same cut as in painting gives the handle the end of the fill: a quarter of 200 units
    // puts it 50 from the start, centred on the other axis.
    const Rect filled = FilledPart(whole, fill->fill, fill->fillAmount);
    const int axis = AxisOf(fill->fill);
    const bool backwards = fill->fill == Image::Fill::RightToLeft || fill->fill == Image::Fill::TopToBottom;
    Vec2 end = whole.center();
    end[axis] = backwards ? filled.min[axis] : filled.max[axis];
    handle->node().SetPosition(fill->node().ToWorld({end, 0}));
}

Tween TweenFill(Image& image, float amount, float duration) {
    return TweenField(image, image.fillAmount, amount, duration);
}

Tween TweenValue(Slider& slider, float value, float duration) {
    // Goes through SetValue, so each step is clamped and moves the fill and the handle along.
    return TweenProperty<float>(
        slider, [&slider] { return slider.value(); }, [&slider](float now) { slider.SetValue(now); }, value, duration);
}

}  // namespace sudsway::platform
