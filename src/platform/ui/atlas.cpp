/*
 * Keeps rasterised bitmaps on at most three texture pages and hands out pictures that point into
 * them. A known key is answered from the map, after an attempt to copy its texels to the newest
 * page. A new one gets its place from Reserve and its texels from Write, with StartPage in between
 * when the newest page has no room. The shelves describe the newest page alone, so older pages
 * only lose pictures and never gain any.
 */
#include "platform/ui/atlas.h"

#include <utility>

namespace sudsway::platform {
namespace {

constexpr std::size_t kMostPages = 3;
constexpr float kStepsPerDoubling = 4;
/// Shelves come in multiples of this height, so that glyphs of one size share them.
constexpr int kShelfStep = 8;

}  // namespace

Atlas& Atlas::ForOverlays() {
    static Atlas atlas(2048, 2048, 1, Texture::Filter::Linear);
    return atlas;
}

Atlas& Atlas::ForWorld() {
    static Atlas atlas(2048, 1024, 8, Texture::Filter::Mipmapped);
    return atlas;
}

Atlas::Atlas(int width, int height, int padding, Texture::Filter filter)
    : pageSize_(width, height), padding_(padding), filter_(filter) {}

int Atlas::StepUp(float pixels) {
    // Four steps make a doubling, and sizes round up: 20 pixels have a log2 of 4.32, which gives
    // step 18 and so 23 pixels. Step 40 would be 1024, hence the cut to the largest side.
    const float step = std::ceil(std::log2(Clamp(pixels, 4, kLargestSide)) * kStepsPerDoubling);
    return std::min(RoundToInt(std::exp2(step / kStepsPerDoubling)), kLargestSide);
}

Picture* Atlas::Find(const Key& key) {
    const auto found = pictures_.find(key);
    if (found == pictures_.end()) return nullptr;
    Picture& picture = found->second;
    // The move starts no page and so erases nothing, which keeps `picture` valid.
    if (picture.texture && picture.texture != pages_.back()) MoveToNewestPage(picture);
    return &picture;
}

Picture Atlas::Add(const Key& key, const Bitmap& bitmap) {
    // Insert finishes before the entry is made, as it may erase others from the map. An empty
    // picture is stored too, so its key is not rasterised again.
    return pictures_.emplace(key, Insert(bitmap)).first->second;
}

Picture Atlas::Solid() {
    constexpr int kSide = 16;
    Picture solid = Get({Key::Kind::Solid}, [] { return Bitmap{kSide, kSide, std::vector<Color32>(kSide * kSide)}; });
    // Every corner samples the middle, so a stretched quad never filters in the edge.
    solid.uv = {solid.uv.center(), solid.uv.center()};
    return solid;
}

Picture Atlas::Insert(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    auto corner = Reserve({bitmap.width, bitmap.height});
    if (!corner) {
        StartPage();
        corner = Reserve({bitmap.width, bitmap.height});
    }
    return corner ? Write(bitmap, *corner) : Picture{};
}

void Atlas::MoveToNewestPage(Picture& picture) {
    // Rounding undoes the small errors of the division in Write.
    const glm::ivec2 origin(glm::round(picture.uv.min * Vec2(pageSize_)));
    const glm::ivec2 size(glm::round(picture.uv.size() * Vec2(pageSize_)));
    // A move never starts a page, or a screen that needs more than one would turn them over in every frame.
    const auto corner = Reserve(size);
    if (!corner) return;

    Bitmap copy{size.x, size.y, {}, picture.area};
    for (int y = 0; y < size.y; ++y) {
        const auto row = picture.texture->pixels().subspan(origin.x + (origin.y + y) * pageSize_.x, size.x);
        copy.pixels.insert(copy.pixels.end(), row.begin(), row.end());
    }
    picture = Write(copy, *corner);
}

Picture Atlas::Write(const Bitmap& bitmap, glm::ivec2 corner) {
    const glm::ivec2 size{bitmap.width, bitmap.height};
    const glm::ivec2 padded = size + 2 * padding_;
    const auto texels = pages_.back()->Edit({corner.x, corner.y, corner.x + padded.x, corner.y + padded.y});
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            // The padding is clear but has the colour of the edge, which filtering blends in.
            const glm::ivec2 wanted = glm::ivec2{x, y} - padding_;
            const glm::ivec2 nearest = glm::clamp(wanted, glm::ivec2{0}, size - 1);
            Color32 texel = bitmap.pixels[nearest.x + nearest.y * size.x];
            if (nearest != wanted) texel.a = 0;
            texels[corner.x + x + (corner.y + y) * pageSize_.x] = texel;
        }
    }
    // The uv leaves out the padding: 16 texels at corner 0 with padding 1 run from 1/2048 to
    // 17/2048.
    const Vec2 origin(corner + padding_), page(pageSize_);
    return {pages_.back(), {origin / page, (origin + Vec2(size)) / page}, bitmap.area};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    size += 2 * padding_;
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        // A height of 32 accepts shelves from 32 to 48, so that low bitmaps do not waste tall
        // shelves.
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (!snug || shelf.used + size.x > pageSize_.x) continue;
        return glm::ivec2{std::exchange(shelf.used, shelf.used + size.x), shelf.y};
    }

    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (pages_.empty() || size.x > pageSize_.x || top + height > pageSize_.y) return std::nullopt;
    shelves_.push_back({top, height, size.x});
    return glm::ivec2{0, top};
}

void Atlas::StartPage() {
    if (pages_.size() == kMostPages) {
        // This has to precede the pop, which removes the page to compare with. Pictures already
        // handed out share ownership of that page and keep it alive.
        std::erase_if(pictures_, [&](const auto& entry) { return entry.second.texture == pages_.front(); });
        pages_.pop_front();
    }
    pages_.push_back(std::make_shared<Texture>(pageSize_.x, pageSize_.y, Color32{255, 255, 255, 0}));
    pages_.back()->filter = filter_;
    shelves_.clear();
}

}  // namespace sudsway::platform
