#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

/// Gives the MeshRenderer on its node a texture of its own, which painters change while this is enabled. The texture
/// starts as the material's, resampled to `width` by `height`, and is made when it is first needed.
class PaintableTexture final : public Component {
public:
    enum class Slot { Main, NormalMap };

    Slot slot = Slot::Main;
    int width = 256;
    int height = 256;
    /// Painters paint only textures of their own group.
    int group = 0;

    const Texture& texture();
    /// Starts again from the texture that the material was last given.
    void Reset();
};

/// What painters share. A painter on its own paints when asked; see PaintNearby.
class Painter : public Component {
public:
    enum class Mode {
        Erase,  ///< Takes alpha away.
        Blend,  ///< Lays `color` over what is there.
    };

    Mode mode = Mode::Erase;
    Color color = kWhite;
    /// How much one hit does at its centre.
    float opacity = 1;
    /// Higher values give a crisper edge.
    float hardness = 3;
    int group = 0;
    LayerMask layers = kAllLayers;

    /// Paints one hit.
    void Paint(Vec3 position, Quat rotation, float pressure = 1);
    /// Paints one hit drawn out from one point to another, leaving no gap between them.
    void PaintStroke(Vec3 from, Vec3 to, Quat rotation, float pressure = 1);
};

/// Paints everything within a ball.
class SpherePainter final : public Painter {
public:
    float radius = 0.5f;
};

/// Projects a shape along its z axis through a box that reaches `radius` times `scale` to each side.
class DecalPainter final : public Painter {
public:
    float radius = 0.5f;
    Vec3 scale{1};
    /// Its alpha is the shape; without one, a rounded rectangle.
    TexturePtr shape;
};

/// Makes the painters on its node paint where the node is, every `interval` seconds, joining each hit to the last.
/// The result does not depend on the frame rate.
class PaintNearby final : public Component {
public:
    float interval = 1 / 60.f;
};

/// Counts, channel by channel, the texels of the PaintableTexture on its node that are at or above a threshold.
class ChannelCounter final : public Component {
public:
    enum class Channel { Red, Green, Blue, Alpha };

    float threshold = 0.5f;
    /// Only texels that the mesh uses count, and with a mask only those where the mask's alpha is at the threshold.
    TexturePtr mask;

    /// Every enabled counter.
    static std::vector<Ref<ChannelCounter>> Enabled();

    std::int64_t total();
    std::int64_t Count(Channel channel);
    /// Count over total; 0 when nothing counts.
    float Ratio(Channel channel);
};

/// Reports a share of some counters every frame.
class ChannelCounterText final : public Component {
public:
    /// Empty: every enabled counter.
    std::vector<Ref<ChannelCounter>> counters;
    ChannelCounter::Channel channel = ChannelCounter::Channel::Alpha;
    bool inverse = false;
    int decimalPlaces = 0;
    /// "{COUNT}", "{PERCENT}" and "{TOTAL}" are replaced.
    std::string format = "{PERCENT}%";
    Color minColor = kWhite, maxColor = kWhite;

    Event<const std::string&> OnText;
    Event<float> OnShare;
    Event<Color> OnColor;

    /// The rounded share, 0..1, at the last count.
    float currentPercentage = 0;
};

}  // namespace sudsway::platform
