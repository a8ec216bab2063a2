/*
 * Generates spills of dirt as textures and the tiling reliefs that roughen them. A number seeds
 * the random source and picks a family of blobs; splashes are added around them, and the merged
 * depth is drawn coarsely with blotches and enlarged. MakeDirtLook then turns depth into opacity
 * and shade through lookup tables. The order of the random draws is part of each spill's shape, so
 * moving one changes what a number looks like.
 */
#include "content/models/dirt_looks.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "content/models/last_made.h"
#include "content/models/runway_models.h"
#include "content/templates/dirt_area.h"
#include "platform/effects/tiled_texture.h"
#include "platform/scene/random.h"

namespace sudsway::content {
namespace {

const Vec2 kPatch{kRunwayWidth, kDirtPatchLength};
// Must divide kReliefTexels evenly: 192 by 384 gives 2 by 4 repeats on a patch.
constexpr int kReliefTile = 96;
/// Under everything else that is blended.
constexpr int kDirtOrder = -200;

/// A round puddle. Puddles that touch run together.
struct Blob {
    Vec2 at;
    float radius;
};
using Blobs = std::vector<Blob>;

// The families of spills, about the middle of the patch. Each keeps near the middle lane, since the washer steers
// slowly.

void AddTrail(Blobs& blobs, float radius, const std::function<float(float z)>& lane) {
    // Keeps the end blobs 0.35 clear of the patch's ends.
    const float end = kPatch.y / 2 - radius - 0.35f;
    for (int step = -6; step <= 6; ++step) {
        const float z = end * static_cast<float>(step) / 6;
        blobs.push_back({{lane(z), z}, radius});
    }
}

void Slick(Blobs& blobs, Random&) {
    AddTrail(blobs, 2.5f, [](float) { return 0.f; });
}

void River(Blobs& blobs, Random& random) {
    // The bend is drawn once, when the lane is made, so the whole trail follows one curve.
    AddTrail(blobs, 2.15f, [bend = random.Range(0.35f, 0.55f)](float z) { return 0.95f * std::sin(z * bend); });
}

void Puddles(Blobs& blobs, Random& random) {
    // Neighbours always overlap: at most about 4.9 apart, with radii that add up to at least 5.2.
    for (const float z : {-4.8f, 0.f, 4.8f})
        blobs.push_back({{random.Range(-0.5f, 0.5f), z}, random.Range(2.6f, 2.85f)});
}

void Skid(Blobs& blobs, Random&) {
    AddTrail(blobs, 2.25f, [](float z) { return z * 0.17f; });
}

void Splatter(Blobs& blobs, Random& random) {
    AddTrail(blobs, 1.5f, [](float) { return 0.f; });
    for (int splat = -4; splat <= 4; ++splat) {
        const float side = splat % 2 == 0 ? 1 : -1;
        blobs.push_back(
            {{side * random.Range(1.2f, 1.7f), 1.45f * static_cast<float>(splat)}, random.Range(1.2f, 1.6f)});
    }
}

constexpr std::array kFamilies{Slick, River, Puddles, Skid, Splatter};

/// Whether a blob can change the depth of points across the patch at `z`.
bool Reaches(const Blob& blob, float z) {
    // Depth starts from -1, and a blob further off than this would lie below that floor.
    return std::abs(z - blob.at.y) <= blob.radius + 1;
}

/// How far inside the spill a point is; negative outside.
float Depth(const Blobs& blobs, Vec2 point) {
    constexpr float kMelt = 0.3f;
    float depth = -1;
    for (const Blob& blob : blobs) {
        const Vec2 offset = point - blob.at;
        if (!Reaches(blob, point.y)) continue;
        const float own = blob.radius - glm::length(offset);
        // A smooth maximum: blobs of nearly equal depth bulge together instead of meeting in a
        // crease. Two at 0.2 give 0.2 + 0.09 / 1.2 = 0.275. The result depends slightly on the
        // order of the blobs.
        const float overlap = std::max(kMelt - std::abs(own - depth), 0.f);
        depth = std::max(own, depth) + overlap * overlap / (4 * kMelt);
    }
    return depth;
}

/// Tongues along the edge, and drops thrown clear of it.
void AddSplashes(Blobs& blobs, Random& random) {
    // Splashes are measured against the spill as it was, so they do not grow out of one another.
    const Blobs body = blobs;
    for (int tries = 0; tries < 260; ++tries) {
        const float radius = random.Range(0.1f, 0.5f);
        const Vec2 room = kPatch / 2.f - radius - 0.2f;
        const Vec2 at{random.Range(-room.x, room.x), random.Range(-room.y, room.y)};
        const float depth = Depth(body, at);
        if (depth > -0.25f && depth < 0.1f) blobs.push_back({at, radius});
        // A drop's centre is more than 0.45 outside and its radius below 0.22, which leaves a gap
        // to the spill.
        if (depth > -0.9f && depth < -0.45f && radius < 0.22f) blobs.push_back({at, radius});
    }
}

/// Smooth noise within 0..1 that tiles.
TexturePtr Noise(Random& random, int cells) {
    auto noise = Texture::Generate(cells, cells, [&random](Vec2) { return kWhite.WithAlpha(random.Value()); });
    noise->wrap = Texture::Wrap::Repeat;
    return noise;
}

/// The shape is worked out coarsely and then enlarged: its depth in red, and blotches in green.
TexturePtr SpillField(int number) {
    Random random(number + 1);
    Blobs blobs;
    kFamilies[number % kFamilies.size()](blobs, random);
    AddSplashes(blobs, random);
    const TexturePtr blotches = Noise(random, 16);
    // A row of texels shares its place along the patch, which most of the hundreds of blobs do not reach.
    Blobs reaching;
    // NaN differs from everything, so the first texel always fills the list. Texels that came in
    // another order would only refill it more often.
    float rowZ = std::numeric_limits<float>::quiet_NaN();
    const TexturePtr coarse = Texture::Generate(kDirtTexels.x / 4, kDirtTexels.y / 4, [&](Vec2 uv) {
        const Vec2 point = (uv - 0.5f) * kPatch;
        if (point.y != rowZ) {
            rowZ = point.y;
            reaching.clear();
            // Depth applies the same test and the copy keeps the order, so the shorter list gives
            // exactly the same depths.
            std::ranges::copy_if(blobs, std::back_inserter(reaching),
                                 [&](const Blob& blob) { return Reaches(blob, rowZ); });
        }
        const float blotch =
            0.65f * SampleSmoothly(*blotches, point / 19.f).a + 0.35f * SampleSmoothly(*blotches, point / 7.f).a;
        // The outline is at 0.5 in red, and depths beyond half a unit either way are clamped.
        return Color{Clamp01(0.5f + Depth(reaching, point)), blotch, 0, 1};
    });
    return TiledTexture{coarse}.Baked(kDirtTexels.x, kDirtTexels.y);
}

TexturePtr Relief(float steepness, const std::function<float(Vec2 uv)>& height) {
    constexpr float kStep = 0.5f / kReliefTile;
    auto relief = Texture::Generate(kReliefTile, kReliefTile, [&](Vec2 uv) {
        const float here = height(uv);
        // Differences over half a texel, positive where the height falls. Flat ground becomes 0.5
        // in both channels. The height must tile, or a seam shows where the relief repeats.
        const Vec2 slope = Vec2{here - height(uv + Vec2{kStep, 0}), here - height(uv + Vec2{0, kStep})} * steepness;
        return Color{Clamp01(0.5f + slope.x), Clamp01(0.5f + slope.y), 1, 1};
    });
    relief->wrap = Texture::Wrap::Repeat;
    relief->filter = Texture::Filter::Mipmapped;
    return relief;
}

/// The distances to the nearest and second nearest of some scattered points that tile, in cells.
Vec2 CellDistances(const Texture& points, Vec2 uv) {
    const int cells = points.width();
    const Vec2 place = uv * static_cast<float>(cells);
    Vec2 nearest{2};
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = glm::ivec2(place) + glm::ivec2{neighbour % 3 - 1, neighbour / 3 - 1};
        // Wrapping the index makes the points tile, while the unwrapped cell keeps the distance
        // right across the border.
        const Color jitter = points.At((cell.x + cells) % cells, (cell.y + cells) % cells).ToColor();
        const float distance = glm::distance(place, Vec2(cell) + Vec2{jitter.r, jitter.g});
        // A nearer point pushes the old nearest into second place: (0.4, 0.9) with a distance of
        // 0.3 becomes (0.3, 0.4).
        nearest = {std::min(nearest.x, distance), std::min(nearest.y, std::max(nearest.x, distance))};
    }
    return nearest;
}

Material MakeDirtLook(int number) {
    // By depth: a crisp outline, a dark edge, and a pale lip just inside it.
    const Curve alpha{{0.485f, 0}, {0.515f, 1}}, shade{{0.52f, 0.72f}, {0.62f, 1}, {0.72f, 1}, {0.9f, 0.92f}};
    const Curve wetness{{0.36f, 0.84f}, {0.4f, 0.93f}, {0.58f, 0.93f}, {0.62f, 1.05f}};
    // The field has 8 bits per channel, so 256 entries cover every value and spare evaluating the
    // curves for each of 204,800 texels.
    std::array<float, 256> shadeAt{}, wetnessAt{};
    std::array<std::uint8_t, 256> alphaAt{};
    for (std::size_t level = 0; level < alphaAt.size(); ++level) {
        const float share = static_cast<float>(level) / 255;
        alphaAt[level] = static_cast<std::uint8_t>(255 * alpha.Evaluate(share));
        shadeAt[level] = 255 * shade.Evaluate(share);
        wetnessAt[level] = wetness.Evaluate(share);
    }

    auto texture = std::make_shared<Texture>(*SpillField(number));
    for (Color32& texel : texture->Edit()) {
        // Wetness goes up to 1.05, and 255 * 1.05 would not fit a byte without the limit.
        const auto grey = static_cast<std::uint8_t>(std::min(shadeAt[texel.r] * wetnessAt[texel.g], 255.f));
        texel = {grey, grey, grey, alphaAt[texel.r]};
    }
    return {.gloss = 0.1f,
            .blend = Blend::Alpha,
            .texture = texture,
            .normalMapScale = Vec2(kReliefTexels / kReliefTile),
            .order = kDirtOrder};
}

}  // namespace

