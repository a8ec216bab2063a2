/*
 * Measures and rasterises letters through SDL_ttf. Advances and kernings are taken once per
 * character or pair and then come from maps, while finished glyphs live in the atlas that the
 * caller passes. On a miss there, Glyph picks a face, renders and trims the letter, grows it if an
 * outline is wanted, and converts its area from pixels to ems.
 */
#include "platform/ui/font.h"

#include <utility>

#include <SDL_ttf.h>

#include "platform/log.h"
#include "platform/ui/sdl_bitmap.h"
#include "platform/ui/utf8.h"

namespace sudsway::platform {
namespace {

// In order of preference: FaceFor takes the first face that has the character.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
/// Metrics come in whole pixels, so they are taken from very large letters.
constexpr int kMeasuringSize = 1000;
// White even where it is clear, so that filtering at the edge of a letter blends in no dark
// colour.
constexpr Color32 kBlank{255, 255, 255, 0};

/// Crops a glyph to its ink and a clear texel all round. Its area is in pixels.
Bitmap Trimmed(const Bitmap& glyph) {
    // Starts inside out, so the first inked texel sets both corners. A glyph without ink, such as
    // a space, leaves `high` at -1 and comes back empty.
    glm::ivec2 low{glyph.width, glyph.height}, high{-1};
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.pixels[x + y * glyph.width].a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};

    // Ink in columns 5 to 9 gives origin 4 and width 7: five columns of ink and a clear one on
    // either side.
    const glm::ivec2 origin = low - 1, size = high - low + 3;
    const Vec2 corner = glyph.area.min + Vec2(origin);
    Bitmap trimmed{size.x, size.y, std::vector(size.x * size.y, kBlank), {corner, corner + Vec2(size)}};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            trimmed.pixels[x - origin.x + (y - origin.y) * size.x].a = glyph.pixels[x + y * glyph.width].a;
        }
    }
    return trimmed;
}

/// Grows a trimmed glyph by `radius` pixels all round and `drop` more downwards. Unlike a stroke it is solid, and the
/// drop gives the letters the same lower lip as the buttons.
Bitmap Outlined(const Bitmap& glyph, float radius, float drop) {
    if (glyph.pixels.empty()) return {};
    // The extra pixel holds the soft rim. At 100 pixels per em the radius is 8.5 and the drop 5.5,
    // so `reach` is 10 and `below` is 16.
    const int reach = CeilToInt(radius) + 1, below = reach + CeilToInt(drop);
    const int width = glyph.width + 2 * reach, height = glyph.height + reach + below;
    const Vec2 corner = glyph.area.min - Vec2{reach, below};
    Bitmap grown{width, height, std::vector(width * height, kBlank), {corner, corner + Vec2{width, height}}};

    const auto ink = [&](int x, int y) { return glyph.pixels[x + y * glyph.width].a; };
    const auto stamp = [&](int x, int y, float coverage) {
        for (int dy = -below; dy <= reach; ++dy) {
            // The distance is measured to a vertical line from the texel down to `drop` below it,
            // so the stamp is a disc drawn out downwards. Between the two ends `rise` is 0.
            const float rise = dy - Clamp<float>(dy, -drop, 0);
            for (int dx = -reach; dx <= reach; ++dx) {
                // Coverage moves the rim outwards by up to a pixel, which carries the smooth edge
                // of the letter over to the outline.
                const float alpha = Clamp01(radius + coverage - std::sqrt(dx * dx + rise * rise));
                std::uint8_t& texel = grown.pixels[x + reach + dx + (y + below + dy) * width].a;
                // Stamps overlap heavily. Taking the maximum keeps the rim soft, where adding
                // would harden it.
                texel = std::max(texel, static_cast<std::uint8_t>(alpha * 255));
            }
        }
    };
    // The clear border that Trimmed leaves holds no ink, so skipping it loses nothing and lets the
    // neighbours below be read without bounds checks.
    for (int y = 1; y + 1 < glyph.height; ++y) {
        for (int x = 1; x + 1 < glyph.width; ++x) {
            if (ink(x, y) == 0) continue;
            const bool inner = std::min({ink(x - 1, y), ink(x + 1, y), ink(x, y - 1), ink(x, y + 1)}) == 255;
            if (inner) {
                // A stamp here would add nothing outside, since those of the edge texels reach
                // further. Filling the one texel saves most of the work.
                grown.pixels[x + reach + (y + below) * width].a = 255;
            } else {
                stamp(x, y, ink(x, y) / 255.f);
            }
        }
    }
    return grown;
}

}  // namespace

