/*
 * Paints one repeating square of mosaic and wraps it in a glossy material. A number picks a
 * pattern function and a palette; the texture generator then asks that pattern about points of the
 * square, and gets back a colour index and the distance to the nearest joint. The paint step turns
 * the distance into grout, a soft edge and glaze, so patterns know nothing of real colours. A
 * pattern has to match itself at opposite edges, or seams show between repeats.
 */
#include "content/models/floor_looks.h"

#include <array>

#include "content/models/last_made.h"
#include "content/models/runway_models.h"
#include "content/templates/dirt_area.h"

namespace sudsway::content {
namespace {

/// The side of the square that repeats, in the world and in texels.
constexpr float kRepeat = 4;
constexpr int kTexels = 256;
/// Half the width of the grout, as a share of the repeat.
constexpr float kGrout = 0.007f;
constexpr float kRootHalf = 0.7071f;

using Palette = std::array<std::uint32_t, 4>;
constexpr Palette kPalettes[] = {
    {0x19C9D8, 0xFFD23F, 0xFF6F91, 0x8FEBF0}, {0xFF7EB6, 0x9B7BFF, 0xFFE066, 0xFFC2DE},
    {0x2F8CFF, 0x7FE3FF, 0xFF9A1F, 0xD5F4FF}, {0x3FD463, 0xFFE45C, 0xFF7A59, 0xB6F28A},
    {0xFF8A3D, 0xFFD166, 0x12BFB2, 0xFFB38A}, {0x7C5CFF, 0x3FE0D0, 0xFF7EB6, 0xC3B3FF},
    {0xFF5A6E, 0x45C4FF, 0xFFD23F, 0xFFB0B8}, {0x00C2A0, 0xFF9EC4, 0x5B7CFF, 0xA6F5DC},
};

/// The piece of a mosaic that a point lies on.
struct Tile {
    int color;
    /// To the nearest joint, as a share of the repeat.
    float inset;
};

// Harlequin passes negative numbers here, so the result has to land in 0 to count - 1 for those
// too: -1 of 4 gives 3.
int Wrapped(float index, int count) {
    return static_cast<int>(Repeat(std::floor(index), static_cast<float>(count)));
}

/// To the nearest whole number.
float ToJoint(float place) {
    return std::abs(place - std::round(place));
}

// Four cells fill the repeat, and insets are halved to bring a cell's measure back to the
// repeat's. Corner pieces use colour 1 in odd and even cells alike, so the four that meet form one
// diamond without a joint.
Tile Flowers(Vec2 uv) {
    const Vec2 point = glm::fract(uv * 2.f) - 0.5f, folded = glm::abs(point);
    const bool odd = Wrapped(std::floor(uv.x * 2) + std::floor(uv.y * 2), 2) == 1;
    const float heart = 0.11f - glm::length(point);
    const float petal = 0.17f - std::min(glm::distance(folded, {0.22f, 0}), glm::distance(folded, {0, 0.22f}));
    const float corner = (folded.x + folded.y - 0.82f) * kRootHalf;
    if (heart > 0) return {odd ? 2 : 1, heart / 2};
    if (petal > 0) return {odd ? 1 : 2, std::min(petal, -heart) / 2};
    if (corner > 0) return {1, corner / 2};
    return {odd ? 3 : 0, std::min({-petal, -heart, -corner, 0.5f - std::max(folded.x, folded.y)}) / 2};
}

Tile Chevrons(Vec2 uv) {
    const float band = uv.y * 4 + 4 * ToJoint(uv.x * 2) / 2;
    // The zigzag climbs at 45 degrees, which makes the joint nearer than its vertical distance by
    // kRootHalf.
    return {Wrapped(band, 4), ToJoint(band) / 4 * kRootHalf};
}

Tile Scales(Vec2 uv) {
    // Each row of discs lies over the one beyond it.
    float inset = 1;
    for (float row = std::floor(uv.y * 4);; ++row) {
        const float shift = Wrapped(row, 2) == 1 ? 0.25f : 0;
        const float column = std::round((uv.x - shift) * 2);
        const float depth = 0.25f - glm::distance(uv, {column / 2 + shift, row / 4});
        inset = std::min(inset, std::abs(depth));
        // A point missed by its own row lies in a disc of the next, which is shifted by half a
        // column; the row limit just bounds the loop.
        if (depth >= 0 || row > uv.y * 4 + 1)
            return {Wrapped(row + (depth > 0.13f ? 2 : 0), 4), std::min(inset, std::abs(depth - 0.13f))};
    }
}

Tile Harlequin(Vec2 uv) {
    const Vec2 place = Vec2{uv.x + uv.y, uv.x - uv.y} * 2.f;
    const float toEdge = std::min(ToJoint(place.x), ToJoint(place.y));
    const int color = Wrapped(place.x, 2) + 2 * Wrapped(place.y, 2);
    return {toEdge > 0.28f ? (color + 1) % 4 : color, std::min(toEdge, std::abs(toEdge - 0.28f)) / 2 * kRootHalf};
}

Tile Rings(Vec2 uv) {
    const float toMiddle = glm::distance(uv, Vec2{0.5f});
    // Held at 0.5, the middle disc gets no joint at its centre, where the distance to a whole
    // number would be 0.
    if (toMiddle < 0.5f) return {Wrapped(toMiddle * 8 + 1, 4), ToJoint(std::max(toMiddle * 8, 0.5f)) / 8};
    const float dot = 0.12f - glm::length(Vec2{ToJoint(uv.x), ToJoint(uv.y)});
    return {dot > 0 ? 2 : 3, std::min(std::abs(dot), toMiddle - 0.5f)};
}

Tile Pinwheels(Vec2 uv) {
    const Vec2 point = glm::fract(uv * 2.f) - 0.5f, folded = glm::abs(point);
    const bool vane = (point.x * point.y > 0) == (folded.x > folded.y);
    const bool odd = Wrapped(std::floor(uv.x * 2) + std::floor(uv.y * 2), 2) == 1;
    const float inset =
        std::min({ToJoint(uv.x * 4) / 2, ToJoint(uv.y * 4) / 2, std::abs(folded.x - folded.y) * kRootHalf});
    return {odd ? (vane ? 1 : 2) : (vane ? 0 : 3), inset / 2};
}

Tile Waves(Vec2 uv) {
    const float band = uv.y * 4 + 0.45f * std::sin(uv.x * 4 * kPi);
    const float pearl = 0.045f - glm::length(Vec2{ToJoint(uv.x * 4 + 0.5f), ToJoint(band + 0.5f)}) / 4;
    // The exact divisor runs from 4 at a crest to about 6.9 on the steepest slope; 5 is a cheap
    // value between.
    if (Wrapped(band, 2) == 0) return {Wrapped(band, 4), ToJoint(band) / 5};
    return {Wrapped(band + (pearl > 0 ? 1 : 0), 4), std::min(ToJoint(band) / 5, std::abs(pearl))};
}

constexpr std::array kPatterns{Flowers, Chevrons, Scales, Harlequin, Rings, Pinwheels, Waves};

Material MakeFloorLook(int number) {
    // Seven and eight share no factor, so a pair of pattern and palette comes back after 56
    // numbers.
    const auto pattern = kPatterns[number % kPatterns.size()];
    const Palette& palette = kPalettes[number % std::size(kPalettes)];
    auto texture = Texture::Generate(kTexels, kTexels, [&](Vec2 uv) {
        const Tile tile = pattern(uv);
        // The glaze pools, darker, towards a tile's edge.
        const Color glaze = Color::Hex(palette[tile.color]).Shaded(Lerp(-0.1f, 0.04f, Clamp01(tile.inset * 30)));
        // White grout gives way to glaze over 1.5 texels: an inset of 0.007 is half of each, and
        // from about 0.01 the glaze covers fully.
        return Lerp(kWhite, glaze, Clamp01((tile.inset - kGrout) * kTexels / 1.5f + 0.5f));
    });
    texture->wrap = Texture::Wrap::Repeat;
    texture->filter = Texture::Filter::Mipmapped;
    return {.gloss = 0.9f, .texture = texture, .textureScale = Vec2{kRunwayWidth, kDirtPatchLength} / kRepeat};
}

}  // namespace

Material FloorLook(int number) {
    static LastMade<Material> last;
    return last.Of(number, MakeFloorLook);
}

}  // namespace sudsway::content
