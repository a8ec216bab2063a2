#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace sudsway::platform {

class Atlas;
struct Picture;
struct SpriteSource;

/// A picture for an Image. It is cheap to make and copy: vector pictures are rasterised, at the size they are shown,
/// only when they are drawn.
class Sprite {
public:
    /// No picture; an Image shows it as a plain rectangle.
    Sprite() = default;

    /// "icons/NAME.svg" among the assets. A missing one is logged once and shows nothing.
    static Sprite Icon(std::string_view name);
    /// SVG text, whose width and height are canvas units.
    static Sprite Svg(std::string svg);
    static Sprite FromTexture(TexturePtr texture);

    /// The same picture with margins (left, bottom, right, top) that keep their size when it is stretched.
    /// In a rectangle too small for them they shrink in proportion, so round ends stay round.
    Sprite Sliced(Vec4 border) const;

    explicit operator bool() const { return source_ || texture_; }
    bool operator==(const Sprite& other) const = default;

    Vec4 border() const { return border_; }
    bool isSliced() const { return border_ != Vec4{0}; }

    // For drawing: these read and rasterise the picture.

    /// In canvas units; zero for a picture that cannot be read.
    Vec2 NaturalSize() const;
    /// The picture with at least `pixelsPerUnit` texels to each unit of its natural size.
    Picture Rasterized(Atlas& atlas, float pixelsPerUnit) const;

private:
    /// Lives as long as the process.
    SpriteSource* source_ = nullptr;
    TexturePtr texture_;
    Vec4 border_{0};
};

}  // namespace sudsway::platform