/// One font file.
class Font::Face {
public:
    // Two handles on one file, so that drawing at many sizes never disturbs the measuring size.
    explicit Face(const char* file) : measuring_(Open(file)), drawing_(Open(file)) {}

    bool isOpen() const { return measuring_ && drawing_; }
    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }

    float Advance(char32_t code) const {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    /// The font keeps its pairs in a table that only shaping reads, so they are measured from shaped text.
    float Kerning(char32_t left, char32_t right) const {
        // The bars and the letters' own widths cancel out. With bars of 200, letters of 600 and
        // 500 and a pair 40 closer, this is 1460 - 1000 - 900 + 400 = -40, or -0.04 em.
        const int tightening = Width({left, right}) - Width({left}) - Width({right}) + Width({});
        return static_cast<float>(tightening) / kMeasuringSize;
    }

    /// Its area is in pixels from the pen.
    Bitmap Render(char32_t code, int pixelsPerEm) {
        // The size is set only when it differs from that of the last glyph. `drawingSize_` starts
        // at the size that Open uses.
        if (std::exchange(drawingSize_, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(drawing_.get(), pixelsPerEm);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(drawing_.get(), code, &left, nullptr, nullptr, &top, nullptr);
        Bitmap glyph = TakeSurface(TTF_RenderGlyph32_Blended(drawing_.get(), code, {255, 255, 255, 255}));
        // The surface reaches up to the ascent, or to the top of a taller glyph, and the baseline
        // is 0. An ascent of 80 and a height of 100 put its bottom at -20. It starts at the pen
        // unless the ink begins further left.
        glyph.area.min = {std::min(left, 0), std::max(TTF_FontAscent(drawing_.get()), top) - glyph.height};
        return Trimmed(glyph);
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Handle Open(const char* file) {
        Handle font(TTF_OpenFont(file, kMeasuringSize), &TTF_CloseFont);
        // Hinting would bend the shapes to the pixel grid of each size, and lengths measured at
        // 1000 pixels would no longer fit small letters.
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    /// Between two bars, so that ink that overhangs either end does not count.
    int Width(const std::u32string& letters) const {
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), EncodeUtf8(U"|" + letters + U"|").c_str(), &width, nullptr);
        return width;
    }

    Handle measuring_, drawing_;
    int drawingSize_ = kMeasuringSize;
};

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() {
    TTF_Init();
    for (const char* file : kFontFiles) {
        auto face = std::make_unique<Face>(file);
        if (face->isOpen()) {
            faces_.push_back(std::move(face));
        } else {
            Log::Error("The font {} cannot be opened", file);
        }
    }
}

Font::~Font() {
    // The members would otherwise outlive this body, and fonts have to be closed before the
    // library shuts down.
    faces_.clear();
    TTF_Quit();
}

Font::Face* Font::FaceFor(char32_t code) const {
    for (const auto& face : faces_) {
        if (face->Has(code)) return face.get();
    }
    return faces_.empty() ? nullptr : faces_.back().get();
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code, 0.f);
    // Without any face the 0 stays in the map, and the character is not tried again.
    if (const Face* face = isNew ? FaceFor(code) : nullptr) entry->second = face->Advance(code);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace({left, right}, 0.f);
    const Face* face = isNew ? FaceFor(left) : nullptr;
    // A pair split between two faces keeps 0, as neither font can shape both letters.
    if (face && face == FaceFor(right)) entry->second = face->Kerning(left, right);
    return entry->second;
}

Picture Font::Glyph(Atlas& atlas, char32_t code, int pixelsPerEm, bool outline) {
    const auto kind = outline ? Atlas::Key::Kind::GlyphOutline : Atlas::Key::Kind::Glyph;
    return atlas.Get({kind, code, pixelsPerEm}, [&] {
        Face* face = FaceFor(code);
        Bitmap glyph = face ? face->Render(code, pixelsPerEm) : Bitmap{};
        const auto em = static_cast<float>(pixelsPerEm);
        if (outline) glyph = Outlined(glyph, kOutlineWidth * em, kOutlineDrop * em);
        // In ems the area is the same at any resolution: at 100 pixels per em, 60 pixels become
        // 0.6.
        glyph.area = {glyph.area.min / em, glyph.area.max / em};
        return glyph;
    });
}

}  // namespace sudsway::platform
