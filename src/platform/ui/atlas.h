#pragma once

#include <compare>
#include <deque>
#include <map>
#include <optional>

#include "platform/render/texture.h"

namespace sudsway::platform {

/// A part of a texture.
struct Picture {
    TexturePtr texture;
    Rect uv{Vec2{0}, Vec2{1}};
    /// Where it lies around the origin of what it shows, in that thing's own units.
    Rect area{Vec2{0}, Vec2{1}};
};

/// Freshly rasterised texels, row 0 at the bottom.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    /// See Picture.
    Rect area{Vec2{0}, Vec2{1}};
};

/// Packs sprites and glyphs into shared textures, so that a screen takes few draw calls. It lasts as long as the
/// process. What is in use moves to the newest page, so that neighbours stay on one texture; when the pages are full
/// the oldest goes, and what was on it is rasterised again on demand.
class Atlas {
public:
    struct Key {
        enum class Kind { Solid, Sprite, Glyph, GlyphOutline };

        Kind kind;
        std::uint32_t id = 0;
        int pixelSize = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// The longest side that a bitmap may have.
    static constexpr int kLargestSide = 1000;

    static Atlas& ForOverlays();
    /// Mipmapped, for canvases that are seen from any distance.
    static Atlas& ForWorld();

    Atlas(int width, int height, int padding, Texture::Filter filter);

    /// Rounds a size in pixels up to one of a few steps, so that things of nearly one size share their texels.
    static int StepUp(float pixels);

    /// Calls `rasterize`, which returns a Bitmap, only for a key that is new. An empty bitmap gives a picture without a
    /// texture. Text asks for every letter in every frame, so this takes the callable as it is, unwrapped.
    template <typename Rasterize>
    Picture Get(const Key& key, Rasterize&& rasterize) {
        Picture* known = Find(key);
        return known ? *known : Add(key, rasterize());
    }
    /// Plain white.
    Picture Solid();

    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Shelf {
        int y, height, used;
    };

    /// Moves a known picture to the newest page first.
    Picture* Find(const Key& key);
    Picture Add(const Key& key, const Bitmap& bitmap);
    Picture Insert(const Bitmap& bitmap);
    void MoveToNewestPage(Picture& picture);
    /// Room for a bitmap of this size and its padding on the newest page, if it has any.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    Picture Write(const Bitmap& bitmap, glm::ivec2 corner);
    void StartPage();

    glm::ivec2 pageSize_;
    int padding_;
    Texture::Filter filter_;
    std::deque<std::shared_ptr<Texture>> pages_;
    /// Of the newest page.
    std::vector<Shelf> shelves_;
    std::map<Key, Picture> pictures_;
};

}  // namespace sudsway::platform
