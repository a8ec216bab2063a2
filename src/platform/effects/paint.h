#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/effects/tiled_texture.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

class Brush;
class PaintSurface;
struct TexelTally;

/// Gives the MeshRenderer on its node a texture of its own, which painters change while this is enabled. The texture
/// starts as the material's, resampled to `width` by `height`, and is made when it is first needed. Any
/// tiling is baked into it. Giving the material another texture starts again from that one.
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
    /// A texel as it was before any painting; coordinates are held within the texture. This makes no copy.
    Color32 OriginalAt(int x, int y);

private:
    friend class ChannelCounter;
    friend class TexturePainter;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    MeshRenderer& renderer();
    /// What the material's slot holds now.
    TiledTexture Shown();
    void Show(const TiledTexture& picture);
    bool IsShowingOwn();
    const std::shared_ptr<PaintSurface>& Surface();
    void ShowOwn();
    void Receive(const Brush& brush, const Bounds& reach);

    Ref<MeshRenderer> renderer_;
    TiledTexture source_;
    /// Of the texture that this, or the original it was cloned from, gave to the material.
    std::uint64_t ownTextureId_ = 0;
    NotCloned<std::shared_ptr<PaintSurface>> surface_;
};

/// What painters share. A painter on its own paints when asked; see PaintNearby.
class TexturePainter : public Component {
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
    /// Paints one hit drawn out from one point to another, leaving no gap between them. What the middle of the brush
    /// passes right over gets at least a whole hit, and strokes laid end to end show no joins.
    void PaintStroke(Vec3 from, Vec3 to, Quat rotation, float pressure = 1);

private:
    virtual Brush MakeBrush() const = 0;
};

/// Paints everything within a ball. Like a decal's, its size is in world units, whatever its node's scale.
class SpherePainter final : public TexturePainter {
public:
    float radius = 0.5f;

private:
    Brush MakeBrush() const override;
};

/// Projects a shape along its z axis through a box that reaches `radius` times `scale` to each side.
class DecalPainter final : public TexturePainter {
public:
    float radius = 0.5f;
    Vec3 scale{1};
    /// Its alpha is the shape; without one, a rounded rectangle.
    TexturePtr shape;

private:
    Brush MakeBrush() const override;
};

/// Makes the painters on its node paint where the node is, every `interval` seconds, joining each hit to the last.
/// The result does not depend on the frame rate.
class PaintNearby final : public Component {
public:
    float interval = 1 / 60.f;
    /// A move of more than this between two frames is a jump, and leaves no stroke.
    float longestJoin = 5;

private:
    /// After whatever moves the node.
    int executionOrder() const override { return 1000; }
    void OnEnable() override;
    void LateUpdate() override;
    void PaintTo(Vec3 position);

    /// Where the node was in the last frame.
    std::optional<Vec3> lastPosition_;
    Vec3 lastHit_{0};
    double sinceHit_ = 0;
};

/// Counts, channel by channel, the texels of the PaintableTexture on its node that are at or above a threshold.
class ChannelCounter final : public Component {
public:
    enum class Channel { Red, Green, Blue, Alpha };

    float threshold = 0.5f;
    /// Only texels that the mesh uses count, and with a mask only those where the mask's alpha is at the threshold.
    /// The mask is tiled as the material's texture is.
    TexturePtr mask;

    /// Every enabled counter.
    static std::vector<Ref<ChannelCounter>> Enabled();

    std::int64_t total();
    std::int64_t Count(Channel channel);
    /// Count over total; 0 when nothing counts.
    float Ratio(Channel channel);

private:
    void OnEnable() override;
    void OnDisable() override;
    const TexelTally& Tally();

    struct State {
        std::shared_ptr<TexelTally> tally;
        // What the tally was made from.
        std::weak_ptr<PaintSurface> surface;
        TexturePtr mask;
        float threshold = 0;
    };
    NotCloned<State> state_;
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

private:
    void Update() override;
};

}  // namespace sudsway::platform