Material DirtLook(int number) {
    static LastMade<Material> last;
    return last.Of(number, MakeDirtLook);
}

const std::vector<TexturePtr>& DirtReliefs() {
    static const std::vector<TexturePtr> reliefs = [] {
        Random random(7);
        const TexturePtr points = Texture::Generate(5, 5, [&](Vec2) {
            return Color{random.Value(), random.Value(), 0, 1};
        });
        const auto lumps = [&](Vec2 uv) { return glm::smoothstep(0.42f, 0.f, CellDistances(*points, uv).x); };
        const auto cracks = [&](Vec2 uv) {
            // The two distances are equal halfway between points, so the cracks run along the
            // borders of the cells.
            const Vec2 distances = CellDistances(*points, uv);
            return glm::smoothstep(0.f, 0.18f, distances.y - distances.x);
        };
        // Five whole waves along v, shifted by a sine with two whole periods along u, so the
        // ripples tile both ways.
        const auto ripples = [](Vec2 uv) { return std::sin(2 * kPi * (5 * uv.y + 0.5f * std::sin(4 * kPi * uv.x))); };
        return std::vector{Relief(3.5f, lumps), Relief(1.3f, cracks), Relief(1.3f, ripples)};
    }();
    return reliefs;
}

}  // namespace sudsway::content
