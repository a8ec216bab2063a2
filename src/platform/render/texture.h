#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/math.h"

namespace sudsway::platform {

/// sRGB with straight alpha, as textures and vertices store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(Color color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;
};

struct Portrait;

/// A picture in memory; row 0 is the bottom, at v = 0. The renderer uploads what has changed when it draws it.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };
    enum class Filter { Nearest, Linear, Mipmapped };

    /// Texels from (x0, y0) up to but not including (x1, y1).
    struct Region {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

    Wrap wrap = Wrap::Clamp;
    Filter filter = Filter::Linear;

    Texture(int width, int height, Color32 fill = {});
    /// A picture that the renderer paints when it first draws it. It has no texels to read or edit.
    explicit Texture(std::shared_ptr<const Portrait> portrait);
    /// A copy is a texture of its own.
    Texture(const Texture& original);
    Texture& operator=(const Texture&) = delete;

    /// A texture whose every texel is `shade` of its centre's uv.
    static std::shared_ptr<Texture> Generate(int width, int height, const std::function<Color(Vec2 uv)>& shade);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const Color32> pixels() const { return pixels_; }
    Color32 At(int x, int y) const { return pixels_[x + y * width_]; }

    /// All texels, for changing those within `region`.
    std::span<Color32> Edit(Region region);
    std::span<Color32> Edit() { return Edit({0, 0, width_, height_}); }

    /// For the renderer: unique in the process.
    std::uint64_t id() const { return id_; }
    /// For the renderer: what was edited since it last asked.
    Region TakeEdits() const;
    /// For the renderer: what to paint, or null.
    const Portrait* portrait() const { return portrait_.get(); }

private:
    int width_, height_;
    std::vector<Color32> pixels_;
    std::uint64_t id_;
    std::shared_ptr<const Portrait> portrait_;
    mutable Region edits_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace sudsway::platform
