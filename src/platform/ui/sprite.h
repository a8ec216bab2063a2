#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace sudsway::platform {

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
    Sprite Sliced(Vec4 border) const;

    explicit operator bool() const;
    bool operator==(const Sprite& other) const;
};

}  // namespace sudsway::platform
