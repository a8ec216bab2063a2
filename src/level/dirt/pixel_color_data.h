#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace sudsway::platform {
class PaintableTexture;
}

namespace sudsway::level {

/// The dirt of a floor as it was laid: what has been washed away still reads as dirt. It has nothing to tell until
/// a frame after it starts, or when the floor has no texture.
class PixelColorData final : public Component {
public:
    /// Coordinates are held within the texture.
    std::optional<Color> GetPixelColor(int x, int y) const;
    std::optional<Color> ColorAt(Vec2 uv) const;

private:
    void Start() override { StartSequence(Read()); }
    Sequence Read();

    Ref<PaintableTexture> texture_;
};

}  // namespace sudsway::level
