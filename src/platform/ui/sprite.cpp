/*
 * Keeps vector pictures in a table for the whole process and hands out sprites that point into it.
 * A picture is read when its size is first asked for, and rendered through the atlas at the width
 * a drawing needs. Rasterized must call NaturalSize before it renders, because that is what loads
 * an icon's text.
 */
#include "platform/ui/sprite.h"

#include <fstream>
#include <optional>
#include <unordered_map>

#include <SDL_image.h>

#include "platform/log.h"
#include "platform/storage/assets.h"
#include "platform/ui/sdl_bitmap.h"

namespace sudsway::platform {

/// A vector picture, shared by every sprite that was made from the same name or text.
struct SpriteSource {
    // Stands for the source in the atlas key, so it must be unique.
    std::uint32_t id = 0;
    /// Empty for a picture that was given as text.
    std::string iconName;
    std::string svg;
    /// Known once it has been read.
    std::optional<Vec2> size;
};

namespace {

// Nothing is ever erased, so the table's size is a fresh id for a new entry, and a known key keeps
// its old one. References into an unordered_map survive its growth, which lets sprites hold plain
// pointers.
SpriteSource& SourceFor(const std::string& key) {
    static std::unordered_map<std::string, SpriteSource> sources;
    const auto nextId = static_cast<std::uint32_t>(sources.size());
    return sources.try_emplace(key, SpriteSource{nextId}).first->second;
}

/// A width of 0 asks for the natural size.
Bitmap RenderSvg(const std::string& svg, int width) {
    // The stream reads the text in place, without a copy. Empty text gives no stream and so an
    // empty bitmap.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return {};
    // With a height of 0 SDL_image derives it from the width and keeps the proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
    SDL_RWclose(stream);
    return TakeSurface(surface);
}

/// Gives clear texels the colour of a painted one nearby, or filtering would draw a dark fringe around the shape.
void BleedColors(Bitmap& bitmap) {
    const int count = bitmap.width * bitmap.height;
    std::vector<bool> colored(count);
    std::vector<int> frontier;
    for (int i = 0; i < count; ++i) {
        colored[i] = bitmap.pixels[i].a > 0;
        if (colored[i]) frontier.push_back(i);
    }
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const int from = frontier[next], x = from % bitmap.width;
        // At a row's edge the neighbour is the texel itself, which is already coloured and gets
        // skipped; this stops colour from wrapping into the next row.
        const int left = x > 0 ? from - 1 : from, right = x + 1 < bitmap.width ? from + 1 : from;
        for (const int to : {left, right, from - bitmap.width, from + bitmap.width}) {
            if (to < 0 || to >= count || colored[to]) continue;
            colored[to] = true;
            bitmap.pixels[to] = bitmap.pixels[from];
            // Only the colour spreads; the texel stays clear.
            bitmap.pixels[to].a = 0;
            frontier.push_back(to);
        }
    }
}

Vec2 Load(SpriteSource& source) {
    if (!source.iconName.empty()) {
        std::ifstream file(AssetPath("icons/" + source.iconName + ".svg"));
        source.svg.assign(std::istreambuf_iterator<char>(file), {});
    }
    // Rendered just to learn the size. A missing file leaves the text empty, which fails here too.
    const Bitmap natural = RenderSvg(source.svg, 0);
    if (!natural.pixels.empty()) return {natural.width, natural.height};
    Log::Warning("The picture '{}' cannot be read",
                 source.iconName.empty() ? source.svg.substr(0, 60) : source.iconName);
    return Vec2{0};
}

}  // namespace

Sprite Sprite::Icon(std::string_view name) {
    Sprite sprite;
    sprite.source_ = &SourceFor(std::string(name));
    sprite.source_->iconName = name;
    return sprite;
}

Sprite Sprite::Svg(std::string svg) {
    Sprite sprite;
    sprite.source_ = &SourceFor(svg);
    sprite.source_->svg = std::move(svg);
    return sprite;
}

Sprite Sprite::FromTexture(TexturePtr texture) {
    Sprite sprite;
    sprite.texture_ = std::move(texture);
    return sprite;
}

Sprite Sprite::Sliced(Vec4 border) const {
    Sprite sliced = *this;
    sliced.border_ = border;
    return sliced;
}

Vec2 Sprite::NaturalSize() const {
    if (texture_) return {texture_->width(), texture_->height()};
    if (!source_) return Vec2{1};
    // A failure is stored as zero, so it is neither retried nor logged again.
    if (!source_->size) source_->size = Load(*source_);
    return *source_->size;
}

Picture Sprite::Rasterized(Atlas& atlas, float pixelsPerUnit) const {
    if (texture_) return {texture_};
    if (!source_) return atlas.Solid();

    const Vec2 size = NaturalSize();
    if (size.x <= 0) return {};
    const float longest = std::max(size.x, size.y);
    const int longestPixels = Atlas::StepUp(longest * pixelsPerUnit);
    // The longer side is stepped up and the width follows: if a 50 by 100 picture gets 160 pixels
    // for its height, its width is 80.
    const int width = std::max(FloorToInt(longestPixels * size.x / longest), 1);
    Picture picture = atlas.Get({Atlas::Key::Kind::Sprite, source_->id, width}, [&] {
        Bitmap bitmap = RenderSvg(source_->svg, width);
        BleedColors(bitmap);
        // The bitmap's sides were rounded up, which leaves a sliver spare at the right and at the bottom.
        const Vec2 covered = Vec2{bitmap.width, bitmap.height} / (size * (width / size.x));
        // In shares of the picture. At 30 by 20 units and a width of 32, the exact height is 21.33
        // but the bitmap has 22 rows, so it covers 1.031 and the area starts at -0.031.
        bitmap.area = {{0, 1 - covered.y}, {covered.x, 1}};
        return bitmap;
    });

    // Finds the texture coordinates of the picture's own unit square, which cuts the spare sliver
    // off.
    const Vec2 uvPerShare = picture.uv.size() / picture.area.size();
    const Vec2 origin = picture.uv.min - picture.area.min * uvPerShare;
    return {std::move(picture.texture), {origin, origin + uvPerShare}};
}

}  // namespace sudsway::platform
